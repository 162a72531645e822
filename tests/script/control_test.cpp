// Control-flow commands: loops, jumps, conditions, user-command parameters and their errors.
#include <gtest/gtest.h>

#include "app/lifetime.h"
#include "archive/archive_state.h"
#include "graphics/graphics_state.h"
#include "script/script_state.h"
#include "support/script_runner.h"
#include "support/text_fixture.h"
#include "support/text_script.h"
#include "text/text_state.h"

namespace {

// Runs short game scripts and judges the control commands by what is left afterwards: variables,
// the call stack, or the error that ended the run. Working scripts sit in one table, where
// GameScript wraps a define line and a body and the subroutines are added behind it. Scripts that
// must fail sit in a second table and are written whole, since some go wrong in the define block
// already. Single tests look further, at the typed text or a second start of the game.
struct FlowCase {
  const char* name;
  const char* define;
  const char* body;  // followed by "end" and then `subroutines`
  const char* subroutines;
  std::vector<NumExpectation> expected;
};

class ControlFlow : public testing::TestWithParam<FlowCase> {};

TEST_P(ControlFlow, Runs) {
  const FlowCase& c = GetParam();
  const ScriptRun run = RunScript(GameScript(c.define, c.body) + c.subroutines + "\n");
  ASSERT_EQ(run.exitStatus, 0) << c.name << ": " << (run.error ? run.error->text : "");
  for (const NumExpectation& e : c.expected)
    EXPECT_EQ(run.Num(e.number), e.value) << c.name << " %" << e.number;
}

// A loop that runs out leaves its variable one step beyond the limit: 1 to 3 adds up to 6 and ends
// with %0 at 4, and 5 to 1 step -2 visits 5, 3 and 1, which builds 531, and ends at -1. An empty
// range leaves the variable at its start value. In Relations each true condition adds its own
// decimal place, so 110101 names the four that held. tablegoto counts labels from 0, so 1 picks
// *b, and a negative index picks the first.
INSTANTIATE_TEST_SUITE_P(
    Table, ControlFlow,
    testing::Values(
        FlowCase{"ForCountsAndEndsPastTheEnd",
                 "",
                 "for %0=1 to 3\nadd %1,%0\nnext",
                 "",
                 {{0, 4}, {1, 6}}},
        FlowCase{"ForSkipsAnEmptyRange",
                 "",
                 "mov %1,9:for %0=5 to 1\nmov %1,1\nnext",
                 "",
                 {{0, 5}, {1, 9}}},
        FlowCase{"NegativeStep",
                 "",
                 "for %0=5 to 1 step -2\nmov %2,%2*10+%0\nnext",
                 "",
                 {{2, 531}, {0, -1}}},
        FlowCase{"ZeroStepRunsUntilBreak",
                 "",
                 "for %0=1 to 0 step 0\nadd %1,1\nif %1=5 break\nnext\nmov %2,1",
                 "",
                 {{1, 5}, {2, 1}}},
        FlowCase{"BreakToALabel",
                 "",
                 "for %0=1 to 9\nif %0=3 break *out\nnext\n*out\nmov %1,%0",
                 "",
                 {{1, 3}}},
        FlowCase{"GosubAndReturn", "", "gosub *sub:mov %1,%0", "*sub\nmov %0,5\nreturn", {{1, 5}}},
        FlowCase{"SkipDownAndUp",
                 "",
                 "mov %0,1\nskip 2\nmov %0,2\nmov %1,3\nif %5=0 mov %5,1:skip -1\nmov %9,9",
                 "",
                 {{0, 1}, {1, 3}, {5, 1}, {9, 9}}},
        FlowCase{"JumpForwardAndBack",
                 "",
                 "jumpf\nmov %0,1\n~mov %1,1\nadd %2,1\nif %2<3 jumpb\n",
                 "",
                 {{0, 0}, {1, 1}, {2, 3}}},
        FlowCase{"TableGoto",
                 "",
                 "tablegoto 1,*a,*b,*c",
                 "*a\nmov %0,1\nend\n*b\nmov %0,2\nend",
                 {{0, 2}}},
        FlowCase{"TableGotoNegativeTakesTheFirst",
                 "",
                 "tablegoto -4,*a,*b",
                 "*a\nmov %0,1\nend\n*b\nmov %0,2\nend",
                 {{0, 1}}},
        FlowCase{"IfAllConditions",
                 "",
                 "mov %0,1:mov %1,2\nif %0=1 & %1=2 mov %2,3 : mov %3,4\n"
                 "if %0=1 && %1=3 mov %4,1 : mov %5,1\nmov %6,1",
                 "",
                 {{2, 3}, {3, 4}, {4, 0}, {5, 0}, {6, 1}}},
        FlowCase{"NotifNoCondition",
                 "",
                 "mov %0,1\nnotif %0=2 & %0>5 mov %1,1\nnotif %0=1 & %0=2 mov %2,1",
                 "",
                 {{1, 1}, {2, 0}}},
        FlowCase{"Relations",
                 "",
                 "if 2>=2 add %0,1\nif 2<=1 add %0,10\nif 1<>2 add %0,100\nif 1!=1 add %0,1000\n"
                 "if -1<0 add %0,10000\nif 3==3 add %0,100000",
                 "",
                 {{0, 110101}}},
        FlowCase{"StringOrder",
                 "",
                 "mov $0,\"abc\"\nif $0<\"abd\" mov %0,1\nif \"ab\"<$0 mov %1,1\n"
                 "if \"あ\">\"z\" mov %2,1",
                 "",
                 {{0, 1}, {1, 1}, {2, 1}}},
        FlowCase{"LogConditions",
                 "labellog",
                 "goto *seen\n*seen\nif lchk *seen mov %0,1\n"
                 "if lchk *never mov %1,1\nif fchk \"a.bmp\" mov %2,1",
                 "*never\nend",
                 {{0, 1}, {1, 0}, {2, 0}}},
        FlowCase{"NoLabelLogWithoutLabellog",
                 "",
                 "goto *seen\n*seen\nif lchk *seen mov %0,1\nif lchk *start mov %1,1",
                 "",
                 {{0, 0}, {1, 0}}},
        FlowCase{"GetParamForms",
                 "defsub args",
                 "args 2+3, \"text\", %7, $8, *lbl : mov %9,1",
                 "*args\ngetparam %0,$0,i%1,s%2,$3\nif $0=\"text\" mov %4,1\n"
                 "if $3=\"*lbl\" mov %5,1\nreturn",
                 {{0, 5}, {1, 7}, {2, 8}, {4, 1}, {5, 1}, {9, 1}}},
        FlowCase{"GosubInsideUserCommand",
                 "defsub outer",
                 "outer 1\nmov %3,%0",
                 "*outer\ngetparam %0\ngosub *inner\nreturn\n"
                 "*inner\nadd %0,10\nreturn",
                 {{3, 11}}}));

// noreturn drops the entry that gosub pushed and carries on with the next statement, so the mov
// after the gosub is not reached and %0 stays 0.
TEST(ControlFlow, ReturnThroughNoreturn) {
  const ScriptRun run = RunScript(GameScript("", "gosub *a\nmov %0,1") + "*a\nnoreturn\nend\n");
  ASSERT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.Num(0), 0);
  EXPECT_TRUE(run.engine().script.run.callStack.empty());
}

