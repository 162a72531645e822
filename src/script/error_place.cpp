#include "script/error_place.h"

#include "kernel/engine.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "script/script_keys.h"
#include "script/script_location.h"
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

std::string ScriptErrorPlace(const Engine& engine) {
  const ScriptState& script = engine.script;
  if (script.buffer.empty()) return {};  // no script loaded: there is no place to name
  const ReportedPosition at = ReportedPositionOf(script);
  std::string text = "\n\n";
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
