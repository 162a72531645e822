/*
 * Logs a failed write and shows it in a warning box. Failures of persistent files pass through a
 * flag in the save state that lets only the first one through.
 */
#include "save/write_failure.h"

#include "kernel/engine.h"
#include "platform/log_line.h"
#include "save/save_state.h"

void ReportWriteFailure(Engine& engine, const std::string& file) {
  const std::string text = "セーブデータを書き込めませんでした。\n" + file;
  LogLine(text);
  engine.platform.ShowMessageBox("エラー", text, MessageBoxStyle::Ok, MessageBoxIcon::Warning);
}

void ReportPersistentWriteFailure(Engine& engine, const std::string& file) {
  if (engine.save.writeFailureReported) return;
  engine.save.writeFailureReported = true;
  ReportWriteFailure(engine, file);
}
