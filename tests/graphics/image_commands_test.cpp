// The *define-block settings of picture loading, run as scripts.
#include <gtest/gtest.h>

#include "graphics/graphics_state.h"
#include "graphics/image_descriptor.h"
#include "graphics/image_settings.h"
#include "support/script_runner.h"

namespace {

// Runs small programs whose define block holds picture-loading commands, then reads the resulting
// settings back from graphics.game. Program puts the given lines between *define and game and adds
// a *start that ends at once, so nothing but the settings takes effect.
std::string Program(const std::string& define) {
  return "*define\n" + define + "\ngame\n*start\nend\n";
}

TEST(ImageCommandsTest, TransmodeWords) {
  struct Case {
    const char* words;
    TransparencyMode expected;
  };
  // The last two cases set copy first: leftup must then visibly change the mode, and an unknown
  // word must leave it as it was without an error.
  const Case cases[] = {{"transmode copy", TransparencyMode::Copy},
                        {"transmode alpha", TransparencyMode::AlphaMask},
                        {"transmode copy\ntransmode leftup", TransparencyMode::TopLeftKey},
                        {"transmode copy\ntransmode other", TransparencyMode::Copy}};
  for (const Case& c : cases) {
    const ScriptRun run = RunScript(Program(c.words));
    ASSERT_FALSE(run.error) << run.ErrorMessage();
    EXPECT_EQ(run.engine().graphics.game.imageLoad.defaultMode, c.expected) << c.words;
  }
}

TEST(ImageCommandsTest, FlagsAndPluginList) {
  const ScriptRun run = RunScript(Program("jpegmode\nnoloaderror\nspi \"Plug\\IFPNG.SPI|PNG\""));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const ImageLoadSettings& settings = run.engine().graphics.game.imageLoad;
  EXPECT_TRUE(settings.jpegMode);
  // The entry is kept in lower case, both path and extension.
  EXPECT_TRUE(settings.noLoadError);
  EXPECT_EQ(run.engine().graphics.game.imagePlugins,
            std::vector<std::string>{"plug\\ifpng.spi|png"});
}

TEST(ImageCommandsTest, FiftyFirstPluginIsRefused) {
  std::string lines;
  // The entries differ, x0 to x50, so the error must come from their number and not from a
  // repeated line.
  for (int i = 0; i < 51; ++i) lines += "spi \"a.spi|x" + std::to_string(i) + "\"\n";
  const ScriptRun run = RunScript(Program(lines));
  EXPECT_EQ(run.ErrorCaption(), "エラー");
  EXPECT_EQ(run.ErrorMessage(), "SPI設定が多すぎます。");
}

TEST(ImageCommandsTest, DefineOnly) {
  // The same command is accepted by the tests above; here it comes after game, in *start, and must
  // stop the script.
  const ScriptRun run = RunScript("*define\ngame\n*start\njpegmode\nend\n");
  EXPECT_TRUE(run.error);
}

}  // namespace
