/*
 * Checks the text of an error box: the message, the script file and line at the cursor, then an
 * excerpt that stops at the cursor. ErrorBox shows the box and throws FatalError with the same
 * caption, while ErrorBoxText only gives back the text. Both work from the script buffer, its file
 * ends and the cursor, so a test sets these first.
 */
#include "kernel/error_box.h"

#include <gtest/gtest.h>

#include "kernel/exit.h"
#include "script/loader.h"
#include "script/script_state.h"
#include "support/test_game.h"

namespace {

TEST(ErrorBoxTest, NamesFileLineAndExcerptUpToTheCursor) {
  ScratchDir dir;
  dir.Write("0.txt", "zero\n");
  dir.Write("1.txt", "first\nsecond\nthird line here\nfourth\n");
  TestEngine t;
  Engine& engine = *t.engine;
  LoadScript(engine);
  // The cursor stands after "third ", so the excerpt ends there and "line here" is left out. The
  // line number counts within 1.txt, not from the start of the joined buffer.
  engine.script.cursor = static_cast<int>(engine.script.buffer.find("line here"));
  try {
    ErrorBox(engine, "構文エラー", "コンマが必要なところにコンマが有りません。");
    FAIL() << "ErrorBox returned";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.caption, "構文エラー");
    EXPECT_EQ(
        error.text,
        "コンマが必要なところにコンマが有りません。\n\n1.txt line:3\n\n|first\n|second\n>third ");
  }
  ASSERT_EQ(t.platform.ShownBoxes().size(), 1u);
  EXPECT_EQ(t.platform.ShownBoxes()[0].caption, "構文エラー");
}

TEST(ErrorBoxTest, FirstLineOfPaddedFileZero) {
  ScratchDir dir;
  dir.Write("00.txt", "abc\n");
  TestEngine t;
  LoadScript(*t.engine);
  t.engine->script.cursor = 2;
  EXPECT_EQ(ErrorBoxText(*t.engine, "m"), "m\n\n00.txt line:1\nab");
}

TEST(ErrorBoxTest, PackedScriptIsNamedByItsFile) {
  ScratchDir dir;
  dir.Write("vesktext.dat", "");
  TestEngine t;
  Engine& engine = *t.engine;
  engine.script.buffer = std::string(150, 'x') + "\nline two\n";
  engine.script.fileEnds.fill(0);
  engine.script.fileEnds[99] = 16777215;
  // The 150 x's and their newline take offsets 0 to 150, so "line two" starts at 151 and 155 is
  // just after "line".
  engine.script.cursor = 155;
  EXPECT_EQ(ErrorBoxText(engine, "m"),
            "m\n\nvesktext.dat line:2\n" + std::string(150, 'x') + "\n>line");
}

}  // namespace
