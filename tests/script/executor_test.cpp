// The executor and dispatcher: statement classification, labels, text lines, define-only
// commands, user commands and the stack limit.
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "support/script_runner.h"
#include "support/text_fixture.h"
#include "support/text_script.h"
#include "text/text_state.h"

namespace {

// The cast is to a reference, so an engine set up with another font class throws std::bad_cast
// instead of giving a null pointer. The result refers to an object reached through `run`; keep the
// run alive while using it.
const TestFont& Font(const ScriptRun& run) {
  return dynamic_cast<const TestFont&>(*run.engine().text.fonts);
}

// Each variable stands for one rule. %1 stays 2 because `;` comments out the rest of its line, and
// %2 shows that stray `~`, blanks and colons are skipped. %3 stays 0 because the goto jumps over
// it, matching `*Next` with `*next`. %4 and %5 show that a blank or a tab ends a label name and
// that a statement may follow on the same line. `*NEXT2` must not be taken for `*next`.
TEST(Executor, StatementsLabelsAndComments) {
  const ScriptRun run =
      RunScript(GameScript("",
                           "mov %0,1:mov %1,2 ; mov %1,3\n~ ~:mov %2,3\ngoto *Next\nmov %3,1\n"
                           "*next mov %4,4\n*NEXT2\tmov %5,5"));
  ASSERT_EQ(run.exitStatus, 0) << (run.error ? run.error->text : "");
  EXPECT_EQ(run.Num(0), 1);
  EXPECT_EQ(run.Num(1), 2);
  EXPECT_EQ(run.Num(2), 3);
  EXPECT_EQ(run.Num(3), 0);
  EXPECT_EQ(run.Num(4), 4);
  EXPECT_EQ(run.Num(5), 5);
}

// `autoclick 1` lets the run get past the `@` and `\` waits without a click. Numbers are expanded
// in full-width digits, so -105 becomes －１０５ and 0 becomes ０, and the wait marks themselves are
// not typed. The typed text covers the whole run, including what came before the page end.
TEST(Executor, TextLinesAreCollectedWithVariablesExpanded) {
  const ScriptRun run = RunText("",
                                "autoclick 1:mov %1,-105:mov $2,\"名前\":mov "
                                "%3,0\nこんにちは、$2さん%1と%3@\n１行目\\\n本文");
  ASSERT_EQ(run.exitStatus, 0) << (run.error ? run.error->text : "");
  EXPECT_EQ(TypedText(Font(run)), "こんにちは、名前さん－１０５と０１行目本文");
}

// The line has no page end of its own, so an empty page record can come only from `linepage`. %0
// is set to 3 beforehand so that a wrong expansion would show up in the typed text.
TEST(Executor, InlineCommandOperandsStayLiteralAndLinePageAppendsAWait) {
  ScratchDir dir;
  const ScriptRun run = RunText("linepage", "autoclick 1:mov %0,3\n文!w%0字");
  ASSERT_EQ(run.exitStatus, 0);
  EXPECT_EQ(TypedText(Font(run)), "文%0字");  // as written, not "文３字"
  EXPECT_EQ(run.engine().text.page.pageRecord, "") << "the appended page end cleared the page";
}

// Once `mov` is a user command, plain `mov %0,5` calls `*mov` and leaves %0 at 0. The subroutine
// has to use `_mov` for its own work, since `mov` there would call itself again. %1 counts the
// calls.
TEST(Executor, UnderscoreRunsTheBuiltInEvenWhenAUserCommandHasItsName) {
  const ScriptRun run = RunScript(
      "*define\ndefsub mov\ngame\n*start\nmov %0,5\n_mov %2,7\nend\n*mov\n_mov %1,%1+1\nreturn\n");
  ASSERT_EQ(run.exitStatus, 0) << (run.error ? run.error->text : "");
  EXPECT_EQ(run.Num(0), 0);
  EXPECT_EQ(run.Num(1), 1);
  EXPECT_EQ(run.Num(2), 7);
}

// `return` must resume after the operands that `getparam` took, at the colon, or `mov %9,1` would
// not run. The 4 and `ab` are changed after being read, giving 8 and `abab`.
TEST(Executor, UserCommandWithParametersReturnsAfterThem) {
  const ScriptRun run = RunScript(
      "*define\ndefsub twice\ngame\n*start\ntwice 4, \"ab\" : mov %9,1\nend\n"
      "*twice\ngetparam %0,$0\nmov %1,%0*2\nadd $0,$0\nreturn\n");
  ASSERT_EQ(run.exitStatus, 0) << (run.error ? run.error->text : "");
  EXPECT_EQ(run.Num(1), 8);
  EXPECT_EQ(run.Str(0), "abab");
  EXPECT_EQ(run.Num(9), 1);
}

// Each level adds one to %0 before calling the next, so the counter equals the calls that found
// room: 1000 succeed and the 1001st reports the error.
TEST(Executor, UserCommandStackLimit) {
  const ScriptRun run =
      RunScript("*define\ndefsub deep\ngame\n*start\ndeep\n*deep\nmov %0,%0+1:deep\n");
  EXPECT_EQ(run.ErrorCaption(), "スタックエラー");
  EXPECT_EQ(run.ErrorMessage(), "defsub文のせいでスタックが溢れました。");
  EXPECT_EQ(run.Num(0), 1000);
}

// Holds a whole script instead of a body, because several rows are about the blocks themselves,
// such as a missing `*start` or text before `game`.
struct ErrorCase {
  const char* script;
  const char* caption;
  const char* message;
};

class ExecutorError : public testing::TestWithParam<ErrorCase> {};

TEST_P(ExecutorError, Reports) {
  const ScriptRun run = RunScript(GetParam().script);
  ASSERT_TRUE(run.error) << GetParam().script;
  EXPECT_EQ(run.ErrorCaption(), GetParam().caption);
  EXPECT_EQ(run.ErrorMessage(), GetParam().message);
}

// A script has to stop with `end`; running off the last line is an error. Labels differing only in
// case are duplicates, and the message names them in lower case. A user command may not begin with
// `_`, since that prefix selects the built-in command.
INSTANTIATE_TEST_SUITE_P(
    Table, ExecutorError,
    testing::Values(
        ErrorCase{"*define\ngame\n*start\nmov %0,1\n", "スクリプトエラー",
                  "ファイルの終端に達しました。"},
        ErrorCase{"*define\nテキスト\ngame\n*start\n", "定義ブロックエラー",
                  "*defineブロックには、表示文はおけません。"},
        ErrorCase{"*define\ngame\n*start\ndefsub x\n", "構文エラー", "不正な命令\"defsub\"です。"},
        ErrorCase{"*define\ngame\n*start\nfrobnicate 1\n", "構文エラー",
                  "不正な命令\"frobnicate\"です。"},
        ErrorCase{"*define\ngame\n*start\ngoto *nowhere\n", "ラベルエラー",
                  "ラベル*nowhereは存在しません"},
        ErrorCase{"*define\ngame\n*start\n*Start\n", "エラー", "ラベル*startの多重定義です。"},
        ErrorCase{"*define\ngame\n", "ラベルエラー", "ラベル*startは存在しません"},
        ErrorCase{"*define\ndefsub _x\ngame\n*start\n", "エラー",
                  "defsubサブルーチンの一文字目に_は使えません。"}));

TEST(Executor, DefineOnlyWordStartingWithVIsAVoiceAfterGame) {
  const ScriptRun run = RunScript(GameScript("noloaderror", "versionstr \"a\",\"b\"\nmov %0,1"));
  // "versionstr" is not a command after `game`: it plays voice\ersionstr.wav, and the
  // operands that follow are then read as a text line.
  ASSERT_EQ(run.exitStatus, 0) << (run.error ? run.error->text : "");
  // The leftover operands are text only up to the end of their line, so the `mov` on the next line
  // still runs as a command.
  EXPECT_EQ(run.Num(0), 1);
}

// The hook runs before the line is typed, and `gettag` splits the bracketed tag at the slash into
// a string and a number. The tag is not typed, and %1 would be above 1 if the hook ran again for
// the same line.
TEST(Executor, PretextHookRunsOnceAndGettagReadsTheTag) {
  const ScriptRun run = RunText(
      "pretextgosub *pre", "[太郎/12]こんにちは\nend\n*pre\nmov %1,%1+1\ngettag $0,%0\nreturn");
  ASSERT_EQ(run.exitStatus, 0) << (run.error ? run.error->text : "");
  EXPECT_EQ(run.Str(0), "太郎");
  EXPECT_EQ(run.Num(0), 12);
  EXPECT_EQ(run.Num(1), 1);
  EXPECT_EQ(TypedText(Font(run)), "こんにちは");
}

// The hook runs for both lines, tagged or not, so %1 reaches 2. With no tag to read, `gettag`
// stores the empty string over 花子 instead of leaving the earlier value.
TEST(Executor, ZenkakkoTagsAreRewrittenForThePretextHook) {
  const ScriptRun run = RunText("pretextgosub *pre\nzenkakko",
                                "【花子】はい\n無印\nend\n*pre\nmov %1,%1+1\ngettag $0\nreturn");
  ASSERT_EQ(run.exitStatus, 0) << (run.error ? run.error->text : "");
  EXPECT_EQ(run.Str(0), "");  // the untagged line ran the hook last
  EXPECT_EQ(run.Num(1), 2);
  EXPECT_EQ(TypedText(Font(run)), "はい無印");
}

}  // namespace
