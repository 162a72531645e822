// The archive subsystem's rows of the command table: the archive switch and prefixes, where
// archives are looked for, the unarchiver plug-in list and the file-log switch.
#include <iterator>
#include <vector>

#include "archive/archive_commands.h"
#include "archive/archive_state.h"
#include "archive/file_access.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/encoding.h"
#include "script/lexer.h"

namespace {

std::string StringOperand(Engine& engine) {
  std::string text;
  ReadString(engine, text);
  return text;
}

// A final "\" (or "/") is dropped so that "\arc.vpk" can be appended; "" is the game folder.
std::string DirectoryOperand(Engine& engine) {
  std::string dir = StringOperand(engine);
  if (!dir.empty() && (dir.back() == '\\' || dir.back() == '/')) dir.pop_back();
  if (!dir.empty()) RequireNameInGameFolder(engine, dir);
  return dir;
}

void Vpk(Engine& engine) {
  engine.archive.enabled = true;
}

void Vp2(Engine& engine) {
  engine.archive.enabled = true;
  engine.archive.prefixOneByte = true;
}

void Vp3(Engine& engine) {
  engine.archive.enabled = true;
  engine.archive.prefixTwoBytes = true;
}

void VpkDir(Engine& engine) {
  engine.archive.primaryDir = DirectoryOperand(engine);
}

void AddVpkDir(Engine& engine) {
  engine.archive.secondaryDir = DirectoryOperand(engine);
}

// "archive|library", stored lower-cased; the archive lies in the game folder (the library is
// checked where it is loaded).
void Arc(Engine& engine) {
  std::string line = StringOperand(engine);
  RequireNameInGameFolder(engine, line.substr(0, line.find('|')));
  if (engine.archive.game.pluginList.size() >= kArchivePluginCapacity)
    ErrorBox(engine, kErrorCaption, "SPI設定が多すぎます。");
  engine.archive.game.pluginList.push_back(AsciiLower(line));
}

void FileLog(Engine& engine) {
  engine.archive.fileLog = true;
}

constexpr CommandRow kRows[] = {
    {"vpk", true, Vpk, ""},
    {"vp2", true, Vp2, ""},
    {"vp3", true, Vp3, ""},
    {"vpkdir", true, VpkDir, "s"},
    {"addvpkdir", false, AddVpkDir, "s"},
    {"arc", true, Arc, "s"},
    {"filelog", true, FileLog, ""},
};

}  // namespace

std::span<const CommandRow> ArchiveCommands() {
  static const std::vector<CommandRow> rows = [] {
    std::vector<CommandRow> all(std::begin(kRows), std::end(kRows));
    const std::span<const CommandRow> files = FileCommandRows();
    all.insert(all.end(), files.begin(), files.end());
    return all;
  }();
  return rows;
}
