/*
 * Generates the two button pictures as BMP files and runs scripts in a folder that holds them.
 * RunUi writes the pictures before the script starts, so its commands can load them.
 */
#include "support/ui_fixture.h"

#include <vector>

#include "support/bmp_bytes.h"
#include "support/text_script.h"

namespace {

std::string TwoHalves(int width, int height, uint32_t left, uint32_t right, bool whiteCorner) {
  // Pixels are listed row by row. At width 40, columns 0 to 19 get the left colour and 20 to 39
  // the right; the white corner overrides both at (0, 0).
  std::vector<uint32_t> rgb;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      rgb.push_back(whiteCorner && x == 0 && y == 0 ? 0xffffff : x < width / 2 ? left : right);
  BmpLayout layout;
  layout.width = width;
  layout.height = height;
  layout.pixels = Rows24(width, rgb);
  return BmpBytes(layout);
}

}  // namespace

void WriteButtonPictures(const ScratchDir& dir) {
  dir.Write("btn.bmp", TwoHalves(40, 20, 0xff0000, 0x00ff00, true));
  dir.Write("img.bmp", TwoHalves(40, 20, 0x808080, 0x0000ff, false));
}

ScriptRun RunUi(const std::string& define, const std::string& body, const std::string& input) {
  auto dir = std::make_unique<ScratchDir>();
  WriteButtonPictures(*dir);
  ScriptRun run = RunTextIn(*dir, define, body, input);
  run.dir = std::move(dir);
  return run;
}
