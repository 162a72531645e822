// Statements run again at the same place (loop bodies) take their command, their operands and
// the simple statements (assignments, string joins and cuts, counted loops) from what the first
// run read. Every later run must give what reading the text again would give: the values, the
// limits, the wrap-around and the errors.
#include <gtest/gtest.h>

#include "save/save_state.h"
#include "support/script_runner.h"
#include "support/text_script.h"

namespace {

struct LoopCase {
  const char* define;
  const char* body;
  std::vector<NumExpectation> expected;
};

class RepeatedStatements : public testing::TestWithParam<LoopCase> {};

TEST_P(RepeatedStatements, GiveWhatReadingTheTextGives) {
  const ScriptRun run = RunScript(GameScript(GetParam().define, GetParam().body));
  ASSERT_FALSE(run.error) << run.error->text;
  for (const NumExpectation& e : GetParam().expected)
    EXPECT_EQ(run.Num(e.number), e.value) << GetParam().body << " %" << e.number;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RepeatedStatements,
    testing::Values(
        // The compiled assignments, by literal and by variable.
        LoopCase{"",
                 "for %0=1 to 5:add %1,3:sub %2,%0:inc %3:dec %4:mov %5,%0:mov %6,7:next",
                 {{1, 15}, {2, -15}, {3, 5}, {4, -5}, {5, 5}, {6, 7}}},
        // Blanks inside the operands, and "_" before the command.
        LoopCase{"", "for %0=1 to 3:add % 1 , 2 :_add %2,%0:next", {{1, 6}, {2, 6}}},
        LoopCase{"intlimit 1,0,10", "for %0=1 to 20:add %1,1:next", {{1, 10}}},
        LoopCase{"", "mov %1,2147483647:for %0=1 to 2:add %1,1:next", {{1, -2147483647}}},
        // Expressions are evaluated again with the variables' current values.
        LoopCase{"", "for %0=1 to 3:add %1,%0*2+1:next", {{1, 15}}},
        LoopCase{"", "mov %2,1:for %0=1 to 4:mov %1,%2*2:mov %2,%1+%0:next", {{1, 38}, {2, 42}}},
        LoopCase{"", "for %0=1 to 3:add %1,-(%0 mod 2)-1:next", {{1, -5}}},
        // Literals of up to nine digits are compiled; longer ones and aliases are read.
        LoopCase{"", "for %0=1 to 2:add %1,123456:next", {{1, 246912}}},
        LoopCase{
            "", "for %0=1 to 2:add %1,1000000000:add %2,- 7:next", {{1, 2000000000}, {2, -14}}},
        LoopCase{"numalias ten,10", "for %0=1 to 3:add %1,ten:next", {{1, 30}}},
        // Operands inside other operands.
        LoopCase{"", "mov %9,4:for %0=1 to 3:add %%9,%0:next", {{4, 6}}},
        LoopCase{"dim ?1[3]", "for %0=1 to 3:mov ?1[%0],%0*5:next:mov %1,?1[2]+?1[3]", {{1, 25}}},
        // Strings read again at the same place.
        LoopCase{"",
                 "for %0=1 to 3:add $1,\"ab\":mid $2,$1,1,3:next:len %1,$1:len %2,$2",
                 {{1, 6}, {2, 3}}},
        // Counted loops: bounds and steps by literal and by variable, in any case and spacing.
        LoopCase{"", "for %0=1 to 1000:add %1,%0:next", {{0, 1001}, {1, 500500}}},
        LoopCase{
            "", "mov %5,10:mov %6,-3:for %0=%5 to 1 step %6:add %1,%0:next", {{0, -2}, {1, 22}}},
        LoopCase{"", "for % 0 = 1 TO 7 step - 2 + 4 :add %1,%0:next", {{0, 9}, {1, 16}}},
        LoopCase{
            "", "for %0=1 to 1000000000 step 400000000:inc %1:next", {{0, 1200000001}, {1, 3}}},
        // The bound is read after the variable is set.
        LoopCase{"", "mov %0,7:for %0=2 to %0:inc %1:next", {{0, 3}, {1, 1}}},
        // A loop not entered goes past its next, also when its for was compiled in a pass that
        // entered it.
        LoopCase{"", "for %0=5 to 1:inc %1:next:mov %2,1", {{0, 5}, {1, 0}, {2, 1}}},
        LoopCase{"",
                 "for %0=1 to 4:for %1=%0 to 2:inc %2:next:inc %3:next",
                 {{0, 5}, {1, 4}, {2, 3}, {3, 4}}},
        LoopCase{"", "for %0=0 to 3:for %1=1 to %0:inc %2:next:next", {{0, 4}, {1, 4}, {2, 6}}},
        LoopCase{"", "for %0=1 to 3:for %1=1 to 4:add %2,%1:next:next", {{0, 4}, {1, 5}, {2, 30}}},
        // Inner loops entered again: their bounds and steps are read on every entry.
        LoopCase{"",
                 "mov %8,3:for %0=1 to 3:for %1=10 to %0 step -4:inc %2:next:"
                 "for %3=%0 to 9 step %8:inc %4:next:next",
                 {{1, 2}, {2, 8}, {3, 12}, {4, 9}}},
        // Limits apply to the loop variable when it is set and when it is stepped.
        LoopCase{"intlimit 0,5,100", "for %0=1 to 10:inc %1:next", {{0, 11}, {1, 6}}},
        LoopCase{
            "intlimit 0,0,7", "for %0=1 to 10\ninc %1\nif %1>=20 break\nnext", {{0, 7}, {1, 20}}},
        // Stepping past the largest value wraps around.
        LoopCase{"",
                 "for %0=2147483600 to 2147483647 step 10\ninc %1\nif %0<0 break\nnext",
                 {{0, -2147483646}, {1, 6}}},
        // break leaves the innermost loop, or jumps to a label without its frame.
        LoopCase{"",
                 "for %0=1 to 3\nfor %1=1 to 10\nif %1>2 break\ninc %2\nnext\nnext",
                 {{0, 4}, {1, 3}, {2, 6}}},
        LoopCase{"",
                 "for %0=1 to 10\nif %0==3 break *out\ninc %1\nnext\n*out\n"
                 "for %3=1 to 2:inc %2:next",
                 {{0, 3}, {1, 2}, {2, 2}}},
        // A next reached by goto steps the loop it belongs to.
        LoopCase{"",
                 "for %0=1 to 3\ngoto *step\ninc %9\n*step\ninc %1\nnext",
                 {{0, 4}, {1, 3}, {9, 0}}}));

struct StringLoopCase {
  const char* body;
  std::vector<std::pair<int, const char*>> expected;  // string variables (UTF-8)
};

class RepeatedStringStatements : public testing::TestWithParam<StringLoopCase> {};

TEST_P(RepeatedStringStatements, GiveWhatReadingTheTextGives) {
  const ScriptRun run = RunScript(GameScript("", GetParam().body));
  ASSERT_FALSE(run.error) << run.error->text;
  for (const auto& [number, text] : GetParam().expected)
    EXPECT_EQ(run.Str(number), text) << GetParam().body << " $" << number;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RepeatedStringStatements,
    testing::Values(
        // A variable joined to itself, cut from itself, copied.
        StringLoopCase{"for %0=1 to 3:mov $1,\"ab\":add $1,$1:mov $2,$1:mid $2,$2,1,100:next",
                       {{1, "abab"}, {2, "bab"}}},
        // Starts and counts out of range give the empty string.
        StringLoopCase{"mov %5,-1:for %0=1 to 3:mov $1,\"abcd\":mid $2,$1,%5,2:mid $3,$1,4,1:"
                       "mid $4,$1,0,-1:mid $5,$1,%0,%0:next",
                       {{2, ""}, {3, ""}, {4, ""}, {5, "d"}}},
        // Bytes, not characters: a Shift-JIS character is two.
        StringLoopCase{"for %0=1 to 2:mov $1,\"かな\":mid $2,$1,2,2:len %1,$1:itoa $3,%1:next",
                       {{2, "な"}, {3, "4"}}}));

struct LoopErrorCase {
  const char* body;
  const char* message;
  std::vector<NumExpectation> before;  // values stored before the error
};

class RepeatedStatementErrors : public testing::TestWithParam<LoopErrorCase> {};

TEST_P(RepeatedStatementErrors, ReportTheErrorOfTheRunThatFails) {
  const ScriptRun run = RunScript(GameScript("", GetParam().body));
  ASSERT_TRUE(run.error) << GetParam().body;
  EXPECT_EQ(run.ErrorMessage(), GetParam().message);
  for (const NumExpectation& e : GetParam().before) EXPECT_EQ(run.Num(e.number), e.value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RepeatedStatementErrors,
    testing::Values(LoopErrorCase{"mov %2,2:for %0=1 to 3:mov %1,12/%2:sub %2,1:next",
                                  "０で除算しました。",
                                  {{1, 12}, {2, 0}}},
                    LoopErrorCase{"mov %2,4094:for %0=1 to 3:mov %%2,1:inc %2:next",
                                  "変数番号4096は範囲外です（0～4095）。",
                                  {{4094, 1}, {4095, 1}}}));

// The first pass rewrites the "【】" tag in the loop body, so every statement is read afresh
// in the second pass; the compiled forms made before the rewrite are not used after it.
TEST(RepeatedStatementsAfterRewrite, GiveWhatReadingTheTextGives) {
  const ScriptRun run = RunText("pretextgosub *pre\nzenkakko",
                                "for %0=1 to 3\nadd %1,%0\n【花子】はい\nadd %2,%1\nnext\n"
                                "end\n*pre\ninc %3\ngettag $0\nreturn");
  ASSERT_FALSE(run.error) << run.error->text;
  EXPECT_EQ(run.Num(1), 6);
  EXPECT_EQ(run.Num(2), 10);
  EXPECT_EQ(run.Num(3), 3);
  EXPECT_EQ(run.Num(0), 4);
}

// An armed click trap that never fires makes the executor check everything before every
// statement; without it, runs of compiled statements skip those checks. Both must leave the
// same variables and mark the same bytes read.
TEST(RepeatedStatementsWithReadHistory, MarkWhatCheckingEveryStatementMarks) {
  const std::string loops =
      "for %0=1 to 300\n\tadd %1,%0 : inc %2~~sub %3,1\n"
      "if %0>250 goto *late\nmov $1,\"ab\":add $1,$1:len %4,$1\nnext\ngoto *done\n"
      "*late\n  mid $2,$1,1,2 :  for %5=1 to %0 step 100:inc %6:next\nnext\n*done";
  const auto run = [&](const std::string& first) {
    return RunScript(GameScript("kidokuskip", first + "\n" + loops));
  };
  const ScriptRun checked = run("trap *never");
  const ScriptRun compiled = run("mov %9,1234");  // as long as the trap
  ASSERT_FALSE(checked.error) << checked.error->text;
  ASSERT_FALSE(compiled.error) << compiled.error->text;
  for (const int number : {0, 1, 2, 3, 4, 5, 6})
    EXPECT_EQ(compiled.Num(number), checked.Num(number)) << "%" << number;
  EXPECT_EQ(compiled.Str(2), checked.Str(2));
  EXPECT_EQ(compiled.Num(6), 150);
  EXPECT_EQ(compiled.engine().save.readHistory, checked.engine().save.readHistory);
}

// A compiled statement that meets an error leaves it to its handler: the same message at the
// same place as when the text is read.
struct DeclinedCase {
  const char* body;
  const char* message;
  const char* location;  // the line and the excerpt, which ends at the cursor
  std::vector<NumExpectation> before;
};

class CompiledStatementErrors : public testing::TestWithParam<DeclinedCase> {};

TEST_P(CompiledStatementErrors, AreReportedByTheHandler) {
  const ScriptRun run = RunScript(GameScript("", GetParam().body));
  ASSERT_TRUE(run.error) << GetParam().body;
  EXPECT_EQ(run.ErrorMessage(), GetParam().message);
  EXPECT_TRUE(run.error->text.ends_with(GetParam().location)) << run.error->text;
  for (const NumExpectation& e : GetParam().before) EXPECT_EQ(run.Num(e.number), e.value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CompiledStatementErrors,
    testing::Values(
        // The loop ends, then a goto reaches its next again without a frame.
        DeclinedCase{"for %0=1 to 3\n*again\ninc %1\nnext\ngoto *again",
                     "next文とfor文が正しく対応していません。",
                     "line:8\n\n|*again\n|inc %1\n>next",
                     {{1, 4}}},
        // Each level of the recursion enters the same loop: five slots, until for finds no room.
        DeclinedCase{"goto *r\n*r\ninc %1\nfor %0=1 to 2\ngosub *r\nnext",
                     "for文のせいでスタックが溢れました。",
                     "line:8\n\n|*r\n|inc %1\n>for ",
                     {{1, 201}}}));

}  // namespace
