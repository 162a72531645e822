/*
 * Maps label names to script positions and moves the cursor by them. One scan of the buffer fills
 * a vector of labels in script order and an index from name to vector slot; lookups lower-case the
 * name they are given, because ReadToken stored it in lower case. The scan has to run again after
 * the buffer changes, or the offsets refer to the old text.
 */
#include "script/labels.h"

#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/encoding.h"
#include "script/executor.h"
#include "script/lexer.h"
#include "script/name_log.h"
#include "script/script_state.h"

void BuildLabelTable(Engine& engine) {
  ScriptState& script = engine.script;
  script.game.labels.clear();
  script.game.labelIndex.clear();
  ForgetDispatchedCommands(engine);  // a new script text
  const char* text = script.buffer.c_str();
  int p = 0;
  std::string name;
  while (text[p] != '\0') {
    const char c = text[p];
    if (IsBlank(c) || c == '\n') {
      ++p;
      continue;
    }
    if (c != '*') {
      while (text[p] != '\0' && text[p] != '\n') ++p;
      continue;
    }
    // ReadToken works at the script cursor, so the scan borrows it and leaves it after the last
    // label.
    script.cursor = p + 1;
    ReadToken(engine, name);
    if (script.game.labelIndex.count(name))
      ErrorBox(engine, "エラー", "ラベル*" + SjisToUtf8(name) + "の多重定義です。");
    if (static_cast<int>(script.game.labels.size()) >= kLabelCapacity)
      ErrorBox(engine, "エラー", "ラベルが多すぎます。ラベルは10000個までです。");
    // The offset lies past the line feed of a bare label line. In "*a *b" it lies on the second
    // "*", where the scan resumes, so both labels are defined.
    if (text[script.cursor] == '\n') ++script.cursor;
    p = script.cursor;
    script.game.labelIndex.emplace(name, static_cast<int>(script.game.labels.size()));
    script.game.labels.push_back(Label{p, name});
  }
}

void JumpToLabel(Engine& engine, std::string_view name) {
  const auto it = engine.script.game.labelIndex.find(AsciiLower(name));
  if (it == engine.script.game.labelIndex.end())
    ErrorBox(engine, "ラベルエラー", "ラベル*" + SjisToUtf8(name) + "は存在しません");
  engine.script.cursor = engine.script.game.labels[it->second].offset;
  NoteLabelPassed(engine, name);
}

void NoteLabelPassed(Engine& engine, std::string_view name) {
  if (HasSlowPath(engine.script, SlowPath::LabelLog)) AddToLog(engine.script.labelLog, name);
}

bool LabelExists(const Engine& engine, std::string_view name) {
  return engine.script.game.labelIndex.count(AsciiLower(name)) != 0;
}

void PushReturn(Engine& engine, int position, std::string_view overflowMessage) {
  std::vector<int>& stack = engine.script.run.callStack;
  if (static_cast<int>(stack.size()) >= kCallStackCapacity)
    ErrorBox(engine, "スタックエラー", overflowMessage);
  stack.push_back(position);
}
