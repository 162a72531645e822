// End-to-end: how the vesk program stops (signals, busy scripts, the real-time limit) and what
// it says when it cannot play (missing or unreadable folders and files, screenshot paths).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/encoding.h"
#include "support/test_game.h"

namespace {

// Sets a global variable, says it has started, then loops without ever waiting.
constexpr const char* kBusyLoop =
    "*define\nglobalon\ngame\n*start\nmov %250,7\nfilecreate \"started\"\n*l\ngoto *l\n";

// Waits (real time, at most ten seconds) until the busy game has begun.
void WaitUntilStarted(const ScratchDir& game) {
  // Running out of tries is silent: after 1000 naps of 10 ms the caller carries on, and a game
  // that never started shows up only in the caller's own checks.
  for (int i = 0; i < 1000 && !game.Exists("started"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

TEST(ShellEndToEnd, StopSignalEndsABusyGameAsAConfirmedCloseDoes) {
  for (int signal : {SIGTERM, SIGINT}) {
    ScratchDir game;
    game.Write("0.txt", kBusyLoop);
    const StartedVesk started = StartVesk({"--headless", game.Path()});
    // A pid of 0 or below would make kill() address a whole process group instead of the game.
    ASSERT_GT(started.pid, 0);
    WaitUntilStarted(game);
    kill(started.pid, signal);
    const ProgramRun run = FinishVesk(started);
    EXPECT_EQ(run.status, 0) << "signal " << signal << ": " << run.err;
    EXPECT_TRUE(game.Exists("gloval.sav")) << "signal " << signal;
    EXPECT_EQ(run.out.find("messagebox:"), std::string::npos) << "asked: " << run.out;
  }
}

// The start-up waits take the virtual clock past 500 ms; a busy loop never moves it again, so
// only real time can end this run.
TEST(ShellEndToEnd, TimeoutBoundsRealTimeOfAScriptThatNeverWaits) {
  ScratchDir game;
  game.Write("0.txt", kBusyLoop);
  const ProgramRun run = RunVesk({"--headless", "--timeout", "1500", game.Path()});
  EXPECT_EQ(run.status, 124) << run.err;
  EXPECT_TRUE(game.Exists("gloval.sav"));
}

// The script takes two passes: the first finds no "again" file, creates it and resets; the second
// finds it and runs on to end. The file's existence afterwards therefore proves that the start-up
// ran twice. The same text converted by Utf8ToSjis is the counter-case, where no warning may
// appear.
TEST(ShellEndToEnd, AScriptSavedAsUtf8IsNamedWithItsFixOnce) {
  // A full reset runs the start-up again; the warning is not repeated.
  const std::string script =
      "*define\ngame\n*start\nmov $1,\"こんにちは\"\nfileexist %1,\"again\"\n"
      "if %1==0 filecreate \"again\" : definereset\nend\n";
  for (const bool utf8 : {true, false}) {
    ScratchDir game;
    game.Write("0.txt", utf8 ? script : Utf8ToSjis(script));
    const ProgramRun run = RunVesk({"--headless", game.Path()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(game.Exists("again"));
    const size_t said = run.err.find("iconv -f UTF-8 -t CP932");
    EXPECT_EQ(said != std::string::npos, utf8) << run.err;
    // If the hint was found, the search resumes one character into it, so only a second mention
    // counts. If it was not, said is npos and said + 1 wraps to 0, so the whole of stderr is
    // searched.
    EXPECT_EQ(run.err.find("iconv", said + 1), std::string::npos) << "said once: " << run.err;
    EXPECT_EQ(run.out.find("messagebox: Vesk | The script is saved as UTF-8") != std::string::npos,
              utf8)
        << run.out;
  }
}

TEST(ShellEndToEnd, FileInsideAGameFolderPlaysThatFolder) {
  ScratchDir game;
  game.Write("0.txt", "*define\ngame\n*start\nmesbox \"played\",\"t\"\nend\n");
  // An empty archive is enough, because only its place beside 0.txt matters here.
  game.Write("arc.vpk", "");
  for (const char* file : {"0.txt", "arc.vpk"}) {
    const ProgramRun run = RunVesk({"--headless", game.Path() + "/" + file});
    EXPECT_EQ(run.status, 0) << file << ": " << run.err;
    EXPECT_NE(run.out.find("messagebox: t | played"), std::string::npos) << file << ": " << run.out;
  }
}

// One row of the table below. arrange is a plain function pointer, so its lambdas cannot capture
// and get the folder as their argument.
struct RefusalCase {
  const char* name;
  // Prepares the game folder; returns the arguments after --headless.
  std::vector<std::string> (*arrange)(const ScratchDir& game);
  int status;
  // Each text must occur somewhere in stderr, in no particular order.
  std::vector<const char*> said;         // on stderr
  std::vector<const char*> unsaid = {};  // not on stderr
};

const RefusalCase kRefusals[] = {
    {"MissingFolder",
     [](const ScratchDir& game) { return std::vector<std::string>{game.Path() + "/gone"}; },
     2,
     {"gone", "No such file or directory"}},
    {"ScriptIsUnreadable",
     [](const ScratchDir& game) {
       // A directory in the script's place cannot be read as a file even by root, so this case
       // needs no skip, unlike the permission test at the end.
       std::filesystem::create_directory(game.Path() + "/0.txt");
       return std::vector<std::string>{game.Path()};
     },
     1,
     {"ロードエラー", "0.txtを読み込めません", "Is a directory"}},
    {"PackedScriptIsUnreadable",
     [](const ScratchDir& game) {
       std::filesystem::create_directory(game.Path() + "/vesktext.dat");
       return std::vector<std::string>{game.Path()};
     },
     1,
     {"vesktext.datを読み込めません", "Is a directory"}},
    {"ScriptRunsOffItsEnd",
     [](const ScratchDir& game) {
       game.Write("0.txt", "*define\ngame\n*start\nmov %0,1\n");
       return std::vector<std::string>{game.Path()};
     },
     1,
     {"ファイルの終端に達しました。", "\n0.txt line:4\n"}},
    {"ScreenshotFolderIsMissing",
     [](const ScratchDir& game) {
       game.Write("0.txt", "*define\ngame\n*start\nend\n");
       return std::vector<std::string>{"--screenshot", game.Path() + "/no/shot.png", game.Path()};
     },
     2,
     {"cannot write the screenshot", "no/shot.png", "No such file or directory"}},
    {"InputLineIsMalformed",
     [](const ScratchDir& game) {
       game.Write("0.txt", "*define\ngame\n*start\nend\n");
       // The valid first line shows that input lines are counted from 1 and that the bad one is
       // quoted in full.
       game.Write("play.input", "click 1 2\nclik 3 4\n");
       return std::vector<std::string>{"--input", game.Path() + "/play.input", game.Path()};
     },
     2,
     {"input line 2: unknown event: clik 3 4"},
     {"Usage:"}},
    {"TimeoutEndsTheRun",
     [](const ScratchDir& game) {
       // The wait is 2000 times the limit, so the script cannot finish first.
       game.Write("0.txt", "*define\ngame\n*start\nwait 100000\nend\n");
       return std::vector<std::string>{"--timeout", "50", game.Path()};
     },
     124,
     {"timed out after 50 ms"}},
};

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, SaysWhatAndWhy) {
  const RefusalCase& c = GetParam();
  ScratchDir game;
  std::vector<std::string> args = {"--headless"};
  // The range-for keeps the returned temporary vector alive for the whole loop, so its strings can
  // be moved out.
  for (std::string& arg : c.arrange(game)) args.push_back(std::move(arg));
  const ProgramRun run = RunVesk(args);
  EXPECT_EQ(run.status, c.status) << run.err;
  for (const char* text : c.said) EXPECT_NE(run.err.find(text), std::string::npos) << run.err;
  for (const char* text : c.unsaid) EXPECT_EQ(run.err.find(text), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("099.txt"), std::string::npos) << run.err;
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RefusalTest, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The operating system's reason for a file the user may not read (root reads everything).
TEST(ShellEndToEnd, ScriptOrArchiveWithoutReadPermissionGivesTheReason) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  for (const char* locked : {"0.txt", "arc.vpk"}) {
    ScratchDir game;
    game.Write("0.txt", "*define\nvpk\ngame\n*start\nbg \"a.bmp\",1\nend\n");
    game.Write("arc.vpk", std::string(16, '\0'));
    // Each pass has a fresh folder, so exactly one of the two files is locked. The mode is cleared
    // only after both are written.
    chmod((game.Path() + "/" + locked).c_str(), 0);
    const ProgramRun run = RunVesk({"--headless", game.Path()});
    EXPECT_EQ(run.status, 1) << locked;
    // The file name directly before the reason ties the error to the locked file.
    EXPECT_NE(run.err.find(std::string(locked) + "を読み込めません: Permission denied"),
              std::string::npos)
        << run.err;
  }
}

}  // namespace
