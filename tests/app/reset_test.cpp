// A reset from the menu starts every subsystem's run afresh: a script changes one run record,
// the player chooses RESET at a click wait, and once the run starts again the record equals
// the one of a fresh engine that has just started the same game.
#include <gtest/gtest.h>

#include "app/lifetime.h"
#include "graphics/graphics_state.h"
#include "graphics/sprite_table.h"
#include "platform/message.h"
#include "script/script_state.h"
#include "sound/sound_state.h"
#include "support/bmp_bytes.h"
#include "support/text_fixture.h"
#include "support/text_script.h"
#include "support/wav_bytes.h"
#include "text/text_state.h"
#include "ui/ui_state.h"

namespace {

using SameRunState = bool (*)(const Engine& reset, const Engine& fresh);

struct ResetCase {
  const char* name;
  const char* changes;  // played before the click wait at which the player resets
  SameRunState same;
};

// The first pass makes the changes and waits; after the reset, *start ends the game at once.
std::string ResetScript(const std::string& changes) {
  return "if %200=1 goto *again\nmov %200,1\n" + changes + "\nあ@\n*again\nend\n*deep\nあ@\nreturn";
}

class ResetTest : public testing::TestWithParam<ResetCase> {};

TEST_P(ResetTest, RunStateEqualsAFreshOne) {
  const ResetCase& c = GetParam();
  ScratchDir dir;
  dir.Write("e.wav", WavBytes(WavSpec{}));
  dir.Write("a.bmp", Bmp24(2, {0x102030, 0x405060, 0x708090, 0xa0b0c0}));
  const ScriptRun reset = RunTextIn(dir, "", ResetScript(c.changes), "menu RESET\n");
  ASSERT_FALSE(reset.error) << reset.ErrorMessage();
  ASSERT_TRUE(reset.exitStatus) << "the game ends after the reset";
  ASSERT_EQ(reset.Num(200), 1) << "the reset came after the changes";

  TestEngine fresh;
  fresh.engine->text.fonts = std::make_shared<TestFont>();
  GameInit(*fresh.engine);
  RestartFromStart(*fresh.engine);
  EXPECT_TRUE(c.same(reset.engine(), *fresh.engine));
}

INSTANTIATE_TEST_SUITE_P(
    Subsystems, ResetTest,
    testing::Values(
        ResetCase{
            "GraphicsFiltersGaugesAndEffectSpeed",
            "nega 1\nmonocro #ff0000\nseteffectspeed 2\n"
            "bar 1,50,0,0,10,10,100,#ffffff\nprnum 2,7,0,20,10,10,#ffffff\nprint 1",
            [](const Engine& a, const Engine& b) { return a.graphics.saved == b.graphics.saved; }},
        ResetCase{"GraphicsSpriteTables",
                  "bg \"a.bmp\",1\nld c,\"a.bmp\",1\nlsp 5,\"a.bmp\",10,10\nallsphide\n"
                  "humanorder \"rcl\",1",
                  [](const Engine& a, const Engine& b) {
                    const SpriteTables& x = a.graphics.run.sprites;
                    const SpriteTables& y = b.graphics.run.sprites;
                    for (int n = 0; n < kSpriteCount; ++n)
                      if (x.sprites[n].spec != y.sprites[n].spec) return false;
                    for (int p = kLeft; p <= kRight; ++p)
                      if (x.standing[p].name != y.standing[p].name) return false;
                    return x.backgroundName == y.backgroundName &&
                           x.background.specText == y.background.specText &&
                           x.allHidden == y.allHidden && x.order == y.order;
                  }},
        ResetCase{"ScriptCallStack", "gosub *deep",
                  [](const Engine& a, const Engine& b) { return a.script.run == b.script.run; }},
        ResetCase{"UiButtonSettings", "btntime 500\nrmode 0",
                  [](const Engine& a, const Engine& b) { return a.ui.run == b.ui.run; }},
        ResetCase{"SoundChannels", "dwaveloop 1,\"e.wav\"",
                  [](const Engine& a, const Engine& b) {
                    // The ducking's last step is a time on the clock, not state of the run.
                    SoundRunState x = a.sound.run, y = b.sound.run;
                    x.lastDuckStep = y.lastDuckStep = 0;
                    return x == y;
                  }},
        ResetCase{"TextTrapsAndWindowEffect", "windoweffect 10,500\ntrap *again",
                  [](const Engine& a, const Engine& b) {
                    return a.text.traps == b.text.traps &&
                           a.text.windowEffect == b.text.windowEffect;
                  }}),
    [](const testing::TestParamInfo<ResetCase>& info) { return info.param.name; });

}  // namespace
