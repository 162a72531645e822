// grptest: a picture analysis for authors. The picture is shown and the differences between
// successive bytes of each colour channel are counted into "out.txt".
#include <array>
#include <string>

#include "graphics/blend.h"
#include "graphics/graphics_commands.h"
#include "graphics/graphics_state.h"
#include "graphics/image_load.h"
#include "graphics/sprite_slot.h"
#include "kernel/engine.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "script/lexer.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

// The picture as a 640 x 480 24-bit surface from its top-left corner; black where it is smaller.
Surface AnalysedPicture(Engine& engine, const std::string& spec) {
  SpriteSlot slot;
  LoadImageSpec(engine, slot, spec);
  Surface picture = MakeSurface(kWidth, kHeight);
  if (HasPicture(slot)) {
    slot.transparencyMode = TransparencyMode::Copy;
    slot.alpha = kAlphaNotSet;
    BlitSlot(slot, picture, std::nullopt, 0, 0, kWidth, kHeight);
  }
  return picture;
}

// Shows the picture's top-left part at the window's top-left corner.
void ShowPicture(Engine& engine, const Surface& picture) {
  Surface& frame = engine.graphics.run.scratch;
  frame.pixels = engine.graphics.run.display.pixels;
  const ScreenRect shown =
      ClipToSurface({0, 0, kWidth - 1, kHeight - 1}, frame.width, frame.height);
  MoveRect(picture, shown, frame, 0, 0);
  engine.platform.Present(frame);
}

// Counts value - previous for each channel separately over the rows in memory order.
std::array<int, 511> DifferenceHistogram(const Surface& picture) {
  std::array<int, 511> counts{};
  for (int channel = 0; channel < 3; ++channel) {
    int previous = 0;
    for (int row = 0; row < kHeight; ++row) {
      const uint8_t* p = picture.pixels.data() + static_cast<size_t>(row) * picture.stride;
      for (int x = 0; x < kWidth; ++x) {
        const int value = p[3 * x + channel];
        ++counts[value - previous + 255];
        previous = value;
      }
    }
  }
  return counts;
}

void GrpTest(Engine& engine) {
  std::string spec;
  ReadString(engine, spec);
  const Surface picture = AnalysedPicture(engine, spec);
  ShowPicture(engine, picture);
  std::string out = "\"" + spec + "\" " + Utf8ToSjis("解析結果") + "\n";
  const std::array<int, 511> counts = DifferenceHistogram(picture);
  for (int i = 0; i < 511; ++i)
    if (counts[i] > 0) out += std::to_string(i - 255) + " = " + std::to_string(counts[i]) + "\n";
  WriteFileAtomically("out.txt", out);
}

constexpr CommandRow kRows[] = {
    {"grptest", false, GrpTest, "s"},
};

}  // namespace

std::span<const CommandRow> ScreenAnalysisCommandRows() {
  return kRows;
}
