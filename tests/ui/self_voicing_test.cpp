// What self-voicing says for the text the page records and for text-sprite buttons, and the
// switch: off by default, kept in the configuration folder.
#include "ui/self_voicing.h"

#include <gtest/gtest.h>

#include "platform/encoding.h"

namespace {

struct SpokenCase {
  const char* name;
  const char* recorded;  // UTF-8, converted to Shift-JIS as the page records it
  const char* said;
};

class Spoken : public testing::TestWithParam<SpokenCase> {};

TEST_P(Spoken, ReadsRubyByItsReadingAndLeavesOutLineBreaks) {
  EXPECT_EQ(SpokenText(Utf8ToSjis(GetParam().recorded)), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Spoken,
    testing::Values(SpokenCase{"Plain", "こんにちは。", "こんにちは。"},
                    SpokenCase{"Ruby", "漢字には(振/ふ)り(仮名/がな)を", "漢字にはふりがなを"},
                    SpokenCase{"LineBreaks", "一行目\n二行目", "一行目二行目"},
                    SpokenCase{"HalfWidth", "Hello (a/b)!", "Hello b!"},
                    SpokenCase{"LinesOfHalfWidthWords", "Hello,\nworld.", "Hello, world."},
                    SpokenCase{"HalfWidthLineEndingInASpace", "Hi \nall", "Hi all"},
                    SpokenCase{"UnclosedRubyKeepsTheRest", "あ(い", "あい"},
                    SpokenCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SelfVoicing, TextSpriteButtonsSayTheirText) {
  EXPECT_EQ(TextSpriteText(":s/24,24,0;#c0c0ff#ffff80abc"), "abc");
  EXPECT_EQ(TextSpriteText(":s/24,24,0;#c0c0ffabc"), "abc");
  EXPECT_EQ(TextSpriteText(":a;button.bmp"), "");
  EXPECT_EQ(TextSpriteText(":s/24,24,0"), "");
}

}  // namespace
