// The page-start snapshot: each subsystem writes its part into the SaveImage held in memory.
#include "save/snapshot.h"

#include "kernel/engine.h"
#include "save/save_parts.h"
#include "save/save_state.h"
#include "script/script_state.h"
#include "text/page.h"

namespace {

void SnapshotAt(Engine& engine, int cursor) {
  SaveState& save = engine.save;
  // Cleared so that the same page start is not copied a second time by a later settle.
  save.pendingSnapshotCursor = -1;
  save.snapshotCursor = cursor;
  // The backlog and resume position still in the image belong to the previous page start, so they
  // must be filled in again.
  save.tailAppended = false;
  SaveImage& image = save.snapshot;
  image.version = 1;
  image.comment.reset();
  WriteTextPart(engine, image);
  WriteGraphicsPart(engine, image);
  WriteScriptPart(engine, image);
  WriteSoundPart(engine, image);
  WriteUiPart(engine, image);
  // Told last, when every part of the image is in place.
  if (PlayObserver* observer = engine.kernel.observer) observer->SnapshotTaken();
}

}  // namespace

void TakeSnapshot(Engine& engine) {
  SnapshotAt(engine, engine.script.cursor);
}

void SettlePendingSnapshot(Engine& engine) {
  // Uses the noted cursor, since the script may have moved on since; the state copied is the
  // present one.
  if (engine.save.pendingSnapshotCursor >= 0) SnapshotAt(engine, engine.save.pendingSnapshotCursor);
}

void NoteOrSettlePageStart(Engine& engine) {
  // The else branch also settles a noted start when snapshots have been switched off or the page
  // has gained text.
  if (engine.save.snapshotOn && PageIsEmpty(engine))
    NotePageStart(engine);
  else if (engine.save.pendingSnapshotCursor >= 0)
    SettlePendingSnapshot(engine);
}

int* PendingPageStart(Engine& engine) {
  // The pointer leads straight into the save state, so what the executor writes through it becomes
  // the cursor of the next settled snapshot.
  return engine.save.snapshotOn && PageIsEmpty(engine) ? &engine.save.pendingSnapshotCursor
                                                       : nullptr;
}
