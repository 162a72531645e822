// sp_rgb_gradation and spreload on the text window's picture (sprite number -1).
#include <gtest/gtest.h>

#include <vector>

#include "support/bmp_bytes.h"
#include "support/pictures.h"
#include "support/script_runner.h"
#include "text/text_state.h"

namespace {

// Fills win.bmp with one colour, makes it the window picture, then recolours it in one run and
// recolours and reloads it in another.
TEST(WindowPictureCommandsTest, RecolourThenReloadTheWindowPicture) {
  ScratchDir dir;
  BmpLayout layout;
  layout.width = 40;
  layout.height = 30;
  layout.pixels = Rows24(40, std::vector<uint32_t>(40 * 30, 0x336699));
  dir.Write("win.bmp", BmpBytes(layout));
  const std::string setup =
      "*define\ngame\n*start\nsetwindow 10,10,2,1,8,8,0,0,0,0,0,\":c;win.bmp\",5,5\n";
  // 51,102,153 is 0x336699, the colour of the whole bitmap, and both 255,0,0 triples are equal, so
  // pixel (3, 3) must come out as plain 0xff0000.
  ScriptRun run =
      RunScriptIn(dir, setup + "sp_rgb_gradation -1,255,0,0,255,0,0,51,102,153,0\nend\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  // Refers into the engine that run owns, so it must not be read once run is assigned again.
  const Surface& recoloured = run.engine().text.window.image.surface;
  EXPECT_EQ(PixelAt(recoloured, 3, 3), 0xff0000u);

  run = RunScriptIn(dir,
                    setup + "sp_rgb_gradation -1,255,0,0,255,0,0,51,102,153,0\nspreload -1\nend\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(PixelAt(run.engine().text.window.image.surface, 3, 3), 0x336699u);
}

}  // namespace
