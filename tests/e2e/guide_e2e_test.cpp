// End-to-end: the game of docs/writing-games.md, made from an empty folder exactly as the guide
// says. Its code blocks are read from the guide itself: a block whose first line is "; NAME" or
// "# NAME: …" is a file the author writes, and every "$ command" line is run in order, in a
// shell, with the lines after it in its block as the output it must print. The pictures and
// sounds the script names are made under assets/, where the guide tells the author to put them.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "support/encoded_sound.h"
#include "support/test_game.h"
#include "support/wav_bytes.h"

namespace {

struct GuideCommand {
  std::string line;
  std::string output;  // as the guide shows it; empty when it shows none
};

struct GuideSteps {
  std::vector<std::pair<std::string, std::string>> files;  // name, text (UTF-8)
  std::vector<GuideCommand> commands;
};

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The guide's code blocks: runs of lines indented by four spaces, the indent taken off.
std::vector<std::vector<std::string>> CodeBlocks(const std::string& guide) {
  std::vector<std::vector<std::string>> blocks;
  std::istringstream in(guide);
  bool inBlock = false;
  for (std::string line; std::getline(in, line);) {
    const bool code = line.starts_with("    ");
    if (code && !inBlock) blocks.emplace_back();
    if (code) blocks.back().push_back(line.substr(4));
    inBlock = code;
  }
  return blocks;
}

GuideSteps ReadGuide(const std::string& guide) {
  GuideSteps steps;
  const std::regex fileName(R"(^[;#] ([A-Za-z0-9_.]+)(:.*)?$)");
  for (const std::vector<std::string>& block : CodeBlocks(guide)) {
    std::smatch name;
    if (std::regex_match(block.front(), name, fileName)) {
      std::string text;
      for (const std::string& line : block) text += line + "\n";
      steps.files.emplace_back(name[1], text);
      continue;
    }
    bool afterCommand = false;  // in this block
    for (const std::string& line : block) {
      if (line.starts_with("$ ")) {
        steps.commands.push_back({line.substr(2), ""});
        afterCommand = true;
      } else if (afterCommand) {
        steps.commands.back().output += line + "\n";
      }
    }
  }
  return steps;
}

// A picture or sound of the kind its name says, as an author's would be.
std::string AssetFor(const std::string& name) {
  const std::string extension = std::filesystem::path(name).extension().string();
  if (extension == ".jpg") return ReadText(VESK_FIXTURES "/images/redblue.jpg");
  if (extension == ".png") return ReadText(VESK_FIXTURES "/images/alpha.png");
  if (extension == ".ogg") return EncodedSound(SoundCodec::OggVorbis, 0.5);
  if (extension == ".mp3") return EncodedSound(SoundCodec::Mp3, 0.5);
  if (extension == ".wav") return WavBytes({.frames = 4410});
  ADD_FAILURE() << "no asset of the kind of " << name;
  return "";
}

// Every picture and sound the script names in quotes, made under assets/.
void MakeAssets(const ScratchDir& dir, const std::string& script) {
  const std::regex quotedFile(R"re("([A-Za-z0-9_/\\]+\.(jpg|png|ogg|mp3|wav))")re");
  for (std::sregex_iterator it(script.begin(), script.end(), quotedFile), end; it != end; ++it)
    dir.Write("assets/" + (*it)[1].str(), AssetFor((*it)[1].str()));
}

struct ShellRun {
  int status;
  std::string output;  // standard output and error together
};

// The command line in a shell in the folder, finding vesk and vesk-pack on the PATH.
ShellRun RunInShell(const ScratchDir& dir, const std::string& line) {
  dir.Write("step.sh", line + "\n");
  std::filesystem::create_directories(dir.Path() + "/.run");
  std::filesystem::permissions(dir.Path() + "/.run", std::filesystem::perms::owner_all);
  const std::string program = std::filesystem::path(VESK_BINARY).parent_path().string();
  const std::string command = "XDG_RUNTIME_DIR=" + dir.Path() +
                              "/.run XDG_CONFIG_HOME=" + dir.Path() + "/.config PATH=" + program +
                              ":" VESK_TOOLS_DIR "/vesk-pack:$PATH sh step.sh > step.out 2>&1";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.Read("step.out")};
}

TEST(GuideEndToEnd, TheGuidesGameIsMadeCheckedAndPlayedAsWritten) {
  const GuideSteps steps = ReadGuide(ReadText(VESK_DOCS "/writing-games.md"));
  ASSERT_FALSE(steps.files.empty());
  ASSERT_FALSE(steps.commands.empty());
  ScratchDir dir;
  for (const auto& [name, text] : steps.files) {
    dir.Write(name, text);
    if (name == "script.txt") MakeAssets(dir, text);
  }
  ASSERT_TRUE(dir.Exists("script.txt")) << "the guide names no script.txt";
  bool checked = false, played = false;
  for (const GuideCommand& command : steps.commands) {
    const ShellRun run = RunInShell(dir, command.line);
    EXPECT_EQ(run.status, 0) << "$ " << command.line << "\n" << run.output;
    if (!command.output.empty()) {
      EXPECT_EQ(run.output, command.output) << "$ " << command.line;
    }
    checked = checked || command.line.starts_with("vesk --check");
    played = played || command.line.starts_with("vesk --headless");
  }
  EXPECT_TRUE(checked && played) << "the guide no longer checks and plays its game";
  // The play reached the choice and the end.
  EXPECT_TRUE(dir.Exists("mygame/choice.png"));
  EXPECT_TRUE(dir.Exists("end.png"));
}

}  // namespace
