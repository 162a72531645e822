// Commands that reach outside the script: files, INI files, the registry stand-in, programs
// and message boxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "platform/input_script.h"
#include "platform/process.h"
#include "script/ini_file.h"
#include "support/script_runner.h"

namespace {

// Runs scripts in a test engine and compares the variables, files, message boxes and exit status
// they leave behind; INI lookup and command line splitting are also tested directly. A test that
// needs a policy, a time limit or player input makes the TestEngine itself, sets it up and then
// calls RunGame, because the script runs to its end inside that call. Two tests point
// XDG_CONFIG_HOME, which the whole process shares, at their scratch folder and must put it back.
// The last test starts the program as a separate process to cover its command line options.
TEST(IniFile, FollowsTheProfileReaderRules) {
  const std::string ini =
      "; comment\n[Other]\nkey=wrong\n[ Game ]\r\n  Key  =  value with spaces  \r\n"
      "quoted=\"  kept  \"\nempty=\nkey=second\n[game]\nlater=no\n";
  // Section and key match without regard to case or outer blanks, and the first of two equal keys
  // wins, so key=second is passed over.
  EXPECT_EQ(IniValue(ini, "GAME", "key"), "value with spaces");
  // The quotes are taken off, but the blanks they enclose stay.
  EXPECT_EQ(IniValue(ini, "game", "QUOTED"), "  kept  ");
  // A key with nothing after the equals sign gives an empty string, which differs from the nullopt
  // of a missing key.
  EXPECT_EQ(IniValue(ini, "game", "empty"), "");
  EXPECT_EQ(IniValue(ini, "game", "later"), std::nullopt);  // only the first such section
  EXPECT_EQ(IniValue(ini, "game", "missing"), std::nullopt);
  EXPECT_EQ(IniValue(ini, "nosuch", "key"), std::nullopt);
  // A long value is cut to 255 characters, not refused.
  EXPECT_EQ(IniValue("[s]\nk=" + std::string(300, 'x'), "s", "k")->size(), 255u);
}

TEST(CommandLine, SplitsTheWindowsWay) {
  using Args = std::vector<std::string>;
  // Two blanks in a row make no empty argument, and quotes inside a word only protect the blank:
  // d"e f"g becomes the single argument de fg.
  EXPECT_EQ(SplitCommandLine("prog  a \"b c\" d\"e f\"g"), (Args{"prog", "a", "b c", "de fg"}));
  // In this raw string backslashes stand as typed. Before a quote, one backslash makes the quote
  // literal and a pair becomes one backslash, so "c\\" ends as c\. Away from a quote both stay, as
  // in a\\b, and "" is an argument of its own.
  EXPECT_EQ(SplitCommandLine(R"(x \"q\" a\\b "c\\" "")"),
            (Args{"x", "\"q\"", "a\\\\b", "c\\", ""}));
  EXPECT_EQ(SplitCommandLine("  "), Args{});
}

TEST(SystemCommands, FilesAndIni) {
  ScratchDir dir;
  // The script asks for this file in lower case, once with a backslash and once with a slash, and
  // for the key as MODE.
  dir.Write("data/Settings.ini", Utf8ToSjis("[画面]\nmode = 窓\n"));
  // The length is given because a plain literal would end at the NUL: 5 + 1 + 6 = 12 bytes.
  dir.Write("note.txt", std::string("first\0second", 12));
  const ScriptRun run = RunScriptIn(
      dir, GameScript("",
                      "getini $0,\"data\\settings.ini\",\"画面\",\"MODE\"\n"
                      "getini $1,\"data/settings.ini\",\"画面\",\"none\"\n"
                      "getini $2,\"missing.ini\",\"a\",\"b\"\n"
                      "fileexist %0,\"NOTE.TXT\":fileexist %1,\"nothing.txt\"\n"
                      "readfile $3,\"note.txt\":mov $4,\"kept\":readfile $4,\"nothing.txt\"\n"
                      "filecreate \"made.txt\":fileexist %2,\"made.txt\"\n"
                      "fileremove \"note.txt\":fileremove \"never.txt\":fileexist %3,\"note.txt\"\n"
                      "labelexist %4,*START:labelexist %5,\"*nowhere\""));
  ASSERT_EQ(run.exitStatus, 0) << (run.error ? run.error->text : "");
  EXPECT_EQ(run.Str(0), "窓");
  // A missing key and a missing INI file both give an empty string, and the script runs on.
  EXPECT_EQ(run.Str(1), "");
  EXPECT_EQ(run.Str(2), "");
  EXPECT_EQ(run.Num(0), 1);
  EXPECT_EQ(run.Num(1), 0);
  // The text ends at the NUL byte, so the second half of the file is not seen.
  EXPECT_EQ(run.Str(3), "first");
  // A file that cannot be read leaves the target variable as it was.
  EXPECT_EQ(run.Str(4), "kept");
  EXPECT_EQ(run.Num(2), 1);
  EXPECT_EQ(dir.Read("made.txt"), "");
  EXPECT_EQ(run.Num(3), 0);
  EXPECT_EQ(run.Num(4), 1);
  EXPECT_EQ(run.Num(5), 0);
}

TEST(SystemCommands, RegistryStandInReadsTheConfigurationFile) {
  ScratchDir dir;
  // The section is the registry key path and the entry is the value name. The text is written as
  // UTF-8, unlike the INI file above that a script reads by name.
  dir.Write("config/vesk/registry.ini", "[Software\\Maker\\Game]\nInstallPath=C:\\ゲーム\n");
  const char* previous = std::getenv("XDG_CONFIG_HOME");
  // Copied before setenv, which may make the pointer from getenv invalid; afterwards previous is
  // just tested for null.
  const std::string saved = previous ? previous : "";
  setenv("XDG_CONFIG_HOME", (dir.Path() + "/config").c_str(), 1);
  const ScriptRun run =
      RunScriptIn(dir, GameScript("",
                                  "getreg $0,\"Software\\Maker\\Game\",\"installpath\"\n"
                                  "getreg $1,\"Software\\Other\",\"InstallPath\""));
  // Put back before the ASSERT below, which would leave the function on failure and let later
  // tests see the scratch folder. A variable that was unset is unset again, not made empty.
  if (previous)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
  ASSERT_EQ(run.exitStatus, 0) << (run.error ? run.error->text : "");
  EXPECT_EQ(run.Str(0), "C:\\ゲーム");
  EXPECT_EQ(run.Str(1), "");
}

TEST(SystemCommands, MessageBoxesAndCaption) {
  ScratchDir dir;
  dir.Write("0.txt",
            Utf8ToSjis(GameScript("",
                                  "caption \"題名\"\nmesbox \"本文\",\"見出し\"\n"
                                  "yesnobox %0,\"続けますか\",\"確認\"\nyesnobox %1,\"q\",\"c\"\n"
                                  "okcancelbox %2,\"q\",\"c\"")));
  ScriptRun run;
  run.test = std::make_unique<TestEngine>();
  // The answers are used up in the order of the boxes: ok for mesbox, no gives %0 = 0, yes gives
  // %1 = 1, and cancel gives %2 = 0.
  run.test->platform.SetInput(
      InputFeeder(ParseInputScript("answer ok\nanswer no\nanswer yes\nanswer cancel\n")));
  RunGame(run);
  ASSERT_EQ(run.exitStatus, 0) << (run.error ? run.error->text : "");
  EXPECT_EQ(run.test->platform.Title(), "題名");
  const auto& boxes = run.test->platform.ShownBoxes();
  // Stops the test on a wrong count, since the next lines index into the list.
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].caption, "見出し");
  EXPECT_EQ(boxes[0].text, "本文");
  EXPECT_EQ(run.Num(0), 0);
  EXPECT_EQ(run.Num(1), 1);
  EXPECT_EQ(run.Num(2), 0);
}

