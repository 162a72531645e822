// A sound made by a renderer that game content can make slow or stuck (a synthesiser playing a
// file of the game): the renderer runs on a thread of its own, a few blocks ahead of the mixer,
// and a pull only takes what that thread has made. A pull waits for frames only while the
// renderer keeps up: over the whole sound it may fall behind the frames it delivers by at most
// `maxLag` (a budget refilled by every frame delivered, up to `maxLag`). A renderer that falls
// further behind is given up: the source ends at once with one line on stderr, and the thread is
// left to finish its call and then ends by itself. So no pull blocks its caller for longer than
// `maxLag`, whatever the renderer does, and the game goes on without that sound.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio_source.h"

class BlockRenderer {
 public:
  virtual ~BlockRenderer() = default;
  // Writes `frames` stereo frames (2 * frames floats) into `out`; false once the sound has
  // ended with these frames.
  virtual bool Render(float* out, std::size_t frames) = 0;
};

// Runs on the renderer's thread, which also destroys what it returns; null when the sound
// cannot be made.
using OpenRenderer = std::function<std::unique_ptr<BlockRenderer>()>;

struct RenderLimits {
  // How far the renderer may fall behind the frames it delivers.
  std::chrono::milliseconds maxLag{2000};
  // How long opening may take (loading a soundfont from a slow disk).
  std::chrono::milliseconds openLimit{10000};
};

// A source fed by `open`'s renderer on a new thread, or null when `open` gives nothing or does not
// finish within the open limit. `what` names the renderer in the messages ("the MIDI
// synthesiser").
std::unique_ptr<AudioSource> RenderOnThread(OpenRenderer open, const std::string& what,
                                            RenderLimits limits = {});
