// Script-given names stay inside the game folder: absolute names, ".." escapes with either
// separator and symbolic links that point out are refused by every command that takes a file
// or folder name, and nothing outside is created, changed or removed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/script_runner.h"

namespace {

namespace fs = std::filesystem;

// Every file below the folder with its content.
std::map<std::string, std::string> Contents(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), folder).string()].assign(std::istreambuf_iterator<char>(in),
                                                              {});
  }
  return files;
}

// A game folder with links that lead into an "outside" folder beside it; the game folder is the
// working directory while the object lives.
struct EscapeFixture {
  ScratchDir outside;
  ScratchDir game;  // made second, so that it is the working directory
  std::string outsideName = fs::path(outside.Path()).filename().string();

  EscapeFixture() {
    outside.Write("victim.txt", "keep");
    outside.Write("victim.ini", "[a]\nb=outside\n");
    game.Write("inside/real.txt", "inside");
    fs::create_directory_symlink(outside.Path(), "link");
    fs::create_symlink(outside.Path() + "/victim.txt", "linked.txt");
    fs::create_directory_symlink(game.Path() + "/inside", "alias");
  }
};

struct FolderCase {
  const char* name;
  bool stays;
};

TEST(GameFolderTest, NamesAreResolvedInsideTheFolderWithLinksFollowed) {
  EscapeFixture fixture;
  const std::string outside = fixture.outsideName;
  const std::vector<FolderCase> cases = {
      {"out.bmp", true},
      {"a\\b.bmp", true},
      {"..a.bmp", true},
      {"_..\\x.bmp", true},
      {"_:c;p.bmp", true},
      {"inside\\real.txt", true},
      {"INSIDE/REAL.TXT", true},
      {"inside/../inside/real.txt", true},
      {"alias\\real.txt", true},  // a link that stays inside
      {"alias\\new.txt", true},
      // The second byte of a double-byte character is no separator: "ソ" is 0x83 0x5c.
      {"\x83\x5c..", true},
      {"", false},
      {"..", false},
      {"..\\x.bmp", false},
      {"out/../../x.bmp", false},
      {"missing\\..\\..\\x", false},
      {"/tmp/x.bmp", false},
      {"\\x.bmp", false},
      {"C:\\x.bmp", false},
      {"link", false},
      {"link\\victim.txt", false},
      {"LINK/new.txt", false},
      {"linked.txt", false},
  };
  for (const FolderCase& c : cases) EXPECT_EQ(StaysInGameFolder(c.name), c.stays) << c.name;
  EXPECT_FALSE(StaysInGameFolder("../" + outside + "/victim.txt"));
  EXPECT_FALSE(StaysInGameFolder(fixture.outside.Path() + "/victim.txt"));
}

TEST(GameFolderTest, ADanglingLinkDoesNotCount) {
  EscapeFixture fixture;
  fs::create_symlink(fixture.outside.Path() + "/new.txt", "dangling.txt");
  EXPECT_FALSE(StaysInGameFolder("dangling.txt"));
}

// A command with `@` where the hostile name goes: in the *define block or after *start.
struct CommandCase {
  const char* command;
  const char* define;
  const char* body;
  bool folder;  // the name is a folder's (else a file's)
  bool slashEndsName = false;
};

std::string WithName(std::string line, const std::string& name) {
  if (const size_t at = line.find('@'); at != std::string::npos) line.replace(at, 1, name);
  return line;
}

TEST(GameFolderTest, EveryCommandRefusesNamesLeadingOut) {
  const std::vector<CommandCase> commands = {
      {"fileremove", "", "fileremove \"@\"", false},
      {"filecreate", "", "filecreate \"@\"", false},
      {"readfile", "", "readfile $0,\"@\"", false},
      {"fileexist", "", "fileexist %0,\"@\"", false},
      {"getini", "", "getini $0,\"@\",\"a\",\"b\"", false},
      {"mousecursor", "", "mousecursor \"@\"", false},
      {"savescreenshot", "", "savescreenshot \"@\"", false},
      {"bg", "", "bg \"@\",1", false},
      {"mpegplay", "", "mpegplay \"@\",0", false},
      {"exec_dll", "", "exec_dll \"@/x\"", false, true},
      {"arc", "arc \"@|veskunarc.dll\"", "", false},
      {"savedir", "savedir \"@\"", "", true},
      {"vpkdir", "vpk:vpkdir \"@\"", "", true},
      {"addvpkdir", "", "addvpkdir \"@\"", true},
  };
  for (const CommandCase& command : commands) {
    EscapeFixture fixture;
    const std::string leaf = command.folder ? "" : "/victim.txt";
    std::vector<std::string> names = {
        fixture.outside.Path() + leaf,       // absolute
        "../" + fixture.outsideName + leaf,  // climbing out
        "link" + leaf,                       // through a linked folder
        command.folder ? "link/" : "linked.txt",
    };
    // The same with Windows separators (the only ones exec_dll's library name can hold).
    for (size_t i = 0, count = names.size(); i < count; ++i) {
      std::string windows = names[i];
      std::replace(windows.begin(), windows.end(), '/', '\\');
      if (command.slashEndsName)
        names[i] = windows;
      else
        names.push_back(windows);
    }
    const auto before = Contents(fixture.outside.Path());
    for (const std::string& name : names) {
      const ScriptRun run = RunScriptIn(
          fixture.game, GameScript(WithName(command.define, name), WithName(command.body, name)));
      ASSERT_TRUE(run.error) << command.command << " " << name;
      EXPECT_EQ(run.ErrorCaption(), "エラー") << command.command << " " << name;
      // The message names the command and the name as it reached the file layer (exec_dll's
      // library ends at the first "/", a folder loses its last separator).
      const std::string message = run.ErrorMessage();
      EXPECT_EQ(message.rfind(std::string(command.command) + ": \"", 0), 0u) << message;
      EXPECT_TRUE(message.ends_with("\"はゲームのフォルダの外を指しているので使えません。"))
          << message;
      EXPECT_EQ(Contents(fixture.outside.Path()), before) << command.command << " " << name;
    }
  }
}

// The same commands still reach files inside the game folder, also through a link that stays
// inside.
TEST(GameFolderTest, NamesInsideTheFolderStillWork) {
  EscapeFixture fixture;
  fixture.game.Write("inside/a.ini", "[s]\nk=found\n");
  const ScriptRun run = RunScriptIn(
      fixture.game, GameScript("",
                               "readfile $0,\"alias\\real.txt\"\n"
                               "getini $1,\"alias/a.ini\",\"s\",\"k\"\n"
                               "filecreate \"alias\\made.txt\"\nfileexist %0,\"inside\\made.txt\"\n"
                               "fileremove \"inside\\real.txt\"\n"
                               "fileexist %1,\"alias\\real.txt\""));
  ASSERT_FALSE(run.error) << run.ErrorMessage();
  EXPECT_EQ(run.Str(0), "inside");
  EXPECT_EQ(run.Str(1), "found");
  EXPECT_EQ(run.Num(0), 1);
  EXPECT_EQ(run.Num(1), 0);
}

}  // namespace
