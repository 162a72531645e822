/*
 * Replaces a text wait with a jump to the script's routine, leaving a pending action for `texec`
 * to carry out.
 */
#include "text/text_routine.h"

#include "kernel/engine.h"
#include "script/labels.h"
#include "script/script_state.h"
#include "text/text_state.h"

bool TextRoutineSet(const Engine& engine) {
  return engine.script.game.textGosub.enabled;
}

void CallTextRoutine(Engine& engine, bool pageEnd, int resumeAt) {
  ScriptState& script = engine.script;
  const int kind = pageEnd ? 1 : 0;
  engine.text.page.isPage = kind;
  script.run.pendingText.pending = true;
  script.run.pendingText.pageEnd = pageEnd;
  script.cursor = resumeAt;
  PushReturn(engine, script.cursor, "textgosub処理のせいでスタックが溢れました。");
  // Read before the jump moves the cursor; c_str() makes the position at the buffer's end a
  // readable terminator.
  script.run.pendingText.endedLine = !pageEnd && script.buffer.c_str()[script.cursor] == '\n';
  JumpToLabel(engine, script.game.textGosub.label);
}
