// Variables: limits, arrays with their bounds, row assignment, local and global variables.
#include <gtest/gtest.h>

#include "app/lifetime.h"
#include "save/persistent.h"
#include "script/script_state.h"
#include "support/script_runner.h"

namespace {

// Runs short scripts and compares the numeric and text variables they leave, or the error they
// stop with. Two tables cover most rules, one for values and one for errors; cases with another
// caption or a generated script have their own tests. The last two tests follow variables from 200
// up through the global file, first by way of a whole game run and then by calling the writer and
// reader directly.
struct VariableCase {
  const char* define;
  const char* body;
  std::vector<NumExpectation> expected;
};

class VariableValues : public testing::TestWithParam<VariableCase> {};

TEST_P(VariableValues, AfterRun) {
  const ScriptRun run = RunScript(GameScript(GetParam().define, GetParam().body));
  // GoogleTest evaluates the streamed message only on failure, so run.error is read just when
  // there is one.
  ASSERT_FALSE(run.error) << run.error->text;
  for (const NumExpectation& e : GetParam().expected)
    EXPECT_EQ(run.Num(e.number), e.value) << GetParam().body << " %" << e.number;
}

// In the first case 15 is stored as 10, %6 copies that 10, and -3 then becomes 0. With -1 as upper
// limit nothing is clamped, so -30 stays. A declared size is the highest index: dim ?1[2][3] has 3
// rows of 4, and movl ?1[1],7,8,9,10 fills indexes 0 to 3 of row 1. In dim ?%3 the array number is
// itself read from a variable, here 0.
INSTANTIATE_TEST_SUITE_P(
    Table, VariableValues,
    testing::Values(
        VariableCase{"intlimit 5,0,10", "mov %5,15:mov %6,%5:mov %5,-3", {{5, 0}, {6, 10}}},
        VariableCase{"intlimit 5,0,-1", "mov %5,-30", {{5, -30}}},
        VariableCase{"intlimit 5,0,10", "mov %5,3:add %5,100", {{5, 10}}},
        VariableCase{"intlimit 7,0,10\nintlimit 7,-1,-1", "mov %7,50", {{7, 50}}},
        // Every store into a numeric variable keeps its limits, whichever command makes it.
        VariableCase{"intlimit 5,0,10", "getwindowsize %5,%6", {{5, 10}, {6, 480}}},
        VariableCase{"intlimit 5,0,10", "len %5,\"abcdefghijklmnop\"", {{5, 10}}},
        VariableCase{"intlimit 5,0,10", "gettimer %5", {{5, 10}}},
        VariableCase{"intlimit 5,3,10", "getspmode %5,7", {{5, 3}}},
        // The text conversions store the number as it is; the next ordinary store clamps it.
        VariableCase{"intlimit 5,0,10", "atoi %5,\"50\"", {{5, 50}}},
        VariableCase{
            "intlimit 5,0,10\nintlimit 6,0,10", "split \"50,-7\",\",\",%5,%6", {{5, 50}, {6, -7}}},
        VariableCase{"intlimit 5,0,10", "atoi %5,\"50\":mov %6,%5:mov %7,1", {{5, 10}, {6, 50}}},
        VariableCase{"dim ?1[2][3]",
                     "mov ?1[2][3],9:mov ?1[0][1],4:mov %0,?1[2][3]+?1[0][1]:mov %1,?1[1][1]",
                     {{0, 13}, {1, 0}}},
        VariableCase{"dim ?1[2][3]",
                     "movl ?1[1],7,8,9,10:mov %0,?1[1][0]:mov %1,?1[1][3]:mov %2,?1[2][0]",
                     {{0, 7}, {1, 10}, {2, 0}}},
        VariableCase{"dim ?%3", "mov ?0,5:mov %0,?0", {{0, 5}}},
        VariableCase{"dim ?2[1+1]", "mov %3,2:mov ?2[%3],6:mov %0,?2[ 2 ]", {{0, 6}}}));

struct ErrorCase {
  const char* define;
  const char* body;
  const char* message;
};

class VariableError : public testing::TestWithParam<ErrorCase> {};

// The caption is the same for the whole table, so an error with the syntax caption needs a test of
// its own, like the movl one below.
TEST_P(VariableError, Reports) {
  const ScriptRun run = RunScript(GameScript(GetParam().define, GetParam().body));
  ASSERT_TRUE(run.error) << GetParam().body;
  EXPECT_EQ(run.ErrorCaption(), "エラー");
  EXPECT_EQ(run.ErrorMessage(), GetParam().message);
}

// Dimensions are counted from 1 in the messages, while indexes start at 0. Too few indexes and an
// array that was not declared give the same message. The 99999 case asks for 100000 x 100000
// elements, more than 32 bits can count.
INSTANTIATE_TEST_SUITE_P(
    Table, VariableError,
    testing::Values(
        ErrorCase{"dim ?1[2][3]", "mov %0,?1[3][0]",
                  "配列の添字が宣言された範囲を超えています（第1次元 最大値2 指定値3）"},
        ErrorCase{"dim ?1[2][3]", "mov %0,?1[0][4]",
                  "配列の添字が宣言された範囲を超えています（第2次元 最大値3 指定値4）"},
        ErrorCase{"dim ?1[2][3]", "mov %0,?1[1]", "配列の添字指定が間違っています。"},
        ErrorCase{"", "mov %0,?4[1]", "配列の添字指定が間違っています。"},
        ErrorCase{"dim ?1[2]", "mov %0,?1[1", "配列変数指定が間違っています。"},
        ErrorCase{"dim ?1[2]", "mov %0,?1[-1]", "配列の添字が負の値です（第1次元 指定値-1）"},
        ErrorCase{"dim ?1[2]\ndim ?1[3]", "", "配列変数の二重宣言です。"},
        ErrorCase{"dim %1", "", "Dim文の第一引数は~数字です。"},
        ErrorCase{"dim ?1[2][3]", "movl %1,1", "movlの第一引数は?数字です。"},
        ErrorCase{"dim ?1[99999][99999]", "", "配列変数が大きすぎます。"},
        ErrorCase{"intlimit 4096,0,1", "", "変数番号4096は範囲外です（0～4095）。"}));

// Row 1 has indexes 0 to 3 and so needs four values; after the third, movl looks for another
// comma.
TEST(Variables, MovlWithTooFewValuesIsASyntaxError) {
  const ScriptRun run = RunScript(GameScript("dim ?1[2][3]", "movl ?1[1],7,8,9"));
  EXPECT_EQ(run.ErrorCaption(), "構文エラー");
  EXPECT_EQ(run.ErrorMessage(), "コンマが必要なところにコンマが有りません。");
}

TEST(Variables, A4097thDeclarationIsRejected) {
  std::string define;
  // Runs up to and including 4096, which makes 4097 declarations. The last is turned down for the
  // count, not for its number.
  for (int i = 0; i <= 4096; ++i) define += "dim ?" + std::to_string(i) + "\n";
  const ScriptRun run = RunScript(GameScript(define, ""));
  EXPECT_EQ(run.ErrorMessage(), "配列変数の宣言が多すぎます（4096個まで）。");
}

TEST(Variables, SoftResetClearsLocalsOnlyAndGameStartReloadsGlobals) {
  ScratchDir dir;
  ScriptRun run = RunScriptIn(
      dir, GameScript("globalon", "mov %199,1:mov %200,2:mov $200,\"全体\":mov $199,\"x\""));
  ASSERT_EQ(run.exitStatus, 0);
  Engine& engine = run.engine();
  // Variables below 200 are cleared and those from 200 up are kept, so the file written next holds
  // what the script stored.
  RestartFromStart(engine);
  EXPECT_EQ(run.Num(199), 0);
  EXPECT_EQ(run.Str(199), "");
  EXPECT_EQ(run.Num(200), 2);
  WritePersistentFiles(engine);
  const std::string file = dir.Read("gloval.sav");
  EXPECT_EQ(file.size(), 3896u * 5 + 4);  // 3896 entries of i32 + NUL, one text of 4 bytes
  // Entry 200 comes first: the number 2 as four little-endian bytes, then its text in Shift-JIS.
  // The explicit length keeps the zero bytes of the literal.
  EXPECT_EQ(file.substr(0, 8), std::string("\x02\0\0\0\x91\x53\x91\xcc\0", 9).substr(0, 8));

  // A new game lifetime reads the globals back; the locals start empty.
  dir.Write("0.txt", GameScript("", "end"));
  ScriptRun second;
  second.test = std::make_unique<TestEngine>();
  // Set before the run to show that the start of a game clears locals, not merely that a new
  // engine has zeros.
  second.engine().script.numVars[199] = 5;
  RunGame(second);
  EXPECT_EQ(second.Num(199), 0);
  EXPECT_EQ(second.Num(200), 2);
  EXPECT_EQ(second.Str(200), "全体");
  EXPECT_EQ(second.Num(4095), 0);
}

TEST(Variables, GlobalFileRoundTripsAndShortFilesGiveZeros) {
  TestEngine t;
  Engine& engine = *t.engine;
  engine.script.numVars[300] = -7;
  engine.script.strVars[4095] = "end";
  const std::string content = GlobalVariablesFile(engine);
  // Cleared so that the values checked below can only come from the file content.
  engine.script.numVars[300] = 0;
  engine.script.strVars[4095].clear();
  ReadGlobalVariablesFile(engine, content);
  EXPECT_EQ(engine.script.numVars[300], -7);
  EXPECT_EQ(engine.script.strVars[4095], "end");
  // Two bytes are less than one number. The missing ones count as zero, so %200 becomes 5, and
  // entries past the end are reset instead of keeping -7 and "end".
  ReadGlobalVariablesFile(engine, std::string("\x05\0", 2));
  EXPECT_EQ(engine.script.numVars[200], 5);
  EXPECT_EQ(engine.script.numVars[300], 0);
  EXPECT_EQ(engine.script.strVars[4095], "");
}

}  // namespace
