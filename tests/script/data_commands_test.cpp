// Data and string commands: each family's main path and the edge cases that catch faults.
#include <gtest/gtest.h>

#include "support/script_runner.h"

namespace {

// A body that must run to a clean exit, and the variables to compare afterwards. A variable that
// is not listed is not compared: the `rnd %2,10` row leaves %2 out because its value changes from
// run to run.
struct DataCase {
  const char* body;
  std::vector<NumExpectation> numbers;
  std::vector<std::pair<int, const char*>> strings;  // UTF-8
};

class DataCommand : public testing::TestWithParam<DataCase> {};

// Every row gets the same two aliases, so a body may use `n` for 3 and `s` for 別名. In the row `mov
// %n,4` the alias is a variable number, which is why the 4 is expected in %3.
TEST_P(DataCommand, Stores) {
  const ScriptRun run = RunScript(GameScript("numalias n,3\nstralias s,\"別名\"", GetParam().body));
  // The exit status can be wrong without an error being recorded, so the error text is read only
  // after testing that there is one. Stopping here keeps a failed body from adding a mismatch for
  // each listed variable.
  ASSERT_EQ(run.exitStatus, 0) << GetParam().body << ": " << (run.error ? run.error->text : "");
  for (const NumExpectation& e : GetParam().numbers)
    EXPECT_EQ(run.Num(e.number), e.value) << GetParam().body << " %" << e.number;
  for (const auto& [number, text] : GetParam().strings)
    EXPECT_EQ(run.Str(number), text) << GetParam().body << " $" << number;
}

// The rows fix results that are easy to change by accident. Division truncates towards zero:
// 10-3=7, 7*-2=-14, -14/4=-3. Arithmetic wraps at 32 bits, so 65536*65536 gives 0, while `atoi`
// clamps to the largest value. Sines and cosines are in thousandths. `len` counts Shift-JIS bytes,
// three characters of two bytes plus `abc` making 9. `cmp` treats bytes as unsigned, so a
// half-width kana sorts after `a`. `split` clears the variables left over when the fields run out.
INSTANTIATE_TEST_SUITE_P(
    Table, DataCommand,
    testing::Values(
        DataCase{"mov5 %10,1,2,3,4,5", {{10, 1}, {14, 5}, {15, 0}}, {}},
        DataCase{"mov10 %0,1,2,3,4,5,6,7,8,9,10", {{0, 1}, {9, 10}}, {}},
        DataCase{"mov $0,\"x\":add $0,\"abc\"", {}, {{0, "xabc"}}},
        DataCase{"mov %0,10:sub %0,3:mul %0,-2:div %0,4:mov %1,-7:mod %1,3:inc %2:dec %3",
                 {{0, -3}, {1, -1}, {2, 1}, {3, -1}},
                 {}},
        DataCase{"mov %0,2147483647:inc %0:mov %1,-2147483647:sub %1,2:mov %2,65536:mul %2,65536",
                 {{0, INT32_MIN}, {1, INT32_MAX}, {2, 0}},
                 {}},
        DataCase{"sin %0,30:cos %1,60:tan %2,45:sin %3,-30:cos %4,90:tan %5,90",
                 {{0, 500}, {1, 500}, {2, 1000}, {3, -500}, {4, 0}, {5, INT32_MIN}},
                 {}},
        DataCase{"rnd2 %0,5,5:rnd %1,1:rnd %2,10", {{0, 5}, {1, 0}}, {}},
        DataCase{"len %0,\"日本語abc\":len %1,\"\"", {{0, 9}, {1, 0}}, {}},
        DataCase{"mid $0,\"abcdef\",2,3:mid $1,\"abcdef\",4,10:mid $2,\"abc\",3,1:"
                 "mid $3,\"abc\",-1,2:mid $4,\"abc\",1,-1",
                 {},
                 {{0, "cde"}, {1, "ef"}, {2, ""}, {3, ""}, {4, ""}}},
        DataCase{"cmp %0,\"ab\",\"ab\":cmp %1,\"ab\",\"abc\":cmp %2,\"b\",\"a\":cmp "
                 "%3,\"\xef\xbd\xb1\",\"a\"",
                 {{0, 0}, {1, -1}, {2, 1}, {3, 1}},
                 {}},
        DataCase{
            "itoa $0,-42:itoa2 $1,-105:itoa2 $2,0", {}, {{0, "-42"}, {1, "－１０５"}, {2, "０"}}},
        DataCase{"atoi %0,\" 12abc\":atoi %1,\"x\":atoi %2,\"99999999999\"",
                 {{0, 12}, {1, 0}, {2, INT32_MAX}},
                 {}},
        DataCase{"split \"a,b,,c\",\",\",$1,$2,$3,$4,$5",
                 {},
                 {{1, "a"}, {2, "b"}, {3, ""}, {4, "c"}, {5, ""}}},
        DataCase{"split \"12/ソ/7\",\"/\",%1,$2,%3,%4", {{1, 12}, {3, 7}, {4, 0}}, {{2, "ソ"}}},
        DataCase{"mov %n,4:mov $1,s", {{3, 4}}, {{1, "別名"}}},
        DataCase{"getversion %%5:mov %5,9:getversion %9", {{0, 261}, {9, 261}}, {}},
        DataCase{"date %0,%1,%2:time %3,%4,%5:if %1>=1 & %1<=12 & %3<24 mov %6,1", {{6, 1}}, {}},
        DataCase{"getret %0:getret $0", {{0, 0}}, {{0, ""}}}));

// Caption and message are compared whole, so a change of wording in the engine must be made here
// too. `define` is separate because the duplicate alias rows fail in the define block, with an
// empty body.
struct ErrorCase {
  const char* define;
  const char* body;
  const char* caption;
  const char* message;
};

class DataCommandError : public testing::TestWithParam<ErrorCase> {};

TEST_P(DataCommandError, Reports) {
  const ScriptRun run = RunScript(GameScript(GetParam().define, GetParam().body));
  // Without this stop, a body that wrongly succeeds would go on to ask for the caption and message
  // of an error that does not exist.
  ASSERT_TRUE(run.error) << GetParam().body;
  EXPECT_EQ(run.ErrorCaption(), GetParam().caption) << GetParam().body;
  EXPECT_EQ(run.ErrorMessage(), GetParam().message) << GetParam().body;
}

// `rnd2 %0,5,4` has 4-5+1=0 values to choose from and so reports the same remainder by zero as
// `rnd %0,0`. Alias names ignore case, which makes `a` and `A` duplicates, and the message shows
// the lower-case name. `numalias` in the body is an invalid command because it is accepted only
// before `game`.
INSTANTIATE_TEST_SUITE_P(
    Table, DataCommandError,
    testing::Values(
        ErrorCase{"", "mov7 $0,1,2,3,4,5,6,7", "構文エラー", "mov7の第一引数は数字変数です。"},
        ErrorCase{"", "add ?1[0],1", "構文エラー", "addの第一引数は数字／文字変数です。"},
        ErrorCase{"", "sub $0,1", "構文エラー", "subの第一引数は数字変数です。"},
        ErrorCase{"", "div %0,0", "０除算エラー", "０で除算しました。"},
        ErrorCase{"", "mod %0,0", "０除算エラー", "０で剰余演算しました。"},
        ErrorCase{"", "rnd %0,0", "０除算エラー", "０で剰余演算しました。"},
        ErrorCase{"", "rnd2 %0,5,4", "０除算エラー", "０で剰余演算しました。"},
        ErrorCase{"", "inc $0", "構文エラー", "incの引数は数字変数です。"},
        ErrorCase{"", "tan 1,1", "構文エラー", "tanの第一引数は数字変数です。"},
        ErrorCase{"", "mid %0,\"a\",0,1", "構文エラー", "midの第一引数は文字変数です。"},
        ErrorCase{"", "split \"a\",\",,\",$0", "エラー", "splitの分割文字は一文字です"},
        ErrorCase{"", "split \"a\",\",\",?0[0]", "エラー",
                  "splitに指定できるのは数字変数か文字変数です（配列は現在のところ不可）"},
        ErrorCase{"", "date %0,$1,%2", "構文エラー", "dateの第ニ引数は数字変数です。"},
        ErrorCase{"", "time 0,%1,%2", "構文エラー", "timeの第一引数は数字変数です。"},
        ErrorCase{"numalias a,1\nnumalias A,1", "", "エラー",
                  "数字エイリアスaが二重定義されています。"},
        ErrorCase{"stralias a,\"1\"\nstralias a,\"2\"", "", "エラー",
                  "文字列エイリアスaが二重定義されています。"},
        ErrorCase{"", "numalias a,1", "構文エラー", "不正な命令\"numalias\"です。"},
        ErrorCase{"", "getret 5", "構文エラー", "getretの第一引数は数字／文字変数／配列です。"}));

// Fills the table exactly, with a0 to a9999, then reads the last entry to show that it was stored.
// One more definition must stop with an error instead of being dropped.
TEST(DataCommand, AliasTablesHoldTenThousandEntries) {
  std::string define;
  for (int i = 0; i < 10000; ++i)
    define += "numalias a" + std::to_string(i) + "," + std::to_string(i) + "\n";
  const ScriptRun full = RunScript(GameScript(define, "mov %0,a9999"));
  ASSERT_EQ(full.exitStatus, 0) << (full.error ? full.error->text : "");
  EXPECT_EQ(full.Num(0), 9999);
  // The added name `b` differs from all the others, so the error can come only from the count and
  // not from a duplicate.
  const ScriptRun over = RunScript(GameScript(define + "numalias b,1", ""));
  EXPECT_EQ(over.ErrorMessage(), "数字エイリアスが多すぎます。");
}

TEST(DataCommand, VersionTextIsReplaced) {
  const ScriptRun run = RunScript(GameScript("versionstr \"一行目\",\"二行目\"", ""));
  ASSERT_EQ(run.exitStatus, 0);
  // This field is read straight from the engine, which holds Shift-JIS, so the expected value is
  // the six bytes of 一行目 and not a UTF-8 literal.
  EXPECT_EQ(run.engine().kernel.game.versionLine1, "\x88\xea\x8d\x73\x96\xda");
}

}  // namespace

// Doubling a string in a loop stops at the bound instead of taking the machine's memory.
class StringBound : public testing::TestWithParam<const char*> {};

// The loop starts from 16 bytes, and 21 doublings would reach 16*2^21=33554432, so the bound has
// to stop it before the loop ends. `mov %2,1` makes `$%2` the same variable as `$1`, which lets
// the second body reach the join through a computed variable number.
TEST_P(StringBound, StopsWithAClearError) {
  const ScriptRun run = RunScript(
      GameScript("", std::string("mov $1,\"0123456789abcdef\":mov %2,1\nfor %0=1 to 21\n") +
                         GetParam() + "\nnext"));
  EXPECT_EQ(run.ErrorCaption(), "エラー");
  // Only the start of the message is compared, so the engine may add details after it.
  EXPECT_EQ(run.ErrorMessage().rfind("文字列が長すぎます", 0), 0u) << run.ErrorMessage();
}

INSTANTIATE_TEST_SUITE_P(Doubling, StringBound, testing::Values("add $1,$1", "add $%2,$1"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // The bodies contain characters that are not allowed in test names, so
                           // the names come from the position in the list. Adding or reordering
                           // values means changing this choice as well.
                           return info.index == 0 ? "ByNumber" : "ByExpression";
                         });
