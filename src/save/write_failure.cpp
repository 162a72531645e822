#include "save/write_failure.h"

#include <iostream>

#include "kernel/engine.h"
#include "save/save_state.h"

void ReportWriteFailure(Engine& engine, const std::string& file) {
  const std::string text = "セーブデータを書き込めませんでした。\n" + file;
  std::cerr << text << std::endl;
  engine.platform.ShowMessageBox("エラー", text, MessageBoxStyle::Ok, MessageBoxIcon::Warning);
}

void ReportPersistentWriteFailure(Engine& engine, const std::string& file) {
  if (engine.save.writeFailureReported) return;
  engine.save.writeFailureReported = true;
  ReportWriteFailure(engine, file);
}
