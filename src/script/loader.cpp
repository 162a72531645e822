#include "script/loader.h"

#include <cstdlib>

#include "platform/files.h"
#include "script/script_keys.h"
#include "shell/engine.h"

namespace {

void LoadPacked(ScriptState& script, const char* name, uint8_t key) {
  std::optional<std::string> raw = ReadWholeFile(name);
  if (!raw) return;  // an unreadable packed file leaves the buffer empty
  std::string& buffer = script.buffer;
  buffer.reserve(raw->size() + 5);
  for (char c : *raw) buffer += static_cast<char>(static_cast<uint8_t>(c) ^ key);
  buffer += '\n';
}

void LoadNumberedFiles(ScriptState& script) {
  script.plainText = true;
  for (int i = 0; i < 100; ++i) {
    std::optional<std::string> raw = ReadWholeFile(std::to_string(i) + ".txt");
    if (!raw && i < 10) raw = ReadWholeFile("0" + std::to_string(i) + ".txt");
    if (raw) script.buffer += TextModeBytes(*raw);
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
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    text += raw[i];
  }
  return text;
}

void LoadScript(Engine& engine) {
  ScriptState& script = engine.script;
  script.buffer.clear();
  script.fileEnds.fill(0);
  script.fileEnds[99] = 16777215;
  script.plainText = false;

  const bool textFiles = FileExists("0.txt") || FileExists("00.txt");
  if (!textFiles && FileExists(kPackedScriptZat))
    LoadPacked(script, kPackedScriptZat, kPackedScriptKeyZat);
  else if (!textFiles && FileExists(kPackedScriptDat))
    LoadPacked(script, kPackedScriptDat, kPackedScriptKeyDat);
  else
    LoadNumberedFiles(script);
  ApplyFirstLineDirectives(engine);
}