// The caption is part of the rule: fileexist and labelexist report a plain error, the others a
// syntax error. A bare number as target is turned down like a variable of the wrong type.
TEST(SystemCommands, WrongTargets) {
  struct Case {
    const char* body;
    const char* caption;
    const char* message;
  };
  for (const Case& c :
       {Case{"fileexist $0,\"a\"", "エラー", "fileexistの第一引数は数字変数です。"},
        Case{"labelexist 0,*a", "エラー", "labelexistの第一引数は数字変数です。"},
        Case{"readfile %0,\"a\"", "構文エラー", "readfileの第一引数は文字変数です。"},
        Case{"getini %0,\"a\",\"b\",\"c\"", "構文エラー", "getiniの第一引数は文字変数です。"},
        Case{"getreg %0,\"a\",\"b\"", "構文エラー", "getregの第一引数は文字変数です。"},
        Case{"yesnobox $0,\"a\",\"b\"", "構文エラー", "yesnoboxの引数は数字変数です。"},
        Case{"okcancelbox 1,\"a\",\"b\"", "構文エラー", "okcancelboxの引数は数字変数です。"}}) {
    const ScriptRun run = RunScript(GameScript("", c.body));
    EXPECT_EQ(run.ErrorCaption(), c.caption) << c.body;
    EXPECT_EQ(run.ErrorMessage(), c.message) << c.body;
  }
}

