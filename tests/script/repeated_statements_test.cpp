// Statements run again at the same place (loop bodies) take their command, their operands and
// the simple assignments from what the first run read. Every later run must give what reading
// the text again would give: the values, the limits, the wrap-around and the errors.
#include <gtest/gtest.h>

#include "support/script_runner.h"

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
        // A longer literal and an alias are read, not compiled.
        LoopCase{"", "for %0=1 to 2:add %1,123456:next", {{1, 246912}}},
        LoopCase{"numalias ten,10", "for %0=1 to 3:add %1,ten:next", {{1, 30}}},
        // Operands inside other operands.
        LoopCase{"", "mov %9,4:for %0=1 to 3:add %%9,%0:next", {{4, 6}}},
        LoopCase{"dim ?1[3]", "for %0=1 to 3:mov ?1[%0],%0*5:next:mov %1,?1[2]+?1[3]", {{1, 25}}},
        // Strings read again at the same place.
        LoopCase{"",
                 "for %0=1 to 3:add $1,\"ab\":mid $2,$1,1,3:next:len %1,$1:len %2,$2",
                 {{1, 6}, {2, 3}}}));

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

}  // namespace
