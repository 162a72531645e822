// spstr: extended spec strings applied to the sprites at once.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/graphics_state.h"
#include "graphics/sprite_table.h"
#include "sound/sound_state.h"
#include "support/bmp_bytes.h"
#include "support/script_runner.h"
#include "support/wav_bytes.h"

namespace {

// Runs the spstr command against three prepared sprites and checks what its spec string did to
// visibility, position, cells and sound channels. The constructor puts a picture and a sound into
// the scratch directory, and Run pastes the spec into a complete script that loads the sprites
// before spstr is reached. The tests then read the engine state left in the returned ScriptRun,
// through SpriteOf for the sprites. A malformed spec surfaces there too, as the run's error
// caption and message.
struct ScriptedSprites {
  ScratchDir dir;
  ScriptedSprites() {
    BmpLayout layout;
    layout.width = 8;
    layout.height = 2;
    // Sixteen values fill the 8 by 2 picture. They all share one colour, so the tests tell the
    // cells apart by currentCell and not by pixels.
    layout.pixels = Rows24(8, std::vector<uint32_t>(16, 0x336699));
    dir.Write("two.bmp", BmpBytes(layout));
    dir.Write("ok.wav", WavBytes({}));
  }
  // Sprites 1-3 hold the two-cell picture at (0, 0); 1 and 2 visible, 3 hidden.
  ScriptRun Run(const std::string& spec) {
    // The sprites are loaded again on each call, so no spec sees the effects of an earlier one.
    // The spec lands between double quotes and must not contain one itself.
    return RunScriptIn(dir,
                       "*define\ngame\n*start\n"
                       "lsp 1,\":c/2,0,0;two.bmp\",0,0:lsp 2,\":c/2,0,0;two.bmp\",0,0\n"
                       "lsph 3,\":c/2,0,0;two.bmp\",0,0\nspstr \"" +
                           spec + "\"\nend\n");
  }
};

const Sprite& SpriteOf(const ScriptRun& run, int n) {
  return run.engine().graphics.run.sprites.sprites[n];
}

TEST(ExtendedSpecTest, HideMoveAndCellItems) {
  ScriptedSprites game;
  // M3 does more than move: sprite 3 was loaded hidden and ends up visible at (40, 50).
  const ScriptRun run = game.Run("c1 M3,40,50 p2,1");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(SpriteOf(run, 1).visible, 0);
  EXPECT_EQ(SpriteOf(run, 3).visible, 1);
  EXPECT_EQ(SpriteOf(run, 3).x, 40);
  EXPECT_EQ(SpriteOf(run, 3).y, 50);
  EXPECT_EQ(SpriteOf(run, 2).slot.currentCell, 1);
}

TEST(ExtendedSpecTest, HideRangeAndCellZeroShowsAPicture) {
  ScriptedSprites game;
  // Items need no separator between them. P3 without a cell number shows the hidden sprite 3 at
  // cell 0.
  const ScriptRun run = game.Run("C1-2P3");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(SpriteOf(run, 1).visible, 0);
  EXPECT_EQ(SpriteOf(run, 2).visible, 0);
  EXPECT_EQ(SpriteOf(run, 3).visible, 1);
  EXPECT_EQ(SpriteOf(run, 3).slot.currentCell, 0);
}

TEST(ExtendedSpecTest, SoundItemPlaysOrStopsAChannel) {
  ScriptedSprites game;
  ScriptRun run = game.Run("S4,(ok.wav)");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_TRUE(run.engine().sound.run.channels[4].playing);
  run = game.Run("S2,(ok.wav)");
  EXPECT_TRUE(run.engine().sound.run.channels[2].loaded);
  // Items apply in order: the first loads channel 2, the empty parentheses then unload it. The run
  // before this one shows that the load alone leaves the channel loaded.
  run = game.Run("S2,(ok.wav)s2,()");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_FALSE(run.engine().sound.run.channels[2].loaded);
}

struct BadSpec {
  const char* spec;
  const char* caption;
  const char* message;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the spec for a failing
// case, where it would otherwise dump the struct's bytes.
void PrintTo(const BadSpec& bad, std::ostream* os) {
  *os << bad.spec;
}

class ExtendedSpecError : public testing::TestWithParam<BadSpec> {};

TEST_P(ExtendedSpecError, Reports) {
  ScriptedSprites game;
  const ScriptRun run = game.Run(GetParam().spec);
  ASSERT_TRUE(run.error);
  EXPECT_EQ(run.ErrorCaption(), GetParam().caption);
  EXPECT_EQ(run.ErrorMessage(), GetParam().message);
}

// The first three are an unknown letter, a missing comma and missing parentheses. The last has 19
// digits, too many for the number reader, which reports under its own caption.
INSTANTIATE_TEST_SUITE_P(
    Specs, ExtendedSpecError,
    testing::Values(BadSpec{"x1", "エラー", "拡張ボタン指定が間違っています：x1"},
                    BadSpec{"S1(a.wav)", "エラー", "拡張ボタン指定が間違っています：S1(a.wav)"},
                    BadSpec{"S1,a.wav", "エラー", "拡張ボタン指定が間違っています：S1,a.wav"},
                    BadSpec{"C1234567890123456789", "構文エラー",
                            "数字が長すぎます。:C1234567890123456789"}));

}  // namespace
