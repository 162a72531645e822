// Line layout of typed text: wrapping with the line-breaking rule, the indent, "/" continuation,
// in-text controls and the overflow errors. The page record shows where lines were broken.
#include <gtest/gtest.h>

#include "graphics/graphics_state.h"
#include "kernel/exit.h"
#include "support/text_fixture.h"
#include "text/line_break.h"
#include "text/output.h"
#include "text/text_state.h"

namespace {

// A text and the page record it must produce at a given line width. A "\n" in the record stands
// for an automatic wrap as well as for the end of the text.
struct LayoutCase {
  const char* name;
  int charsPerLine;
  const char* text;    // UTF-8
  const char* record;  // UTF-8, "\n" for each line break
};

// In CharacterMovesWithStop five characters fill the line, but "。" may not start the next one, so
// "お" moves down with it. ChainMovesTogether does the same with "お」。": the first two would still
// fit, yet the whole chain moves, leaving three characters behind.
const LayoutCase kLayoutCases[] = {
    {"FullLineBreaks", 5, "あいうえおか", "あいうえお\nか\n"},
    {"StopFitsAtTheEnd", 5, "あいうえ。か", "あいうえ。\nか\n"},
    {"CharacterMovesWithStop", 5, "あいうえお。", "あいうえ\nお。\n"},
    {"OpeningBracketNeverLast", 5, "あいうえ「お", "あいうえ\n「お\n"},
    {"ChainMovesTogether", 5, "あいうお」。", "あいう\nお」。\n"},
    {"BlanksIgnored", 5, "あ い\tう", "あいう\n"},
    {"ControlsNotRecorded", 5, "あ!s0い#ff0000う&2え", "あいうえ\n"},
    {"ContinuationKeepsTheLine", 5, "あい/", "あい"},
    {"TwoAsciiLettersOneCell", 3, "abcdef", "abcdef\n"},
    {"UnderscoreWaitDropped", 5, "あ_@い", "あい\n"},
};

class LayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, BreaksLinesAsRecorded) {
  const LayoutCase& c = GetParam();
  TextEngine t;
  Engine& engine = t.engine();
  engine.text.window.charsPerLine = c.charsPerLine;
  engine.text.window.textSpeed = 0;
  engine.input.skipMode = true;
  OutputText(engine, Sjis(c.text));
  EXPECT_EQ(t.Record(), c.record);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutTest, testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return info.param.name; });

TEST(LayoutTest, ContinuedLineGoesOnInTheSameLine) {
  TextEngine t;
  Engine& engine = t.engine();
  engine.text.window.textSpeed = 0;
  OutputText(engine, Sjis("あい/"));
  OutputText(engine, Sjis("う"));
  EXPECT_EQ(t.Record(), "あいう\n");
  // The first call ended in "/", so only the second one advanced the line.
  EXPECT_EQ(engine.text.window.line, 1);
}

TEST(LayoutTest, IndentAfterAutomaticWrapOnly) {
  TextEngine t;
  Engine& engine = t.engine();
  engine.text.window.charsPerLine = 3;
  engine.text.window.textSpeed = 0;
  // With three cells per line and an indent of one, wrapped lines hold a full-width blank and two
  // characters. "き" comes from a new call, not from a wrap, and starts at the edge.
  engine.text.window.indent = 1;
  OutputText(engine, Sjis("あいうえおか"));
  OutputText(engine, Sjis("き"));
  EXPECT_EQ(t.Record(), "あいう\n　えお\n　か\nき\n");
}

TEST(LayoutTest, CharacterCellsFollowTheAdvance) {
  TextEngine t;
  Engine& engine = t.engine();
  engine.text.window.textSpeed = 0;
  engine.text.window.charsPerLine = 2;
  OutputText(engine, Sjis("あいう"));
  const Surface& d = engine.graphics.run.display;
  // Byte 2 of a pixel is red. The probes below sit 5 pixels inside each cell, clear of its border.
  auto lit = [&](int x, int y) { return d.Row(y)[3 * x + 2] > 0; };
  EXPECT_TRUE(lit(21 + 5, 16 + 5));       // cell (0, 0)
  EXPECT_TRUE(lit(21 + 26 + 5, 16 + 5));  // cell (1, 0)
  EXPECT_TRUE(lit(21 + 5, 16 + 28 + 5));  // cell (0, 1)
  // "う" is alone on the second line, so the cell to its right must stay dark.
  EXPECT_FALSE(lit(21 + 26 + 5, 16 + 28 + 5));
}

struct ErrorCase {
  const char* name;
  int lines;
  const char* text;
  const char* caption;
  const char* message;
};

// The first case breaks the rule that "/" may only end a line; the second types more than a
// two-line window accepts.
const ErrorCase kErrorCases[] = {
    {"SlashInTheMiddle", 16, "あ/い", "エラー",
     "表示文中の、/の次は改行文字でなければなりません。"},
    {"LastLineOverflows", 2, "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふ", "エラー",
     "文字が枠をはみ出してしまいました。"},
};

class LayoutErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(LayoutErrorTest, ReportsTheError) {
  const ErrorCase& c = GetParam();
  TextEngine t;
  Engine& engine = t.engine();
  engine.text.window.textSpeed = 0;
  engine.text.window.lines = c.lines;
  try {
    OutputText(engine, Sjis(c.text));
    // FAIL returns from the test after recording the failure, so a missing error cannot pass
    // unnoticed.
    FAIL() << "no error";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.caption, c.caption);
    // Only the start of the text is compared, so the error may carry further details after the
    // message.
    EXPECT_EQ(error.text.substr(0, std::string(c.message).size()), c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutErrorTest, testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return info.param.name; });

TEST(LayoutErrorTest, TextModeZeroRefusesCharacters) {
  TextEngine t;
  t.engine().text.page.textMode = 0;
  EXPECT_THROW(OutputText(t.engine(), Sjis("あ")), FatalError);
}

TEST(LayoutErrorTest, CharacterOutsideTheWindow) {
  TextEngine t;
  Engine& engine = t.engine();
  engine.text.window.textSpeed = 0;
  // The cell starts at 21 and is 26 wide, so its end at 47 lies beyond this right edge.
  engine.text.window.x2 = 40;  // the first cell ends at 47
  try {
    OutputText(engine, Sjis("あ"));
    FAIL() << "no error";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.caption, "エラー！");
  }
}

TEST(KinsokuRunTest, ItemRuleAddsBothMatchesInOnePass) {
  const std::string text = Sjis("「」いう");
  std::vector<SjisCode> next;
  // The step of two bytes holds because these four characters are all double-byte in Shift-JIS; a
  // single-byte character would put the later reads out of step.
  for (size_t i = 0; i < text.size(); i += 2) next.push_back(SjisCodeAt(text.data() + i));
  // The same four codes go to both rules: the plain rule counts one character, while the item rule
  // counts the opening and the closing bracket.
  EXPECT_EQ(KinsokuRun(next), 1);
  EXPECT_EQ(ItemKinsokuRun(next), 2);
}

}  // namespace
