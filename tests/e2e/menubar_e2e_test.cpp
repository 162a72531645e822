// End-to-end: a headless game answers its text input and settings dialogs from scripted input.
#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "support/test_game.h"

namespace {

// Feeds scripted answers to a text input and a volume dialog, and checks the lines both print.
TEST(MenubarEndToEnd, DialogsPrintTheirLinesAndTakeScriptedAnswers) {
  ScratchDir game;
  game.Write("0.txt", Utf8ToSjis("*define\ngame\n*start\n"
                                 "inputstr $1,\"名前\",10,1\n"
                                 "menu_dwavvol\n"
                                 "if $1 == \"花子\" end\n"
                                 "nosuchcommand\n"));
  // The half-width Hanako is refused with a message box, which "answer ok" closes before the
  // full-width name is typed.
  game.Write("play.input", "type Hanako\nanswer ok\ntype 花子\nslider voice 40\nslider bgm 20\n");
  const ProgramRun run =
      RunVesk({"--headless", "--input", game.Path() + "/play.input", game.Path()});
  // The script reaches end only if $1 holds the second answer; otherwise it runs on into
  // nosuchcommand.
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("textinput: 文字列入力 | Hanako"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("messagebox: 文字列入力 | 全て全角文字で入力してください。"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("dialog: volume"), std::string::npos) << run.out;
}

}  // namespace
