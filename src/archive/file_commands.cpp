// The commands that take the names of files: tests, reads, creating and removing files in the
// game folder, INI files.
#include <optional>
#include <string>

#include "archive/archive_commands.h"
#include "archive/file_access.h"
#include "kernel/engine.h"
#include "platform/files.h"
#include "script/ini_file.h"
#include "script/lexer.h"
#include "script/variables.h"

namespace {

std::string StringOperand(Engine& engine) {
  std::string text;
  ReadString(engine, text);
  return text;
}

void FileExist(Engine& engine) {
  const int number = ReadNumVarTarget(engine, "fileexistの第一引数は数字変数です。", kErrorCaption);
  ExpectComma(engine);
  SetNumVar(engine, number, DataFileExists(engine, StringOperand(engine)) ? 1 : 0);
}

// The file's bytes up to its first zero byte; a file found nowhere leaves the variable as it was.
void ReadFile(Engine& engine) {
  const int number = ReadStrVarTarget(engine, "readfileの第一引数は文字変数です。");
  ExpectComma(engine);
  const std::optional<std::string> content = ReadDataFile(engine, StringOperand(engine));
  if (!content) return;
  SetStrVar(engine, number, std::string_view(*content).substr(0, content->find('\0')));
}

// A script-given name, refused when it leads out of the game folder.
std::string GameFileOperand(Engine& engine) {
  std::string name = StringOperand(engine);
  RequireNameInGameFolder(engine, name);
  return name;
}

void FileCreate(Engine& engine) {
  WriteFileAtomically(GameFileOperand(engine), "");
}

void FileRemove(Engine& engine) {
  RemoveFile(GameFileOperand(engine));
}

// $v, then the three strings: INI file (or registry subkey), section, key.
void GetIni(Engine& engine) {
  const int number = ReadStrVarTargetByExpression(engine, "getiniの第一引数は文字変数です。");
  ExpectComma(engine);
  const std::string file = GameFileOperand(engine);
  ExpectComma(engine);
  const std::string section = StringOperand(engine);
  ExpectComma(engine);
  const std::string key = StringOperand(engine);
  const std::optional<std::string> content = ReadWholeFile(file);
  SetStrVar(engine, number, content ? IniValue(*content, section, key).value_or("") : "");
}

constexpr CommandRow kRows[] = {
    {"fileexist", false, FileExist, "vs"},  {"readfile", false, ReadFile, "ts"},
    {"filecreate", false, FileCreate, "s"}, {"fileremove", false, FileRemove, "s"},
    {"getini", false, GetIni, "tsss"},
};

}  // namespace

std::span<const CommandRow> FileCommandRows() {
  return kRows;
}