TEST(SystemCommands, WinexecWaitsForTheProgramToPostContinue) {
  ScratchDir dir;
  const std::string notify = std::string(VESK_TOOLS_DIR) + "/vesk-notify/vesk-notify";
  dir.Write("0.txt", GameScript("", "mov %0,1\nwinexec \"" + notify +
                                        " 1034\",1\nmov %1,2\n"
                                        "winexec \"no-such-program-vesk\",1\nmov %2,3"));
  ScriptRun run;
  run.test = std::make_unique<TestEngine>();
  // Has to be set before RunGame, which plays the whole script.
  run.engine().kernel.programs = ProgramPolicy::Allow;
  RunGame(run);
  ASSERT_EQ(run.exitStatus, 0) << (run.error ? run.error->text : "");
  EXPECT_EQ(run.Num(1), 2);
  EXPECT_EQ(run.Num(2), 3);  // a program that cannot start is not waited for
}

TEST(SystemCommands, WinexecCloseMessageEndsTheEngine) {
  ScratchDir dir;
  const std::string notify = std::string(VESK_TOOLS_DIR) + "/vesk-notify/vesk-notify";
  dir.Write("0.txt", GameScript("", "winexec \"" + notify + " 1044\",1\nmov %1,2"));
  ScriptRun run;
  run.test = std::make_unique<TestEngine>();
  run.engine().kernel.programs = ProgramPolicy::Allow;
  RunGame(run);
  EXPECT_EQ(run.exitStatus, 0);
  // The mov after winexec would have made this 2, so 0 shows that the script did not go on.
  EXPECT_EQ(run.Num(1), 0);
}

// A game whose script starts `touch made` (waiting for it when `wait` is 1) and then notes
// whether the file is there.
ScriptRun RunTouch(const ScratchDir& dir, ProgramPolicy policy, int wait) {
  dir.Write("0.txt", GameScript("", "winexec \"touch made\"," + std::to_string(wait) +
                                        "\nfileexist %0,\"made\""));
  ScriptRun run;
  run.test = std::make_unique<TestEngine>();
  run.engine().kernel.programs = policy;
  run.engine().kernel.timeoutMs = 5000;  // the program ends at once; a wait past it is a fault
  RunGame(run);
  return run;
}

// The file check comes right after winexec, so it finds the file dependably only if winexec has
// waited. Unlike vesk-notify, touch sends the engine nothing; its end alone lets the script go on.
TEST(SystemCommands, WinexecWithWaitOneWaitsForTheProgramToEnd) {
  ScratchDir dir;
  const ScriptRun run = RunTouch(dir, ProgramPolicy::Allow, 1);
  ASSERT_EQ(run.exitStatus, 0) << (run.error ? run.error->text : "");
  EXPECT_EQ(run.Num(0), 1);
}

