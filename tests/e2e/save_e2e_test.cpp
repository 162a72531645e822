// End-to-end: a game saves in one run of `vesk --headless` and loads in the next; saves killed
// halfway leave the old file or the new one, whole; a read-only game folder keeps its files in
// the user's data folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "kernel/game_id.h"
#include "platform/encoding.h"
#include "save/field_codec.h"
#include "save/save_image.h"
#include "save/save_paths.h"
#include "support/test_game.h"

namespace {

namespace fs = std::filesystem;

// The number of variable n in gloval.sav (boundary 200).
int32_t GlobalNumber(const std::string& file, int n) {
  FieldReader reader(file);
  for (int v = 200; v < n; ++v) {
    reader.Int();
    reader.Text();
  }
  return reader.Int();
}

// Run 1 sets the state and saves at line 6; run 2 loads, resumes at that line with the state
// restored, saves it again and records what it sees in global variables.
constexpr const char* kTwoRunScript = R"(*define
globalon
game
*start
mov %4001,%4001+1:if %4001=2 goto *load
mov %1,42:mov $1,"しおり":bg #112233,1
savegame 1
if %4001=2 goto *check
end
*load
loadgame 1
*check
mov %4002,%1:if $1="しおり" mov %4003,1
end
)";

TEST(SaveEndToEnd, AGameSavedInOneRunLoadsInTheNext) {
  ScratchDir game;
  game.Write("0.txt", Utf8ToSjis(kTwoRunScript));
  const ProgramRun first = RunVesk({"--headless", game.Path()});
  ASSERT_EQ(first.status, 0) << first.err;
  const std::string saved = game.Read("save1.dat");
  EXPECT_EQ(GlobalNumber(game.Read("gloval.sav"), 4002), 0);

  const ProgramRun second = RunVesk({"--headless", game.Path()});
  ASSERT_EQ(second.status, 0) << second.err;
  const std::string globals = game.Read("gloval.sav");
  EXPECT_EQ(GlobalNumber(globals, 4001), 2);
  EXPECT_EQ(GlobalNumber(globals, 4002), 42);
  EXPECT_EQ(GlobalNumber(globals, 4003), 1);
  EXPECT_EQ(game.Read("save1.dat"), saved) << "the loaded state saves to the same file";
  EXPECT_TRUE(game.Exists("envdata"));
}

