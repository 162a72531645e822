/*
 * Fills the script buffer from a packed file or from numbered text files, then applies the
 * directives at its very start. LoadScript resets the buffer, the file ends and the text flag,
 * picks one source, and reads the directives last, since they are found in the loaded text. Packed
 * bytes are XORed with a one-byte key; text files are joined in numeric order, with CR LF reduced
 * to LF.
 */
#include "script/loader.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_set>

#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/os.h"
#include "script/script_keys.h"
#include "script/script_state.h"

namespace {

constexpr const char* kLoadErrorCaption = "ロードエラー";

// A script file's bytes; nothing when it does not exist. A file that exists but cannot be read
// stops the engine with the system's reason, rather than leaving a hole in the script that
// would later be reported as a missing label.
std::optional<std::string> ReadScriptFile(Engine& engine, const std::string& name) {
  std::string failure;
  std::optional<std::string> raw = ReadWholeFile(name, &failure);
  if (!raw && !failure.empty()) {
    engine.script.buffer.clear();  // no location: the script is not loaded
    ErrorBox(engine, kLoadErrorCaption, name + "を読み込めません: " + failure);
  }
  return raw;
}

// "0.txt" … "99.txt", "00.txt" … "09.txt" (lower case).
bool IsNumberedScriptName(const std::string& name) {
  // "7.txt" has 5 characters and "42.txt" has 6; testing the size first also keeps size() - 4 from
  // wrapping below zero.
  if (name.size() < 5 || name.size() > 6 || name.compare(name.size() - 4, 4, ".txt") != 0)
    return false;
  const std::string digits = name.substr(0, name.size() - 4);
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void LoadPacked(Engine& engine, const char* name, uint8_t key) {
  ScriptState& script = engine.script;
  std::optional<std::string> raw = ReadScriptFile(engine, name);
  if (!raw) return;
  std::string& buffer = script.buffer;
  buffer.reserve(raw->size() + 5);
  for (char c : *raw) buffer += static_cast<char>(static_cast<uint8_t>(c) ^ key);
  // Ends the last line even if the file does not, so scans that stop at a line feed find one.
  buffer += '\n';
}

void LoadNumberedFiles(Engine& engine) {
  ScriptState& script = engine.script;
  script.plainText = true;
  // One look at the folder, rather than a search of it for each of the 110 names.
  const std::unordered_set<std::string> present = LowerCaseEntryNames();
  const auto read = [&](const std::string& name) {
    return present.count(name) ? ReadScriptFile(engine, name) : std::nullopt;
  };
  for (int i = 0; i < 100; ++i) {
    std::optional<std::string> raw = read(std::to_string(i) + ".txt");
    // The two-digit name is tried only when the plain one is absent, so "3.txt" wins over
    // "03.txt".
    if (!raw && i < 10) raw = read("0" + std::to_string(i) + ".txt");
    if (raw) script.buffer += TextModeBytes(*raw);
    // Recorded before the added line feed, and for absent files too: if file 0 has 10 bytes and
    // file 1 is missing, their ends are 10 and 11.
    script.fileEnds[i] = static_cast<int>(script.buffer.size());
    script.buffer += '\n';
  }
}

void ApplyFirstLineDirectives(Engine& engine) {
  const std::string& buffer = engine.script.buffer;
  struct Mode {
    const char* directive;
    int width, height;
  };
  static constexpr Mode kModes[] = {
      {";mode800", 800, 600}, {";mode400", 400, 300}, {";mode320", 320, 240}};
  for (const Mode& mode : kModes) {
    // Matches at byte 0 only, in lower case; a blank or line before the directive disables it.
    if (buffer.compare(0, 8, mode.directive) == 0) {
      engine.screen = {mode.width, mode.height};
      engine.platform.ResizeScreen(mode.width, mode.height);
      break;
    }
  }
  if (buffer.compare(0, 6, ";value") == 0)
    engine.script.globalBoundary = std::atoi(buffer.c_str() + 6);
  else if (engine.screen.width != 640 && buffer.size() >= 14 && buffer.compare(8, 6, ",value") == 0)
    engine.script.globalBoundary = std::atoi(buffer.c_str() + 14);
}

}  // namespace

std::string TextModeBytes(std::string_view raw) {
  std::string text;
  text.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == 0x1a) break;
    // Only a CR directly before an LF is dropped; a lone CR stays in the text.
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    text += raw[i];
  }
  return text;
}

bool HoldsScript(const std::string& folder) {
  for (const FolderEntry& entry : FolderEntries(folder)) {
    const std::string name = AsciiLower(entry.name);
    if (IsNumberedScriptName(name) || name == kPackedScriptZat || name == kPackedScriptDat)
      return true;
  }
  return false;
}

void LoadScript(Engine& engine) {
  ScriptState& script = engine.script;
  script.buffer.clear();
  script.fileEnds.fill(0);
  // Packed loading leaves the ends as set here, while LoadNumberedFiles overwrites entries 0 to
  // 99.
  script.fileEnds[99] = 16777215;
  script.plainText = false;

  // File 0 decides: without it a packed script wins, even if other numbered files are present.
  const bool textFiles = FileExists("0.txt") || FileExists("00.txt");
  if (!textFiles && FileExists(kPackedScriptZat))
    LoadPacked(engine, kPackedScriptZat, kPackedScriptKeyZat);
  else if (!textFiles && FileExists(kPackedScriptDat))
    LoadPacked(engine, kPackedScriptDat, kPackedScriptKeyDat);
  else if (HoldsScript("."))
    LoadNumberedFiles(engine);
  else
    ErrorBox(engine, kLoadErrorCaption,
             "スクリプトが見つかりません（0.txt～99.txt、vesktext.datがありません）: " +
                 CurrentDirectory());
  ApplyFirstLineDirectives(engine);
}