TEST(SystemCommands, ARefusedProgramIsNotStartedAndTheGameGoesOn) {
  ScratchDir dir;
  const ScriptRun run = RunTouch(dir, ProgramPolicy::Refuse, 1);
  ASSERT_EQ(run.exitStatus, 0) << (run.error ? run.error->text : "");
  EXPECT_EQ(run.Num(0), 0);
  EXPECT_FALSE(dir.Exists("made"));
  // Replaces the script in the same folder. This second run keeps the policy TestEngine starts
  // with, and shell must neither show a box nor end the game with an error.
  dir.Write("0.txt", GameScript("", "shell \"made.txt\""));
  ScriptRun shell;
  shell.test = std::make_unique<TestEngine>();
  RunGame(shell);
  EXPECT_EQ(shell.exitStatus, 0);
  EXPECT_TRUE(shell.test->platform.ShownBoxes().empty());
}

// With a window the player is asked once per game and program; the answer is kept in the
// configuration folder, also for the next run.
TEST(SystemCommands, ThePlayerIsAskedOncePerProgram) {
  ScratchDir dir;
  const std::string config = dir.Path() + "/config";
  const char* previous = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = previous ? previous : "";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  // Makes a new engine for each call, so an answer known in the second call can only have come
  // from the configuration folder. Returns the program names that were asked about, in order.
  const auto run = [&](const std::string& body, const std::string& answers) {
    dir.Write("0.txt", GameScript("", body));
    ScriptRun played;
    played.test = std::make_unique<TestEngine>();
    played.engine().kernel.programs = ProgramPolicy::Ask;
    played.test->platform.SetInput(InputFeeder(ParseInputScript(answers)));
    RunGame(played);
    EXPECT_EQ(played.exitStatus, 0) << (played.error ? played.error->text : "");
    std::vector<std::string> asked;
    for (const auto& box : played.test->platform.ShownBoxes()) {
      EXPECT_EQ(box.caption, "プログラムの起動");
      // Takes the text between the first and the last blank line. For "A\n\ntouch\n\nB" these are
      // found at 1 and 8, so 8 - 1 - 2 = 5 characters from position 3 give touch.
      asked.push_back(box.text.substr(box.text.find("\n\n") + 2,
                                      box.text.rfind("\n\n") - box.text.find("\n\n") - 2));
    }
    return asked;
  };
  // Three programs are started but two boxes appear: the yes for touch covers its second start
  // with another argument, so the answer belongs to the program and not to the command line.
  EXPECT_EQ(run("winexec \"touch a\",1\nwinexec \"touch b\",1\nwinexec \"mkdir c\",1",
                "answer yes\nanswer no\n"),
            (std::vector<std::string>{"touch", "mkdir"}));
  EXPECT_TRUE(dir.Exists("a"));
  EXPECT_TRUE(dir.Exists("b"));
  EXPECT_FALSE(dir.Exists("c"));
  // No answers are supplied, as no box may appear: the kept no still stops mkdir and the kept yes
  // still lets touch run.
  EXPECT_TRUE(run("winexec \"mkdir d\",1\nwinexec \"touch e\",1", "").empty());
  EXPECT_FALSE(dir.Exists("d"));
  EXPECT_TRUE(dir.Exists("e"));
  if (previous)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

TEST(SystemCommands, HeadlessProgramsNeedAllowPrograms) {
  ScratchDir game;
  game.Write("0.txt", GameScript("", "winexec \"touch made\",1"));
  // The refused run comes first, because the allowed one leaves the file behind in the same
  // folder.
  const ProgramRun refused = RunVesk({"--headless", game.Path()});
  EXPECT_EQ(refused.status, 0) << refused.err;
  EXPECT_NE(refused.err.find("winexec: the program touch is not started"), std::string::npos)
      << refused.err;
  EXPECT_FALSE(game.Exists("made"));
  const ProgramRun allowed = RunVesk({"--headless", "--allow-programs", game.Path()});
  EXPECT_EQ(allowed.status, 0) << allowed.err;
  EXPECT_TRUE(game.Exists("made"));
}

}  // namespace
