// Where the text window meets the rest of the game: the face taken at the end of the define
// block, the window chips following `textoff` and `texton`, and the window effect.
#include <gtest/gtest.h>

#include "support/text_fixture.h"
#include "support/text_script.h"

namespace {

struct FaceCase {
  const char* name;
  const char* define;
  const char* face;  // UTF-8
};

const FaceCase kFaces[] = {
    {"BuiltInDefault", "", "ＭＳ ゴシック"},
    {"DefaultfontGiven", "defaultfont \"ＭＳ 明朝\"", "ＭＳ 明朝"},
    {"DefaultfontWinsOverSetfont", "setfont \"ABC\":defaultfont \"ＭＳ 明朝\"", "ＭＳ 明朝"},
};

class DefineEndFaceTest : public testing::TestWithParam<FaceCase> {};

TEST_P(DefineEndFaceTest, TextIsTypedInTheDefaultFace) {
  const FaceCase& c = GetParam();
  ScriptRun run = RunText(c.define, "textspeed 0\nあ");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  const auto& font = dynamic_cast<const TestFont&>(*run.engine().text.fonts);
  ASSERT_FALSE(font.calls.empty());
  EXPECT_EQ(font.calls.front().font.face, Sjis(c.face));
}

INSTANTIATE_TEST_SUITE_P(Cases, DefineEndFaceTest, testing::ValuesIn(kFaces),
                         [](const auto& info) { return info.param.name; });

}  // namespace
