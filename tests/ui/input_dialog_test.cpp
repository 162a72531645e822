// The text-input commands: operands, what the dialog accepts and refuses, Escape, the sizes.
#include <gtest/gtest.h>

#include "support/script_runner.h"
#include "ui/input_dialog.h"
#include "ui_test_run.h"

namespace {

// Checks the text-input commands from the inside out: CheckInput's verdict on one entry,
// SizedInputDialog's conversion of the requested sizes, then whole scripts fed with scripted
// typing. A refused entry shows a message box and the dialog takes the next scripted one; an
// accepted entry goes into the script variable and the prompt buffer. Text is written here as
// UTF-8 and converted to Shift-JIS where CheckInput or the prompt buffer is involved, because the
// length limit counts Shift-JIS bytes.
TEST(InputDialogTest, CheckAcceptsAndRefusesAsTheLimitsSay) {
  struct Case {
    int maxLength;
    bool fullWidth;
    const char* text;  // UTF-8
    const char* refusal;
  };
  // A full-width character takes two bytes, so five of them just fit a limit of 10 and six make
  // 12. With -5 even 28 bytes pass. A limit of -1 asks for a number: digits with an optional
  // leading minus, where an empty entry and a lone minus also pass but a plus does not.
  const Case cases[] = {
      {10, false, "あいうえお", nullptr},
      {10, false, "あいうえおか", "文字列が長すぎます。"},
      {10, false, "", "文字列を入力してください。"},
      {-5, false, "とても長い長い長い文字列です", nullptr},
      {20, true, "ａｂｃ", nullptr},
      {20, true, "aあ", "全て全角文字で入力してください。"},
      {20, true, "あa", "全て全角文字で入力してください。"},
      {-1, false, "-12", nullptr},
      {-1, false, "", nullptr},
      {-1, false, "-", nullptr},
      {-1, false, "1-2", "数値を入力してください。"},
      {-1, false, "+3", "数値を入力してください。"},
  };
  for (const Case& c : cases) {
    InputRequest request;
    request.maxLength = c.maxLength;
    request.fullWidth = c.fullWidth;
    auto refusal = CheckInput(request, Utf8ToSjis(c.text));
    // A null refusal in the table means the entry is accepted; both sides turn that into an empty
    // string so that they can be compared.
    EXPECT_EQ(refusal ? refusal->text : "", c.refusal ? c.refusal : "") << c.text;
  }
}

TEST(InputDialogTest, SizesConvertFromPointsAtTheScreenResolution) {
  InputRequest request;
  request.dialogWidth = 300;
  request.dialogHeight = 80;
  request.fieldWidth = 200;
  request.fieldHeight = 20;
  // A point is 1/72 inch, so at 96 dots per inch 300 becomes 300 * 96 / 72 = 400, and 80 becomes
  // 106.67, rounded to 107. The 53 is not scaled: it comes off the converted width as it is.
  const TextEntrySize g = SizedInputDialog(request, 96, 53);
  EXPECT_EQ(g.width, 400);
  EXPECT_EQ(g.height, 107);
  EXPECT_EQ(g.fieldWidth, 267);
  EXPECT_EQ(g.fieldHeight, 27);
  EXPECT_EQ(g.buttonLeft, 400 - 53 - 28);
}

TEST(InputDialogTest, CommandsStoreTheAcceptedAnswer) {
  struct Case {
    const char* body;
    const char* input;
    const char* str;  // $1 afterwards, or null
    int num;          // %1 afterwards
  };
  // In the first case the empty entry and the 14-byte one both fail the limit of 10 before the
  // third is stored. In the second inputnum case 1-2 is refused, then the lone minus is accepted
  // and stored as 0.
  const Case cases[] = {
      // Refused entries are asked again; the accepted one is stored.
      {"inputstr $1,\"名前\",10,0", "type \ntype あいうえおかき\ntype 花子\n", "花子", 0},
      {"inputstr $1,\"名前\",20,1", "type Abc\ntype ＡＢＣ\n", "ＡＢＣ", 0},
      // Escape (no scripted answer) gives the default, even after refused entries.
      {"input $1,\"名前\",\"太郎\",4,0", "type 長い名前です\n", "太郎", 0},
      {"input $1,\"名前\",\"太郎\",10,0", "type 次郎\n", "次郎", 0},
      {"inputnum %1,\"数\"", "type -42\n", nullptr, -42},
      {"inputnum %1,\"数\",300,80,200,20", "type 1-2\ntype -\n", nullptr, 0},
      // A character Shift-JIS cannot hold is refused, not stored as something else.
      {"inputstr $1,\"名前\",20,0", "type 한국\ntype 山田\n", "山田", 0},
  };
  for (const Case& c : cases) {
    ScriptRun run = RunWithInput(GameScript("", c.body), c.input);
    ASSERT_FALSE(run.error) << c.body << ": " << run.ErrorMessage();
    if (c.str) {
      EXPECT_EQ(run.Str(1), c.str) << c.body;
    }
    // Checked for the string commands as well, where %1 has to stay 0.
    EXPECT_EQ(run.Num(1), c.num) << c.body;
  }
}

TEST(InputDialogTest, TheNumberIsStoredWithoutTheLimitsUntilTheNextStore) {
  // intlimit holds %1 to 0 to 10. The mov still picks up the raw 50, while %1 reads as 10 once the
  // script is over.
  ScriptRun run =
      RunWithInput(GameScript("intlimit 1,0,10", "inputnum %1,\"数\"\nmov %2,%1"), "type 50\n");
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Num(2), 50);
  EXPECT_EQ(run.Num(1), 10);
}

TEST(InputDialogTest, RefusalsShowTheirMessageBox) {
  ScriptRun run = RunWithInput(GameScript("", "inputnum %1,\"数\""), "type x\ntype 7\n");
  // Two entries but one box: x is refused with a message, 7 is accepted without one.
  ASSERT_EQ(run.test->platform.ShownBoxes().size(), 1u);
  EXPECT_EQ(run.test->platform.ShownBoxes()[0].caption, "数値入力");
  EXPECT_EQ(run.test->platform.ShownBoxes()[0].text, "数値を入力してください。");
  EXPECT_EQ(run.Num(1), 7);
}

TEST(InputDialogTest, TheResultReplacesThePromptBuffer) {
  // The buffer held the question while the dialog was up, so whatever reads it after the command
  // gets the answer instead.
  ScriptRun run = RunWithInput(GameScript("", "inputstr $1,\"問い\",10,0"), "type 答え\n");
  EXPECT_EQ(run.engine().ui.input.prompt, Utf8ToSjis("答え"));
}

TEST(InputDialogTest, BadOperandsAreErrors) {
  struct Case {
    const char* body;
    const char* message;
  };
  // The first three give a variable of the wrong kind. In the last a length of 0 is an error in
  // itself, unlike the negative lengths that CheckInput accepts.
  const Case cases[] = {
      {"inputstr %1,\"a\",10,0", "inputstrの第一引数は文字変数です。"},
      {"input %1,\"a\",\"b\",10,0", "inputの第一引数は文字変数です。"},
      {"inputnum $1,\"a\"", "inputnumの第一引数は数字変数です。"},
      {"inputstr $1,\"a\",0,0", "入力できる文字数が0です。1以上を指定してください。"},
  };
  for (const Case& c : cases) {
    ScriptRun run = RunScript(GameScript("", c.body));
    EXPECT_EQ(run.ErrorMessage(), c.message) << c.body;
  }
}

}  // namespace
