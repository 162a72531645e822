#include "kernel/error_box.h"

#include <cstdio>

#include "kernel/engine.h"
#include "kernel/exit.h"
#include "kernel/script_location.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/log_line.h"
#include "script/script_keys.h"
#include "script/script_state.h"

namespace {

// The name of script file `file` as it lies in the folder; empty when no such file exists.
std::string ScriptFileName(const ScriptState& script, int file) {
  if (!script.plainText) {
    for (const char* packed : {kPackedScriptZat, kPackedScriptDat})
      if (FileExists(packed)) return packed;
    return {};
  }
  const std::string plain = std::to_string(file) + ".txt";
  if (FileExists(plain)) return plain;
  if (file < 10 && FileExists("0" + plain)) return "0" + plain;
  return {};
}

struct ReportedPosition {
  int position;
  ScriptLocation where;
  std::string fileName;  // empty when no file holds the position
};

// Where the error is reported: at the cursor, unless the cursor lies in the line feeds that
// stand for missing files (a script that runs off its end); then at the end of the last file
// before it that exists, so that the report never names a file that is not there.
ReportedPosition ReportedPositionOf(const ScriptState& script) {
  const int cursor = std::min<int>(script.cursor, static_cast<int>(script.buffer.size()));
  ReportedPosition at{cursor, LocateInScript(script, cursor), {}};
  at.fileName = ScriptFileName(script, at.where.file);
  if (!at.fileName.empty() || !script.plainText) return at;
  for (int file = at.where.file - 1; file >= 0; --file) {
    std::string name = ScriptFileName(script, file);
    if (name.empty()) continue;
    int end = script.fileEnds[file];
    const int start = file ? script.fileEnds[file - 1] + 1 : 0;
    if (end > start && script.buffer[end - 1] == '\n') --end;  // the last line, not the one after
    return {end, LocateInScript(script, end), std::move(name)};
  }
  return at;
}

}  // namespace

std::string ErrorBoxText(const Engine& engine, std::string_view message) {
  const ScriptState& script = engine.script;
  std::string text(message);
  if (script.buffer.empty()) return text;  // no script loaded: there is no place to name
  const ReportedPosition at = ReportedPositionOf(script);
  text += "\n\n";
  if (!at.fileName.empty()) text += at.fileName + " ";
  text += "line:" + std::to_string(at.where.line) + "\n";

  // The excerpt: from the third-last line feed up to the position, each line marked "|", the
  // current one ">".
  std::string excerpt;
  for (int p = at.where.lineFeeds[2]; p < at.position; ++p) {
    excerpt += script.buffer[p];
    if (script.buffer[p] == '\n') excerpt += p == at.where.lineFeeds[0] ? '>' : '|';
  }
  return text + SjisToUtf8(excerpt);
}

[[noreturn]] void ErrorBox(Engine& engine, std::string_view caption, std::string_view message) {
  // A new copy of the engine may start while the box is open.
  if (engine.kernel.instanceLock) engine.kernel.instanceLock->Release();
  for (const EngineStep step : engine.kernel.hooks.beforeFatalErrorBox) step(engine);
  // The layer plug-ins are finalised by the destroy handling every way out passes through.
  const std::string text = ErrorBoxText(engine, message);
  LogLine(std::string(caption) + ": " + text);
  engine.platform.ShowMessageBox(std::string(caption), text, MessageBoxStyle::Ok,
                                 MessageBoxIcon::Error);
  for (const EngineStep step : engine.kernel.hooks.afterFatalErrorBox) step(engine);
  throw FatalError{std::string(caption), text};
}
