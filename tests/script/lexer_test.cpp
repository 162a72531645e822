// Operand readers: terms, indirection, aliases, literals and their limits, string operands,
// labels and colours.
#include "script/lexer.h"

#include <gtest/gtest.h>

#include "script/name_log.h"
#include "support/script_runner.h"

namespace {

// The closing `end` keeps a body from running off the end of the script, which is an error of its
// own. The line feed before it also ends the last line of the body, which the unclosed string row
// depends on.
std::string Program(const std::string& define, const std::string& body) {
  return "*define\n" + define + "\ngame\n*start\n" + body + "\nend\n";
}

// `%%1` reads %1, gets 7, and then reads %7, which holds 99. `%hp` is %12, so `%hp+BIG` is 5+7=12.
// Alias and command names match in any case.
TEST(Lexer, IndirectionAndAliasesAfterPercent) {
  const ScriptRun run = RunScript(Program("numalias hp,12\nNUMALIAS Big,7",
                                          "mov %1,7:mov %7,99:mov %0,%%1\n"
                                          "mov %hp,5:mov %2,%hp+BIG\nMOV %3,-5"));
  // The streamed text is evaluated only when the assertion fails, so the error is dereferenced
  // only when there is one. The same pattern is used in the tests below.
  ASSERT_FALSE(run.error) << run.error->text;
  EXPECT_EQ(run.Num(0), 99);
  EXPECT_EQ(run.Num(12), 5);
  EXPECT_EQ(run.Num(2), 12);
  EXPECT_EQ(run.Num(3), -5);
}

// Checks both sides of each limit: 18 digits are accepted and 19 refused, 510 bytes of string are
// accepted and 511 refused. The message must quote the whole literal, including the character that
// went over.
TEST(Lexer, LiteralLengths) {
  const std::string digits18(18, '1');
  EXPECT_FALSE(RunScript(Program("", "mov %0," + digits18)).error);
  const ScriptRun tooLong = RunScript(Program("", "mov %0," + digits18 + "2"));
  EXPECT_EQ(tooLong.ErrorCaption(), "構文エラー");
  EXPECT_EQ(tooLong.ErrorMessage(), "数字が長すぎます。:" + digits18 + "2");

  const std::string text510(510, 'a');
  const ScriptRun fits = RunScript(Program("", "mov $0,\"" + text510 + "\""));
  ASSERT_FALSE(fits.error) << fits.error->text;
  EXPECT_EQ(fits.Str(0), text510);
  const ScriptRun over = RunScript(Program("", "mov $0,\"" + text510 + "b\""));
  EXPECT_EQ(over.ErrorCaption(), "構文エラー");
  EXPECT_EQ(over.ErrorMessage(), "文字列が長すぎます。:" + text510 + "b");
}

// Literals of up to nine digits and longer ones are read by different paths; both end at the
// same places and give C atoi values clamped to 32 bits.
TEST(Lexer, LiteralValuesAroundNineDigits) {
  struct Case {
    std::string operand;
    int32_t value;
  };
  // Clamping is applied to the digits before the sign, so -9999999999 gives -2147483647 and not
  // the smallest 32-bit value. Sums are not clamped: 2147483647+1 wraps to the smallest value.
  const Case cases[] = {
      {"999999999", 999999999},
      {"1234567890", 1234567890},
      {"0000000001", 1},
      {"9999999999", INT32_MAX},
      {"-9999999999", -INT32_MAX},
      {"-123456789", -123456789},
      {"12  +3", 15},
      {"1234567890 - 1", 1234567889},
      {"7 mod 4", 3},
      {"%1", 5},
      {"% 1 *2", 10},
      {"2147483647+1", INT32_MIN},
  };
  for (const Case& c : cases) {
    // %1 is set to 5 first for the operands that read it. The blanks and the `add` after the
    // operand check where reading stopped: %2 becomes 1 only if the cursor was left at the end of
    // the operand.
    const ScriptRun run = RunScript(Program("", "mov %1,5\nmov %0," + c.operand + "  :add %2 ,1"));
    ASSERT_FALSE(run.error) << c.operand << ": " << run.error->text;
    EXPECT_EQ(run.Num(0), c.value) << c.operand;
    EXPECT_EQ(run.Num(2), 1) << c.operand;
  }
}

// A colon or comma inside quotes belongs to the string. %0 shows that the blanks after the closing
// quote are skipped and the next statement is found.
TEST(Lexer, StringOperands) {
  const ScriptRun run =
      RunScript(Program("stralias greet,\"こんにちは\"",
                        "mov $1,\"日本語\":mov $0,$1:mov $2,GREET:mov $3,\"a:b,c\"  :mov %0,1"));
  ASSERT_FALSE(run.error) << run.error->text;
  EXPECT_EQ(run.Str(0), "日本語");
  EXPECT_EQ(run.Str(2), "こんにちは");
  EXPECT_EQ(run.Str(3), "a:b,c");
  EXPECT_EQ(run.Num(0), 1);
}

// A condition picks the first string if the name is in the log and the second if not. `*Seen` was
// passed with `labellog` on, so `[*seen]` gives yes; `*other` was not reached, and the picture was
// not logged during the run.
TEST(Lexer, LogConditionalsIgnoreCaseAndSlashes) {
  ScratchDir dir;
  ScriptRun run = RunScriptIn(dir, Program("labellog",
                                           "*Seen\nmov $0,(\"cg/a.bmp\")\"seen\" \"new\"\n"
                                           "mov $1,[*seen]\"yes\"\"no\"\n"
                                           "mov $2,[*other]\"yes\"\"no\""));
  ASSERT_FALSE(run.error) << run.error->text;
  EXPECT_EQ(run.Str(0), "new");
  EXPECT_EQ(run.Str(1), "yes");
  EXPECT_EQ(run.Str(2), "no");
  // The name is added to the log by hand with other case and a backslash, then looked up with a
  // slash, which works only if both calls bring names to the same form.
  AddToLog(run.engine().script.fileLog, "CG\\A.BMP");
  EXPECT_TRUE(LogContains(run.engine().script.fileLog, "cg/a.bmp"));
}

// The string must include the asterisk. In the second script the label `*ending` exists, yet
// `ending` without the asterisk is refused instead of being completed.
TEST(Lexer, LabelFromStringVariable) {
  const ScriptRun jumps =
      RunScript(Program("", "mov $0,\"*ending\":goto $0\nmov %0,1\n*ending\nmov %1,2"));
  ASSERT_FALSE(jumps.error) << jumps.error->text;
  EXPECT_EQ(jumps.Num(0), 0);
  EXPECT_EQ(jumps.Num(1), 2);
  const ScriptRun bad = RunScript(Program("", "mov $0,\"ending\":goto $0\n*ending"));
  EXPECT_EQ(bad.ErrorCaption(), "実行時エラー");
  EXPECT_EQ(
      bad.ErrorMessage(),
      "ラベル名を指定すべきところで文字列が代わりに指定されましたが、文字列の先頭が*ではありませ"
      "ん。");
}

struct ErrorCase {
  const char* statement;
  const char* caption;
  const char* message;
};

class LexerError : public testing::TestWithParam<ErrorCase> {};

TEST_P(LexerError, Reports) {
  const ScriptRun run = RunScript(Program("", GetParam().statement));
  ASSERT_TRUE(run.error) << GetParam().statement;
  EXPECT_EQ(run.ErrorCaption(), GetParam().caption) << GetParam().statement;
  EXPECT_EQ(run.ErrorMessage(), GetParam().message) << GetParam().statement;
}

// 4096 is one above the highest variable number and -1 one below the lowest. In the file condition
// the third string stands where the closing parenthesis must follow the name.
INSTANTIATE_TEST_SUITE_P(
    Table, LexerError,
    testing::Values(
        ErrorCase{"mov $0,\"open", "構文エラー", "文字列中に改行が有ります。"},
        ErrorCase{"mov %0 1", "構文エラー", "コンマが必要なところにコンマが有りません。"},
        ErrorCase{"mov %0,nothing", "構文エラー", "数字がくるべきところに数字がありません。"},
        ErrorCase{"mov $0,nothing", "構文エラー", "文字列が来るべきところに文字列がありません。"},
        ErrorCase{"goto start", "構文エラー",
                  "ラベル名が来るべきところにラベル名が来ませんでした。"},
        ErrorCase{"mov $0,(\"a\"\"b\"\"c\"", "エラー",
                  "ファイル文字列指定は(\"ファイル名\")という形式です。"},
        ErrorCase{"mov 5,1", "構文エラー", "movの第一引数は数字／文字変数／配列です。"},
        ErrorCase{"mov %4096,1", "エラー", "変数番号4096は範囲外です（0～4095）。"},
        ErrorCase{"mov %0,%-1", "エラー", "変数番号-1は範囲外です（0～4095）。"}));

// The limit is 254 characters without the asterisk, for a label and its use in `goto` alike. The
// second script is a command word of 255, refused for its length before it could be reported as
// unknown.
TEST(Lexer, TokenLengthLimit) {
  const ScriptRun ok =
      RunScript(Program("", "goto *" + std::string(254, 'a') + "\n*" + std::string(254, 'a')));
  EXPECT_FALSE(ok.error) << ok.error->text;
  const ScriptRun run = RunScript(Program("", std::string(255, 'a')));
  EXPECT_EQ(run.ErrorCaption(), "命令エラー");
  EXPECT_EQ(run.ErrorMessage(), "長すぎるトークンです:" + std::string(255, 'a'));
}

TEST(Lexer, ColoursAndDigitsInStrings) {
  TestEngine t;
  Engine& engine = *t.engine;
  EXPECT_EQ(ParseColour(engine, "75fe1b"), 0x75fe1bu);
  EXPECT_EQ(ParseColour(engine, "ABCDEF"), 0xabcdefu);
  try {
    ParseColour(engine, "75fe1 ");
    FAIL();
  } catch (const FatalError& error) {
    EXPECT_EQ(error.caption, "構文エラー");
    // The error text goes on after a blank line, so only the part before it is compared.
    EXPECT_EQ(error.text.substr(0, error.text.find("\n\n")),
              "カラー指定が間違っています。HTMLと同じ形式（例：#75fe1b）で指定してください。");
  }
  const char* text = "160,2;x";
  // The pointer is passed by reference and moved past the digits, so it must be left on the comma
  // for the caller to read.
  EXPECT_EQ(ReadDigits(engine, text), 160);
  EXPECT_EQ(*text, ',');
  const std::string long19(19, '9');
  const char* tooLong = long19.c_str();
  EXPECT_THROW(ReadDigits(engine, tooLong), FatalError);
}

// A term starting with `+` reads as 0 and uses up nothing, so the `+` is still there for the
// caller to take as an operator.
TEST(Lexer, PlusTermIsZeroAndLeavesThePlus) {
  TestEngine t;
  Engine& engine = *t.engine;
  engine.script.buffer = "+5";
  engine.script.cursor = 0;
  EXPECT_EQ(ReadVarIndex(engine), 0);
  EXPECT_EQ(engine.script.cursor, 0);
}

}  // namespace
