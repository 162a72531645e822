// Positions, shifts and sizes from extreme script values: each script ends (text outside the
// window with the window's error) without an arithmetic overflow (the sanitizer build stops at the
// first one) and without spinning through billions of passes.
#include <gtest/gtest.h>

#include "support/text_script.h"

namespace {

struct ExtremeCase {
  const char* name;
  const char* define;
  const char* body;
};

class ExtremeOperands : public testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeOperands, RunToTheEnd) {
  const ScriptRun run = RunText(GetParam().define, GetParam().body, "click 10 10\nquit\n");
  // Text placed outside the window may end with the window's own error; nothing else.
  if (run.error) {
    EXPECT_EQ(run.ErrorMessage(), "文字がウィンドウからはみ出ました");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtremeOperands,
    testing::Values(
        ExtremeCase{"LocateFarAway", "",
                    "locate 2147483647,2147483647:ａｂ\nlocate -2147483647,5:ａ"},
        ExtremeCase{"WideIndentBeforeAWrap", "",
                    "indent 2147483647\nａａａａａａａａａａａａａａａａａａａａａａａａａａａａ"},
        ExtremeCase{"ShadeDistanceFarAway", "shadedistance 2147483647,2147483647", "ａ"},
        ExtremeCase{"ShadeDistanceFarBack", "shadedistance -2147483647,-2147483647", "ａ"},
        ExtremeCase{"SpriteMovedFarAway", "",
                    "lsp 1,\"*\",2147483647,2147483647:msp 1,2147483647,2147483647:print 1:"
                    "msp 1,-2147483647,-2147483647:print 1"},
        ExtremeCase{"QuakeOfHugeAmplitude", "", "quake 2147483647,200:quake -2147483647,200"},
        ExtremeCase{"SwingsOfHugeAmplitude", "", "quakex 2147483647,200:quakey -2147483647,200"},
        ExtremeCase{"SpriteDrawnScaledHugely", "",
                    "lsp 1,\":s/20,20,0;#ffffffａａ\",0,0\n"
                    "drawsp2 1,0,255,320,240,2147483647,2147483647,0\n"
                    "drawsp2 1,0,255,320,240,-2147483647,2147483647,45"},
        ExtremeCase{"ClickCursorFarAway", "", "setcursor 0,\"*\",2147483647,2147483647\nａ@"}),
    [](const testing::TestParamInfo<ExtremeCase>& info) { return info.param.name; });

}  // namespace
