// The statement loop. Before each statement it tests the traps, takes the page-start snapshot
// and marks the read history; then the first byte decides: separator, label line, comment,
// command (a letter or "_") or text line. Runs of compiled statements skip the checks that
// cannot change between them.
#include "script/executor.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/debug.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "kernel/liveness.h"
#include "kernel/run_restart.h"
#include "platform/encoding.h"
#include "script/command_cache.h"
#include "script/full_width.h"
#include "script/labels.h"
#include "script/lexer.h"
#include "script/script_state.h"
#include "script/statement_forms.h"

namespace {

constexpr char kOpenLenticular[] = "\x81\x79";   // "【"
constexpr char kCloseLenticular[] = "\x81\x7a";  // "】"

bool IsCommandStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

inline void SkipSeparators(ScriptState& script) {
  const char* text = script.buffer.c_str();
  script.cursor = static_cast<int>(SkipStatementSeparators(text + script.cursor) - text);
}

constexpr uint32_t kSeparatorsObserved =
    static_cast<uint32_t>(SlowPath::Traps) | static_cast<uint32_t>(SlowPath::ReadHistory);

// With no trap armed and no read history, nothing observes separators one by one (the
// page-start snapshot taken before the next statement holds the same state), so a run of
// them is passed at once.
inline void SkipUnobservedSeparators(Engine& engine) {
  if (engine.script.slowPaths & kSeparatorsObserved) return;
  SkipSeparators(engine.script);
}

bool AtLineStart(const ScriptState& script) {
  if (script.cursor == 0) return true;
  const char before = script.buffer[script.cursor - 1];
  return before == '\n' || before == '\r';
}

void SnapshotIfPageEmpty(Engine& engine, bool defineMode) {
  if (!defineMode) engine.script.hooks.notePageStart(engine);
}

// Compiled statements change only variables, the call stack and the cursor: they cannot arm a
// trap, put text on the page, request a restart or an exit, or open the debug window. So while
// none of those is pending before them, nothing of what the executor checks between statements
// can change during a run of them.
bool NothingPending(const Engine& engine) {
  const LifetimeRequests& requests = engine.kernel.requests;
  return !requests.fullReset && !requests.restart && !requests.pendingRestart && !requests.exit &&
         !HasSlowPath(engine.script, SlowPath::Traps) && !engine.kernel.debug.windowOpen;
}

// With the read history kept, each separator is a statement of its own: its start is noted
// and marked read.
void PassMarkedSeparators(Engine& engine, int* pageStart) {
  ScriptState& script = engine.script;
  while (IsStatementSeparator(script.buffer.c_str()[script.cursor])) {
    if (pageStart) *pageStart = script.cursor;
    script.hooks.markRead(engine);
    ++script.cursor;
  }
}

// Runs compiled statements one after another from the cursor, doing between them only what
// can still have an effect: noting the page start, marking the read history, looking at the
// window and passing the separators. Stops before the first statement without a compiled
// form, one whose form leaves it to the handler, and after a look at the window (a close
// request may have changed what is pending).
void RunCompiledStatements(Engine& engine, bool defineMode) {
  ScriptState& script = engine.script;
  const bool history = HasSlowPath(script, SlowPath::ReadHistory);
  if ((!history && !CompiledStatementAt(script, defineMode)) || !NothingPending(engine)) return;
  int* const pageStart = defineMode ? nullptr : script.hooks.pageStartNote(engine);
  if (!pageStart) SnapshotIfPageEmpty(engine, defineMode);  // settles a noted start once
  // The last jump (a loop's `next`) and the statement after the separators where it landed:
  // the text does not change during the run, so a loop comes back to the same place.
  struct {
    int target = -1;
    int following = -1;
  } jump;
  if (history) PassMarkedSeparators(engine, pageStart);
  // The cursor is kept here as well: a statement that does not move it continues at its
  // `following` without the cursor being read back.
  int cursor = script.cursor;
  while (const StatementForm* form = CompiledStatementAt(script, cursor, defineMode)) {
    if (pageStart) *pageStart = cursor;
    if (history) script.hooks.markRead(engine);
    script.cursor = form->end;
    if (!form->run(engine, *form)) {
      script.cursor = cursor;
      return;
    }
    if (LookAtWindowIfDue(engine)) {
      SkipUnobservedSeparators(engine);
      return;
    }
    if (history) {
      PassMarkedSeparators(engine, pageStart);
      cursor = script.cursor;
      continue;
    }
    if (!form->movesCursor) {
      cursor = form->following;
    } else if (script.cursor == form->end) {
      cursor = form->following;
    } else if (script.cursor == jump.target) {
      cursor = jump.following;
    } else {
      jump.target = script.cursor;
      SkipSeparators(script);
      cursor = jump.following = script.cursor;
    }
    script.cursor = cursor;
  }
}

// Runs the pretext hook for the text line at the cursor: it returns to the same position.
void CallPretextHook(Engine& engine) {
  ScriptState& script = engine.script;
  PushReturn(engine, script.cursor, "pretextgosub処理のせいでスタックが溢れました。");
  JumpToLabel(engine, script.game.pretextGosub.label);
  script.hooks.stopSnapshots(engine);
}

// A tag in brackets at the start of a text line: "[[" counts as one bracket.
void CallPretextHookForTag(Engine& engine) {
  ScriptState& script = engine.script;
  if (script.buffer[script.cursor + 1] == '[') ++script.cursor;
  CallPretextHook(engine);
}

// With `zenkakko`, a line beginning "【" is rewritten "[[" and its "】" "]]".
bool RewriteLenticularTag(Engine& engine) {
  ScriptState& script = engine.script;
  std::string& buffer = script.buffer;
  if (buffer.compare(script.cursor, 2, kOpenLenticular) != 0) return false;
  ForgetDispatchedCommands(engine);
  buffer[script.cursor] = buffer[script.cursor + 1] = '[';
  for (size_t p = script.cursor + 2; p < buffer.size() && buffer[p] != '\n'; ++p) {
    if (buffer.compare(p, 2, kCloseLenticular) == 0) {
      buffer[p] = buffer[p + 1] = ']';
      break;
    }
    if (IsSjisLeadByte(static_cast<uint8_t>(buffer[p]))) ++p;
  }
  return true;
}

void Append(ScriptText& line, std::string_view bytes, int origin) {
  line.text += bytes;
  line.origins.insert(line.origins.end(), bytes.size(), origin);
}

// Copies the text line at the cursor with "$", "%" and "?" operands expanded.
ScriptText CollectTextLine(Engine& engine) {
  ScriptState& script = engine.script;
  const bool stopAtWait = script.game.textGosub.enabled;
  const int lineStart = script.cursor;
  ScriptText collected;
  const auto finish = [&](bool lineEnded) {
    collected.origins.push_back(script.cursor);
    collected.lineEnded = lineEnded;
    return collected;
  };
  for (;;) {
    const char c = script.buffer.c_str()[script.cursor];
    if (c == '\n' || c == '\0') break;
    const int origin = script.cursor;
    if (c == '$') {
      std::string text;
      ReadString(engine, text);
      Append(collected, text, origin);
      continue;
    }
    const bool keptForInlineCommand =
        script.cursor - 2 >= lineStart && script.buffer[script.cursor - 2] == '!';
    if ((c == '%' || c == '?') && !keptForInlineCommand) {
      std::string number;
      AppendFullWidthNumber(number, ReadVarIndex(engine));
      Append(collected, number, origin);
      continue;
    }
    const bool pair =
        IsSjisLeadByte(static_cast<uint8_t>(c)) && script.buffer.c_str()[script.cursor + 1] != '\0';
    const int length = pair ? 2 : 1;
    Append(collected, std::string_view(script.buffer).substr(script.cursor, length), origin);
    script.cursor += length;
    if (!pair && stopAtWait && (c == '@' || c == '\\')) return finish(false);
  }
  return finish(true);
}

}  // namespace