// The caption gives the kind of error, such as a stack error or a syntax error, and both it and
// the message must match exactly.
struct ErrorCase {
  const char* script;
  const char* caption;
  const char* message;
};

class ControlError : public testing::TestWithParam<ErrorCase> {};

TEST_P(ControlError, Reports) {
  const ScriptRun run = RunScript(GetParam().script);
  ASSERT_TRUE(run.error) << GetParam().script;
  EXPECT_EQ(run.ErrorCaption(), GetParam().caption) << GetParam().script;
  EXPECT_EQ(run.ErrorMessage(), GetParam().message) << GetParam().script;
}

// break fails in a subroutine called from a loop, though that loop is still open further down the
// stack. A goto out of a for loop leaves the loop's entry behind, so going round through *a adds
// one each time until the stack is full. The skip cases leave the script at either end: 200 lines
// forward passes the last line, 9 back passes the first. In the last getparam case "u 1" gives one
// argument where two are read, so the missing comma is the error.
INSTANTIATE_TEST_SUITE_P(
    Table, ControlError,
    testing::Values(
        ErrorCase{"*define\ngame\n*start\nreturn\n", "スタックエラー",
                  "returnとgosub文が正しく対応していません。"},
        ErrorCase{"*define\ngame\n*start\nnoreturn\n", "スタックエラー",
                  "noreturnとgosub文が正しく対応していません。"},
        ErrorCase{"*define\ngame\n*start\nnext\n", "スタックエラー",
                  "next文とfor文が正しく対応していません。"},
        ErrorCase{"*define\ngame\n*start\nbreak\n", "スタックエラー",
                  "break文とfor文が正しく対応していません。"},
        ErrorCase{"*define\ngame\n*start\nfor %0=1 to 2\ngosub *s\nnext\n*s\nbreak\n",
                  "スタックエラー", "break文とfor文が正しく対応していません。"},
        ErrorCase{"*define\ngame\n*start\nfor %0=1 to 2\nreturn\n", "スタックエラー",
                  "returnとgosub文が正しく対応していません。"},
        ErrorCase{"*define\ngame\n*start\n*a\ngosub *a\n", "スタックエラー",
                  "gosub文のせいでスタックが溢れました。"},
        ErrorCase{"*define\ngame\n*start\n*a\nfor %0=1 to 2\ngoto *a\n", "スタックエラー",
                  "for文のせいでスタックが溢れました。"},
        ErrorCase{"*define\ngame\n*start\nfor 0=1 to 2\n", "構文エラー",
                  "for文の書式が違います。for %変数番号=数字 to 数字 (step 数字)です。"},
        ErrorCase{"*define\ngame\n*start\nfor %0=1 til 2\n", "構文エラー",
                  "for文の書式が違います。for %変数番号=数字 to 数字 (step 数字)です。"},
        ErrorCase{"*define\ngame\n*start\nfor %0=1 to 2 stop 1\n", "構文エラー",
                  "for文の書式が違います。for %変数番号=数字 to 数字 (step 数字)です。"},
        // The skipped outer loop ends at the inner "next"; the outer one then has no loop.
        ErrorCase{"*define\ngame\n*start\nfor %0=1 to 0\nfor %1=1 to 2\nnext\nmov %3,1\nnext\n",
                  "スタックエラー", "next文とfor文が正しく対応していません。"},
        ErrorCase{"*define\ngame\n*start\nskip 200\n", "構文エラー",
                  "SKIPがスクリプトの範囲を飛び出しました。"},
        ErrorCase{"*define\ngame\n*start\nskip -9\n", "構文エラー",
                  "SKIPがスクリプトの範囲を飛び出しました。"},
        ErrorCase{"*define\ngame\n*start\njumpf\n", "エラー",
                  "jumpf命令が~を見つけられませんでした。"},
        ErrorCase{"*define\ngame\n*start\njumpb\n", "エラー",
                  "jumpb命令が~を見つけられませんでした。"},
        ErrorCase{"*define\ngame\n*start\nif %0 ? 1 mov %0,1\n", "エラー",
                  "if条件式が間違っています。"},
        ErrorCase{"*define\ngame\n*start\nif fcheck \"a\" mov %0,1\n", "エラー",
                  "if条件式が間違っています。"},
        ErrorCase{"*define\nif lchk *start mov %0,1\ngame\n*start\n", "エラー",
                  "lchk条件式は、定義ブロックでは使えません。"},
        ErrorCase{"*define\nif fchk \"a\" mov %0,1\ngame\n*start\n", "エラー",
                  "fchk条件式は、定義ブロックでは使えません。"},
        ErrorCase{"*define\ndefsub u\ngame\n*start\nu 1\n*u\ngetparam x%0\n", "エラー",
                  "getparam指定が間違っています。"},
        ErrorCase{"*define\ndefsub u\ngame\n*start\nu 1\n*u\ngetparam i%0\n", "エラー",
                  "数字変数があるべきところで数字変数がありません"},
        ErrorCase{"*define\ndefsub u\ngame\n*start\nu 1\n*u\ngetparam %0,%1\n", "構文エラー",
                  "コンマが必要なところにコンマが有りません。"},
        ErrorCase{"*define\npretextgosub *p\ngame\n*start\n[a]x\n*p\ngettag 5\n", "エラー",
                  "gettag指定が間違っています。"}));

