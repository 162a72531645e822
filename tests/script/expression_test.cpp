// Expressions: precedence, signs, mod, delimiting and the three error texts.
#include <gtest/gtest.h>

#include "support/script_runner.h"

namespace {

// The closing `end` lets a valid statement finish normally instead of running into the end of the
// file.
std::string Program(const std::string& statement) {
  return "*define\ngame\n*start\n" + statement + "\nend\n";
}

struct ValueCase {
  const char* expression;
  int32_t expected;
};

class ExpressionValue : public testing::TestWithParam<ValueCase> {};

TEST_P(ExpressionValue, Evaluates) {
  // %1 is 7 and %2 is 3 in every row, so "%1*2+%2" must give 17. The expression is the last
  // operand on its line, so the line feed ends it.
  const ScriptRun run =
      RunScript(Program("mov %1,7:mov %2,3:mov %0," + std::string(GetParam().expression)));
  // The message is evaluated only when the assertion fails, so the error is not dereferenced when
  // it is null.
  ASSERT_FALSE(run.error) << run.error->text;
  EXPECT_EQ(run.Num(0), GetParam().expected) << GetParam().expression;
}

// Operators of equal rank group from the left: 12/3/2 is 4/2=2. Quotients truncate toward zero and
// a remainder takes the sign of the dividend. INT32_MIN is built as 0-2147483647-1, and dividing
// it by -1 must wrap, since the plain C++ division would overflow. Empty parentheses before an
// operand are skipped, so "()5" is 5.
INSTANTIATE_TEST_SUITE_P(
    Table, ExpressionValue,
    testing::Values(ValueCase{"1+2*3", 7}, ValueCase{"(1+2)*3", 9}, ValueCase{"7-2-1", 4},
                    ValueCase{"12/3/2", 2}, ValueCase{"7 mod 3", 1}, ValueCase{"-7 mod 3", -1},
                    ValueCase{"7 MOD 3", 1}, ValueCase{"7/-2", -3}, ValueCase{"%1*2+%2", 17},
                    ValueCase{"-(1+2)", -3}, ValueCase{"-2*3", -6}, ValueCase{"2*-3", -6},
                    ValueCase{"5--3", 8}, ValueCase{"5+-3", 2}, ValueCase{"1-2*3+4", -1},
                    ValueCase{"2*(3+4)*2", 28}, ValueCase{"((2))", 2}, ValueCase{"--3", 3},
                    ValueCase{"2147483647+1", INT32_MIN}, ValueCase{"-2147483647-1", INT32_MIN},
                    ValueCase{"(0-2147483647-1)/-1", INT32_MIN},
                    ValueCase{"(0-2147483647-1) mod -1", 0}, ValueCase{"1+2 ,5", 3},
                    ValueCase{"()5", 5}));

TEST(Expression, EndsBeforeCommaLineEndColonAndWord) {
  // The first two statements end at a colon and at a line feed. Their results remain readable
  // after the third one fails.
  const ScriptRun run = RunScript(Program("mov %0,1+2:mov %1,4 * 2\nmov %2,10 mod3"));
  ASSERT_TRUE(run.error);
  EXPECT_EQ(run.Num(0), 3);
  EXPECT_EQ(run.Num(1), 8);
  // "mod3" is a word after an operand: the expression ended after 10, and mov finds "mod3".
  EXPECT_EQ(run.ErrorCaption(), "構文エラー");
  EXPECT_EQ(run.ErrorMessage(), "不正な命令\"mod3\"です。");
}

struct ErrorCase {
  const char* expression;
  const char* caption;
  const char* message;
};

class ExpressionError : public testing::TestWithParam<ErrorCase> {};

TEST_P(ExpressionError, Reports) {
  // A fault may surface while the operand is read or just after it, so the rows fix the caption as
  // well as the message.
  const ScriptRun run = RunScript(Program("mov %0," + std::string(GetParam().expression)));
  ASSERT_TRUE(run.error) << GetParam().expression;
  EXPECT_EQ(run.ErrorCaption(), GetParam().caption) << GetParam().expression;
  EXPECT_EQ(run.ErrorMessage(), GetParam().message) << GetParam().expression;
}

// A minus may stand before an operand but a plus may not, so "+1" fails. "2(3)" counts as a
// bracket fault, not as a multiplication. "()" differs from "()5" in that no operand follows, so a
// number is reported missing. In "5 mod (1-1)" the zero divisor appears only after the brackets
// are worked out.
INSTANTIATE_TEST_SUITE_P(
    Table, ExpressionError,
    testing::Values(ErrorCase{"(1+2", "エラー", "式のカッコの対応が間違っています"},
                    ErrorCase{"2(3)", "エラー", "式のカッコの対応が間違っています"},
                    ErrorCase{"1+*2", "エラー", "式が間違っています"},
                    ErrorCase{"+1", "エラー", "式が間違っています"},
                    ErrorCase{"(1+)5", "エラー", "式が間違っています"},
                    ErrorCase{")5(", "エラー", "式が間違っています"},
                    ErrorCase{"(-)5", "エラー", "式が間違っています"},
                    ErrorCase{"()", "構文エラー", "数字がくるべきところに数字がありません。"},
                    ErrorCase{"mod 2", "エラー", "式が間違っています"},
                    ErrorCase{"1+", "構文エラー", "数字がくるべきところに数字がありません。"},
                    ErrorCase{"5/0", "０除算エラー", "０で除算しました。"},
                    ErrorCase{"5 mod (1-1)", "０除算エラー", "０で剰余演算しました。"}));

}  // namespace