void Execute(Engine& engine, bool defineMode) {
  ScriptState& script = engine.script;
  LifetimeRequests& requests = engine.kernel.requests;
  script.defineMode = defineMode;
  if (defineMode) {
    JumpToLabel(engine, "define");
    script.hooks.clearClickTrap(engine);
    script.defineEnded = false;
  }
  SkipSpaces(engine);
  bool textLineStarted = false;
  std::string word;
  while (!requests.fullReset) {
    if (requests.restart) {
      RestartRun(engine);
      requests.restart = false;
    }
    if (HasSlowPath(script, SlowPath::Traps)) script.hooks.checkTraps(engine);
    const char b = script.buffer.c_str()[script.cursor];
    SnapshotIfPageEmpty(engine, defineMode);
    if (HasSlowPath(script, SlowPath::ReadHistory)) script.hooks.markRead(engine);

    // Commands first: they are most statements, and no byte below starts one.
    if (IsCommandStart(b)) {
      DispatchStatement(engine, word, defineMode);
      if (engine.kernel.debug.windowOpen) StepExecutionPause(engine);
      if ((defineMode && script.defineEnded) || requests.exit) return;
      LookAtWindowIfDue(engine);
      SkipUnobservedSeparators(engine);
      RunCompiledStatements(engine, defineMode);
      continue;
    }
    switch (b) {
      case '\0':
        ErrorBox(engine, "スクリプトエラー", "ファイルの終端に達しました。");
      case ' ':
      case '\t':
      case '\n':
      case ':':
      case '~':
        ++script.cursor;
        SkipUnobservedSeparators(engine);
        continue;
      case '*':
        ReadLabel(engine, word);
        NoteLabelPassed(engine, word);
        continue;
      case ';':
        while (script.buffer.c_str()[script.cursor] != '\n' &&
               script.buffer.c_str()[script.cursor] != '\0')
          ++script.cursor;
        continue;
      default:
        break;
    }
    const bool pretext = script.game.pretextGosub.enabled;
    if (pretext && (b == '[' || (script.game.zenkakko && RewriteLenticularTag(engine)))) {
      CallPretextHookForTag(engine);
      textLineStarted = true;
      continue;
    }
    if (!textLineStarted && pretext && AtLineStart(script)) {
      SnapshotIfPageEmpty(engine, defineMode);
      CallPretextHook(engine);
      textLineStarted = true;
      continue;
    }
    if (defineMode)
      ErrorBox(engine, "定義ブロックエラー", "*defineブロックには、表示文はおけません。");
    ScriptText line = CollectTextLine(engine);
    script.hooks.showText(engine, line);
    if (requests.pendingRestart) RestartRun(engine);
    textLineStarted = false;
  }
}
