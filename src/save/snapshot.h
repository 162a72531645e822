// The page-start snapshot: the game state just before a page's first text, which a save
// stores. Statements that cannot put text on the page only note where the page would start; the
// state is copied when text starts, when the page stops being empty otherwise, or when a save
// needs it, so long runs of commands between pages copy nothing.
#pragma once

#include "kernel/engine.h"
#include "save/save_state.h"
#include "script/script_state.h"

// Records the current state at the script cursor as the page-start snapshot.
void TakeSnapshot(Engine& engine);
// Records the current state as the snapshot of the noted page start, if one is pending.
void SettlePendingSnapshot(Engine& engine);

// Before each statement while the page is empty: a text statement is snapshotted at once, any
// other statement only noted.
inline void NotePageStart(Engine& engine) {
  const unsigned char b =
      static_cast<unsigned char>(engine.script.buffer.c_str()[engine.script.cursor]);
  const bool word = (b | 0x20) >= 'a' && (b | 0x20) <= 'z';
  const bool quiet = word || b == '_' || b == ' ' || b == '\t' || b == '\n' || b == '\r' ||
                     b == ':' || b == '~' || b == '*' || b == ';' || b == '\0';
  if (quiet)
    engine.save.pendingSnapshotCursor = engine.script.cursor;
  else
    TakeSnapshot(engine);
}

// Before each statement outside the define block: notes the page start while the page is empty
// and snapshots are taken, else copies the state of a start noted before.
void NoteOrSettlePageStart(Engine& engine);
// While the page is empty and snapshots are taken: the pending page start, which the executor
// moves along a run of statements that cannot put text on the page; null otherwise.
int* PendingPageStart(Engine& engine);
