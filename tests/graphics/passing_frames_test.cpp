// Without a window, the cross-fade and the rule wipes leave out the frames nobody can see. A
// run that draws every frame and the quick run must end in the same state: the same pictures, the
// same last frame presented and the same time taken.
#include <gtest/gtest.h>

#include "graphics/effect.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "platform/headless/headless_platform.h"
#include "support/bmp_bytes.h"
#include "support/pictures.h"
#include "support/test_game.h"

namespace {

struct Screen {
  explicit Screen(bool everyFrame) {
    platform.DrawEveryFrame(everyFrame);
    GraphicsState& graphics = engine->graphics;
    engine->screen.width = 48;
    engine->screen.height = 20;
    std::vector<uint32_t> oldPixels, scenePixels;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 48; ++x) {
        oldPixels.push_back(0x204060u + static_cast<uint32_t>(x * 3 + y));
        scenePixels.push_back(0xc00000u | static_cast<uint32_t>(y * 11) << 8 |
                              static_cast<uint32_t>(x * 5));
      }
    graphics.run.display = Picture24(48, oldPixels);
    graphics.run.scene = Picture24(48, scenePixels);
    graphics.run.scratch = Picture24(48, oldPixels);
  }
  HeadlessPlatform platform;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(platform);
};

// A rule picture whose rule values (the blue bytes) take every value from 0 to 255.
std::string RulePicture() {
  std::vector<uint32_t> rgb;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 48; ++x) rgb.push_back(static_cast<uint32_t>(x * 5 + y * 13) % 256);
  return Bmp24(48, rgb);
}

struct FadeCase {
  EffectType type;
  int durationMs;
  std::optional<ScreenRect> rect;
};

class PassingFramesTest : public testing::TestWithParam<FadeCase> {};

TEST_P(PassingFramesTest, EffectEndsAsIfEveryFrameWereDrawn) {
  ScratchDir dir;
  dir.Write("rule.bmp", RulePicture());
  Screen every(true), quick(false);
  for (Screen* screen : {&every, &quick}) {
    const ScreenRect* rect = GetParam().rect ? &*GetParam().rect : nullptr;
    RunEffect(*screen->engine, GetParam().type, GetParam().durationMs, "rule.bmp", rect);
  }
  EXPECT_EQ(Pixels(quick.engine->graphics.run.display), Pixels(every.engine->graphics.run.display));
  EXPECT_EQ(Pixels(quick.engine->graphics.run.scratch), Pixels(every.engine->graphics.run.scratch));
  EXPECT_EQ(Pixels(quick.platform.Presented()), Pixels(every.platform.Presented()));
  EXPECT_EQ(quick.platform.Ticks(), every.platform.Ticks());
}

// Durations giving one level per frame, several levels per frame, an odd and an even count of
// frames, a last frame short of the last level, and a part of the screen.
INSTANTIATE_TEST_SUITE_P(
    Durations, PassingFramesTest,
    testing::Values(FadeCase{EffectType::CrossFade, 2560, std::nullopt},
                    FadeCase{EffectType::CrossFade, 128, std::nullopt},
                    FadeCase{EffectType::CrossFade, 300, std::nullopt},
                    FadeCase{EffectType::CrossFade, 50, std::nullopt},
                    FadeCase{EffectType::CrossFade, 0, std::nullopt},
                    FadeCase{EffectType::CrossFade, 700, ScreenRect{5, 3, 30, 12}},
                    FadeCase{EffectType::RuleWipe, 2560, std::nullopt},
                    FadeCase{EffectType::RuleWipe, 300, std::nullopt},
                    FadeCase{EffectType::RuleWipe, 0, std::nullopt},
                    FadeCase{EffectType::RuleWipe, 700, ScreenRect{5, 3, 30, 12}},
                    FadeCase{EffectType::SoftRuleWipe, 5120, std::nullopt},
                    FadeCase{EffectType::SoftRuleWipe, 300, std::nullopt},
                    FadeCase{EffectType::SoftRuleWipe, 170, std::nullopt},
                    FadeCase{EffectType::SoftRuleWipe, 50, std::nullopt},
                    FadeCase{EffectType::SoftRuleWipe, 0, std::nullopt},
                    FadeCase{EffectType::SoftRuleWipe, 700, ScreenRect{5, 3, 30, 12}}));

}  // namespace
