// A tiny screen for compositor and effect tests: an engine over a headless platform that keeps
// every presented frame, with screen surfaces of a chosen size.
#pragma once

#include <memory>
#include <vector>

#include "kernel/engine.h"
#include "platform/headless/headless_platform.h"

class RecordingPlatform : public HeadlessPlatform {
 public:
  void Present(const Surface& display) override {
    frames.push_back(display);
    if (alongside) alongsideFrames.push_back(*alongside);
    HeadlessPlatform::Present(display);
  }
  bool ShowsPassingFrames() override { return true; }  // it keeps every one
  std::vector<Surface> frames;
  // A surface copied at every present as well (the display Surface, say), when set.
  const Surface* alongside = nullptr;
  std::vector<Surface> alongsideFrames;
};

struct TinyScreen {
  explicit TinyScreen(int width = 32, int height = 16);
  RecordingPlatform platform;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(platform);
  GraphicsState& graphics() { return engine->graphics; }
};
