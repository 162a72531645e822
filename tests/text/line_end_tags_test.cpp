// In-text tags cut short by the end of the line: each stops at the line's end, types nothing of
// what lies past it, and still sets what it can (a short colour takes the digits it has).
#include <gtest/gtest.h>

#include "support/text_fixture.h"
#include "text/output.h"
#include "text/text_state.h"

namespace {

// Long enough that the line lives on the heap, where reading past it is caught by ASan.
constexpr char kLead[] = "あいうえおかきくけこ";

struct TagCase {
  const char* name;
  const char* tag;     // written after kLead, at the end of the line
  const char* record;  // what the page records after kLead (UTF-8)
  const char* typed;   // what is drawn after kLead
  uint32_t colour;     // the text colour afterwards (it starts white)
};

const TagCase kTagCases[] = {
    {"LoneHash", "#", "\n", "", 0x000000},
    {"HashOneDigit", "#1", "\n", "", 0x000001},
    {"HashTwoDigits", "#12", "\n", "", 0x000012},
    {"HashFiveDigits", "#12345", "\n", "", 0x012345},
    {"HashSixDigits", "#12345a", "\n", "", 0x12345a},
    {"LoneBang", "!", "\n", "", 0xffffff},
    {"WaitWithoutDigits", "!w", "\n", "", 0xffffff},
    {"SpeedWithoutDigits", "!s", "\n", "", 0xffffff},
    {"DelayWithoutDigits", "!d", "\n", "", 0xffffff},
    {"ColourNumberWithoutDigits", "&", "\n", "", 0x000000},  // colour 0 of the table
    {"OpenRuby", "(", "(\n", "", 0xffffff},
    {"RubyWithoutSlash", "(い", "(い\n", "い", 0xffffff},
    {"RubyWithoutClose", "(い/", "(い", "い", 0xffffff},  // the "/" continues the line
    {"LinkWithoutDigits", "<", "\n", "", 0xffffff},
    {"Underscore", "_", "\n", "", 0xffffff},
};

class LineEndTagTest : public testing::TestWithParam<TagCase> {};

TEST_P(LineEndTagTest, StopsAtTheEndOfTheLine) {
  const TagCase& c = GetParam();
  TextEngine t;
  Engine& engine = t.engine();
  engine.text.window.textSpeed = 0;
  engine.text.page.textColour = 0xffffff;
  OutputText(engine, Sjis(std::string(kLead) + c.tag));
  EXPECT_EQ(t.Record(), std::string(kLead) + c.record);
  EXPECT_EQ(TypedText(*t.font), std::string(kLead) + c.typed);
  EXPECT_EQ(engine.text.page.textColour, c.colour);
}

INSTANTIATE_TEST_SUITE_P(Tags, LineEndTagTest, testing::ValuesIn(kTagCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
