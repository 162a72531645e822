/*
 * Keeps the trace as one string in DebugState and sends it whole to the platform's debug window
 * after each change. ReplaceTrace starts it anew for a command, and TraceAccess adds lines beneath
 * until the next replacement. With traceLog set, both also append their text to the log, which is
 * opened and closed for each write.
 */
#include "kernel/debug.h"

#include <cstdio>

#include "kernel/engine.h"
#include "platform/encoding.h"
#include "platform/files.h"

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

// The trace text stays in place here; OpenDebugWindow clears it on the next opening.
void CloseDebugWindow(Engine& engine) {
  engine.kernel.debug.windowOpen = false;
  engine.kernel.debug.stepExecution = false;
  ShowTrace(engine);
}

// Works with the window closed too, so commands still reach the log then, while TraceAccess does
// nothing.
void ReplaceTrace(Engine& engine, const std::string& text) {
  DebugState& debug = engine.kernel.debug;
  debug.traceText = text;
  ShowTrace(engine);
  if (debug.traceLog) AppendToLog(text + "\r\n");
}

void TraceAccess(Engine& engine, std::string_view line) {
  DebugState& debug = engine.kernel.debug;
  if (!debug.windowOpen) return;
  // Cuts before appending, so the view may pass the limit by one line: 1200 bytes shrink to the
  // oldest 1000, then gain the line break and the new line.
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
