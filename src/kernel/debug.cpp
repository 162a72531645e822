#include "kernel/debug.h"

#include <cstdio>

#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "kernel/script_location.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/png.h"
#include "script/script_state.h"

namespace {

constexpr size_t kTraceViewLimit = 1000;
constexpr const char* kTraceLogName = "debuglog.txt";

// Appended to, so a link planted in the game under the log's name would lead the trace out of the
// folder: the log is then not written.
void AppendToLog(std::string_view text) {
  if (!StaysInGameFolder(kTraceLogName)) return;
  FILE* file = std::fopen(ResolveForWriting(kTraceLogName).c_str(), "ab");
  if (!file) return;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

void ShowTrace(Engine& engine) {
  engine.platform.UpdateDebugWindow(engine.kernel.debug.windowOpen,
                                    SjisToUtf8(engine.kernel.debug.traceText));
}

}  // namespace

void OpenDebugWindow(Engine& engine) {
  if (engine.kernel.debug.windowOpen) return;
  engine.kernel.debug.windowOpen = true;
  engine.kernel.debug.traceText.clear();
  ShowTrace(engine);
}

void CloseDebugWindow(Engine& engine) {
  engine.kernel.debug.windowOpen = false;
  engine.kernel.debug.stepExecution = false;
  ShowTrace(engine);
}

void TraceCommand(Engine& engine, std::string_view word) {
  DebugState& debug = engine.kernel.debug;
  if (!debug.windowOpen) return;
  const ScriptState& script = engine.script;
  const ScriptLocation where = LocateInScript(script, script.cursor);
  // The current line starts after the last line feed before the cursor.
  size_t from = 0;
  if (script.cursor > 0) {
    const size_t lineFeed = script.buffer.rfind('\n', script.cursor - 1);
    if (lineFeed != std::string::npos) from = lineFeed + 1;
  }
  size_t to = script.buffer.find('\n', script.cursor);
  to = to == std::string::npos ? script.buffer.size() : to + 1;

  std::string text = std::to_string(where.file) + ".txt line:" + std::to_string(where.line) + " " +
                     Utf8ToSjis("命令:") + std::string(word) + "\r\n> ";
  text.append(script.buffer, from, to - from);
  debug.traceText = text;
  ShowTrace(engine);
  if (debug.traceLog) AppendToLog(text + "\r\n");
}

void TraceAccess(Engine& engine, std::string_view line) {
  DebugState& debug = engine.kernel.debug;
  if (!debug.windowOpen) return;
  if (debug.traceText.size() > kTraceViewLimit) debug.traceText.resize(kTraceViewLimit);
  debug.traceText += "\r\n";
  debug.traceText += line;
  ShowTrace(engine);
  if (debug.traceLog) AppendToLog(std::string(line) + "\r\n");
}

void StepExecutionPause(Engine& engine) {
  if (!engine.kernel.debug.windowOpen || !engine.platform.DebugStepChecked()) return;
  engine.platform.ShowMessageBox("ステップ実行", "ステップ実行中", MessageBoxStyle::Ok,
                                 MessageBoxIcon::None);
}

void SaveScreenshot(Engine& engine, std::string_view utf8Name) {
  WritePng(ResolveForWriting(Utf8ToSjis(utf8Name)), engine.graphics.run.display);
}
