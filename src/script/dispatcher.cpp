// The dispatcher: user commands (`defsub`) first, then the command table, then the voice
// shorthands. Built-in commands found for a statement are remembered by the statement's
// position, so that a loop body runs without looking its words up again.
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "kernel/run_restart.h"
#include "platform/encoding.h"
#include "script/command_cache.h"
#include "script/command_table.h"
#include "script/command_trace.h"
#include "script/executor.h"
#include "script/labels.h"
#include "script/lexer.h"
#include "script/script_state.h"
#include "script/statement_forms.h"

namespace {

// A word no command takes: a voice shorthand, or an error.
void VoiceShorthandOrUnknown(Engine& engine, std::string_view word) {
  if (engine.script.hooks.voiceShorthand(engine, word)) return;
  ErrorBox(engine, kSyntaxErrorCaption, "不正な命令\"" + SjisToUtf8(word) + "\"です。");
}

bool IsUserCommand(const Engine& engine, std::string_view word) {
  const auto& names = engine.script.game.userCommandIndex;
  return !names.empty() && names.count(std::string(word));
}

// The built-in row the word runs ("_" removed), or null when a user command takes the word or
// no row has it.
const CommandRow* BuiltInRow(const Engine& engine, std::string_view& word, bool defineMode) {
  if (!word.empty() && word[0] == '_')
    word.remove_prefix(1);
  else if (IsUserCommand(engine, word))
    return nullptr;
  return engine.script.commands->Find(word, defineMode);
}

void RunRow(Engine& engine, const CommandRow& row) {
  engine.script.runningCommand = row.name;
  row.handler(engine);
}

// A pending restart and the debug trace act on every dispatch, so they bypass the cache, as
// everything does while the memory of statements is off.
bool Interposed(const Engine& engine) {
  return engine.kernel.requests.pendingRestart || engine.kernel.debug.windowOpen ||
         !engine.script.rememberStatements;
}

}  // namespace

void Dispatch(Engine& engine, std::string_view word, bool defineMode) {
  if (engine.kernel.requests.pendingRestart) {
    RestartRun(engine);
    return;
  }
  if (engine.kernel.debug.windowOpen) TraceCommand(engine, word);
  if (const CommandRow* row = BuiltInRow(engine, word, defineMode)) {
    RunRow(engine, *row);
    return;
  }
  if (IsUserCommand(engine, word)) {
    PushReturn(engine, engine.script.cursor, "defsub文のせいでスタックが溢れました。");
    JumpToLabel(engine, word);
    return;
  }
  VoiceShorthandOrUnknown(engine, word);
}

namespace {

// Reads the word of the statement at the cursor, dispatches it and remembers a built-in row in
// `cached`. Kept out of line, so that the path of a remembered command stays short.
[[gnu::noinline]] void LookUpAndDispatch(Engine& engine, std::string& word, bool defineMode,
                                         CachedCommand& cached) {
  ScriptState& script = engine.script;
  const int offset = script.cursor;
  ReadToken(engine, word);
  std::string_view command = word;
  const CommandRow* row = Interposed(engine) ? nullptr : BuiltInRow(engine, command, defineMode);
  if (!row) {
    Dispatch(engine, word, defineMode);
    return;
  }
  const int operands = script.cursor;
  const uint32_t generation = script.commandCacheGeneration;
  cached = {offset, operands, generation, defineMode, row, {}};
  RunRow(engine, *row);
  // A compiled form is kept only where it reads exactly what the handler read.
  if (cached.offset != offset || script.commandCacheGeneration != generation) return;
  cached.form = CompileStatement(engine, row->name, operands);
}

}  // namespace

void DispatchStatement(Engine& engine, std::string& word, bool defineMode) {
  ScriptState& script = engine.script;
  CachedCommand& cached = CommandSlotAt(script);
  if (!Remembered(script, cached, script.cursor, defineMode) || Interposed(engine)) {
    LookUpAndDispatch(engine, word, defineMode, cached);
    return;
  }
  if (cached.form.run) {
    script.cursor = cached.form.end;
    if (cached.form.run(engine, cached.form)) return;
  }
  script.cursor = cached.operands;
  RunRow(engine, *cached.row);
}

void ForgetDispatchedCommands(Engine& engine) {
  ++engine.script.commandCacheGeneration;
}