TEST(SaveEndToEnd, KilledSavesLeaveTheOldFileOrTheNewOneWhole) {
  ScratchDir game;
  // Each save carries 256 KB of text, so that most of the time is spent writing the file and the
  // kills below land inside a write.
  game.Write("0.txt", Utf8ToSjis(R"(*define
game
*start
mov $2,"0123456789abcdef"
*double
add $2,$2:inc %2:if %2<14 goto *double
filecreate "started"
*again
mov %1,%1+1:mov $1,"ページの途中で保存する"
savegame 1
goto *again
)"));
  const std::string file = game.Path() + "/save1.dat";
  // A first run that lives until it has saved once, however slowly the machine starts it (a
  // sanitizer build on a busy machine takes longer than the rounds below wait).
  {
    const StartedVesk started = StartVesk({"--headless", game.Path()}, game.Path());
    ASSERT_GT(started.pid, 0);
    for (int waited = 0; waited < 30000 && !fs::exists(file); waited += 10)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    kill(started.pid, SIGKILL);
    FinishVesk(started);
  }
  ASSERT_TRUE(fs::exists(file)) << "the game never saved";
  ASSERT_TRUE(DecodeSaveImage(game.Read("save1.dat"), {200, 0, SIZE_MAX})) << "a torn first save";
  std::mt19937 random(15);
  int killedWhileWriting = 0;
  // Every round kills a game that is saving: half of them at a random moment, the other half
  // as soon as a write has begun.
  const std::string started = game.Path() + "/started";
  auto waitFor = [](const std::string& path, int ms) {
    for (int waited = 0; waited < ms && !fs::exists(path); ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  for (int round = 0; round < 30; ++round) {
    fs::remove(started);
    const StartedVesk running = StartVesk({"--headless", game.Path()}, game.Path());
    ASSERT_GT(running.pid, 0);
    waitFor(started, 30000);
    if (round % 2)
      waitFor(file + ".tmp", 5000);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(random() % 30));
    kill(running.pid, SIGKILL);
    FinishVesk(running);
    if (fs::exists(file + ".tmp")) ++killedWhileWriting;
    ASSERT_TRUE(fs::exists(file)) << "the save vanished in round " << round;
    const std::string bytes = game.Read("save1.dat");
    const std::optional<SaveImage> image = DecodeSaveImage(bytes, {200, 0, SIZE_MAX});
    ASSERT_TRUE(image) << "a torn save in round " << round << " (" << bytes.size() << " bytes)";
    EXPECT_EQ(image->locals[1].text, Utf8ToSjis("ページの途中で保存する"));
  }
  std::cout << "rounds killed while a temporary file was being written: " << killedWhileWriting
            << " of 30\n";
  EXPECT_GE(killedWhileWriting, 1) << "no kill landed inside a write: the rounds tested nothing";
}

// The content of gloval.sav (boundary 200) with %300 set.
std::string GlobalsWith300(int32_t value) {
  std::string file;
  for (int n = 200; n < 4096; ++n) {
    AppendInt(file, n == 300 ? value : 0);
    AppendText(file, "");
  }
  return file;
}

// Starts vesk with a file size limit (as `ulimit -f` does), waits for it and counts the warnings
// it showed.
ProgramRun RunVeskWithFileSizeLimit(const ScratchDir& game, rlim_t bytes) {
  rlimit kept;
  getrlimit(RLIMIT_FSIZE, &kept);
  rlimit limited = kept;
  limited.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limited);
  const StartedVesk started = StartVesk({"--headless", game.Path()});
  setrlimit(RLIMIT_FSIZE, &kept);
  return FinishVesk(started);
}

// A file size limit is a write failure like a full disk: the engine is not killed, the old
// global variables stay whole, and the player is told once.
TEST(SaveEndToEnd, AFileSizeLimitKeepsTheOldGlobalsAndIsReportedOnce) {
  ScratchDir game;
  game.Write("0.txt", "*define\nglobalon\ngame\n*start\nmov %300,9\nmov %1,0\n*grow\nadd $300,\"" +
                          std::string(100, 'x') + "\"\ninc %1\nif %1<1000 goto *grow\nend\n");
  const std::string old = GlobalsWith300(7);
  game.Write("gloval.sav", old);
  const ProgramRun run = RunVeskWithFileSizeLimit(game, 64 * 1024);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(game.Read("gloval.sav"), old);
  EXPECT_FALSE(game.Exists("gloval.sav.tmp"));
  EXPECT_NE(run.err.find("gloval.sav"), std::string::npos) << run.err;
  size_t boxes = 0;
  for (size_t at = run.out.find("messagebox:"); at != std::string::npos;
       at = run.out.find("messagebox:", at + 1))
    ++boxes;
  EXPECT_EQ(boxes, 1u) << run.out;
  EXPECT_TRUE(game.Exists("envdata")) << "the small files are still written";
}

// A tmpfs made read-only after the game is written into it; mounting needs root.
class ReadOnlyGameFolder {
 public:
  explicit ReadOnlyGameFolder(const std::string& path) : path_(path) {
    fs::create_directories(path);
    mounted_ = std::system(("mount -t tmpfs tmpfs '" + path + "' 2>/dev/null").c_str()) == 0;
  }
  ~ReadOnlyGameFolder() {
    if (mounted_) std::system(("umount '" + path_ + "'").c_str());
  }
  bool Mounted() const { return mounted_; }
  bool MakeReadOnly() const {
    return std::system(("mount -o remount,ro '" + path_ + "'").c_str()) == 0;
  }

 private:
  std::string path_;
  bool mounted_ = false;
};

TEST(SaveEndToEnd, AReadOnlyGameFolderKeepsItsFilesInTheDataFolder) {
  ScratchDir scratch;
  const std::string gamePath = scratch.Path() + "/game";
  ReadOnlyGameFolder folder(gamePath);
  if (!folder.Mounted()) GTEST_SKIP() << "mounting a read-only folder needs root";
  std::ofstream(gamePath + "/0.txt")
      << "*define\nglobalon\ngame\n*start\nmov %300,%300+1\nsavegame 1\nend\n";
  ASSERT_TRUE(folder.MakeReadOnly());
  const std::string dataHome = scratch.Path() + "/data";
  const char* previous = std::getenv("XDG_DATA_HOME");
  const std::string kept = previous ? previous : "";
  setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  const ProgramRun first = RunVesk({"--headless", gamePath});
  const ProgramRun second = RunVesk({"--headless", gamePath});
  previous ? setenv("XDG_DATA_HOME", kept.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(second.status, 0) << second.err;

  const std::string data = dataHome + "/vesk/" + GameId(fs::canonical(gamePath).string());
  for (const char* name : {"save1.dat", "gloval.sav", "envdata"})
    EXPECT_TRUE(fs::exists(data + "/" + name)) << name;
  std::ifstream in(data + "/gloval.sav", std::ios::binary);
  const std::string globals((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(GlobalNumber(globals, 300), 2) << "the second run read the first run's globals";
}

}  // namespace