// The subroutine puts "old" and 9 into $1 and %1 before each gettag, so a field the tag lacks must
// be set to empty or 0, not left alone. The tag has one field for three variables, and only $0
// gets text. The subroutine runs again for the untagged line, so the first results are copied to
// $5, $6 and %6 while %2 is 1.
TEST(ControlFlow, GettagWithFewerFieldsAndNoTag) {
  const ScriptRun run = RunText("pretextgosub *p",
                                "[[名前]]台詞\n地の文\nend\n"
                                "*p\nmov $1,\"old\":mov %1,9\ngettag $0,$1,%1\nadd %2,1\nif %2=1 "
                                "mov $5,$0:mov $6,$1:mov %6,%1\nreturn");
  ASSERT_EQ(run.exitStatus, 0) << (run.error ? run.error->text : "");
  EXPECT_EQ(run.Str(5), "名前");
  EXPECT_EQ(run.Str(6), "");
  EXPECT_EQ(run.Num(6), 0);
  EXPECT_EQ(run.Str(0), "");  // the untagged line
  EXPECT_EQ(TypedText(dynamic_cast<const TestFont&>(*run.engine().text.fonts)), "台詞地の文");
}

// definereset ends the run without an error and leaves the fullReset request set. Running the
// script does not carry the request out; the next test takes that step by calling GameInit.
TEST(ControlFlow, DefineResetRunsTheDefineBlockAgain) {
  ScratchDir dir;
  ScriptRun run = RunScriptIn(dir, GameScript("", "mov %0,1\ndefinereset"));
  EXPECT_FALSE(run.error);
  EXPECT_TRUE(run.engine().kernel.requests.fullReset);
}

// A full reset runs the define block again: what it sets starts afresh instead of adding up.
TEST(ControlFlow, SecondGameLifetimeStartsTheDefineSettingsAfresh) {
  // Declared before the run and so destroyed after it: the folder must still be there when
  // GameInit starts the game again.
  ScratchDir dir;
  ScriptRun run = RunScriptIn(
      dir, GameScript("spi \"a.spi|x\"\narc \"g.arc|u.dll\"\nclickstr \"。\",1", "definereset"));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  GameInit(run.engine());
  const Engine& e = run.engine();
  // The define block adds one plugin to each list and has now run twice. Entries kept from the
  // first time would make two.
  EXPECT_EQ(e.graphics.game.imagePlugins.size(), 1u);
  EXPECT_EQ(e.archive.game.pluginList.size(), 1u);
  EXPECT_EQ(e.text.game.clickLines, 1);
}

}  // namespace
