// SaveGame and LoadGame: the snapshot's file written atomically, and a file checked whole
// before it replaces the running game.
#include "save/save_game.h"

#include <iostream>

#include "graphics/bmp_encode.h"
#include "graphics/compose.h"
#include "graphics/dirty.h"
#include "graphics/graphics_state.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/files.h"
#include "save/save_image.h"
#include "save/save_parts.h"
#include "save/save_paths.h"
#include "save/save_state.h"
#include "save/snapshot.h"
#include "save/write_failure.h"
#include "script/labels.h"
#include "script/script_state.h"
#include "text/backlog.h"

namespace {

constexpr int kErrorSaveSlot = 999;
constexpr std::string_view kScreenCopy = "*bgcpy";

void AppendTail(Engine& engine) {
  SaveState& save = engine.save;
  // A second save from the same page reuses the tail of the first one; SnapshotAt clears the flag
  // when a new snapshot is taken.
  if (save.tailAppended) return;
  // The Backlog as it is now, oldest page first.
  save.snapshot.backlog.clear();
  for (int page = BacklogCount(engine); page >= 1; --page)
    save.snapshot.backlog.push_back(BacklogPage(engine, page));
  // The position comes from the snapshot's cursor, not the live one, so that the script resumes
  // where the saved state belongs.
  ResumePositionOf(engine, save.snapshotCursor, save.snapshot);
  save.tailAppended = true;
}

// The copy of the screen a save of a copied background needs beside it; false (reported) when
// it could not be written.
bool WriteScreenCopy(Engine& engine, int slot) {
  const std::string file = SlotFile(engine, slot, ".ss");
  if (engine.save.snapshot.background != kScreenCopy) {
    RemoveFile(file);
    return true;
  }
  if (WriteFileAtomically(file, EncodeBmp(engine.graphics.run.sprites.background.surface)))
    return true;
  ReportWriteFailure(engine, file);
  return false;
}

[[noreturn]] void Damaged(Engine& engine) {
  ErrorBox(engine, "エラー", "セーブデータが壊れています。");
}

}  // namespace

bool SaveGame(Engine& engine, int slot, std::optional<std::string_view> comment) {
  SettlePendingSnapshot(engine);
  AppendTail(engine);
  std::string bytes = EncodeSaveImage(engine.save.snapshot);
  if (comment) bytes += EncodeSaveComment(*comment);
  const std::string file = SlotFile(engine, slot, ".dat");
  bool written = WriteFileAtomically(file, bytes);
  // The slot's time is the wall clock's, as the engine reads it.
  if (written) SetModificationTime(file, engine.platform.WallClockMs() / 1000);
  if (!written)
    ReportWriteFailure(engine, file);
  else
    written = WriteScreenCopy(engine, slot);
  engine.script.returnValue = written ? 0 : 1;
  return written;
}

void LoadGame(Engine& engine, int slot) {
  engine.save.tailAppended = false;
  const std::optional<std::string> bytes = ReadWholeFile(SlotFile(engine, slot, ".dat"));
  if (!bytes) return;
  const std::optional<SaveImage> image = DecodeSaveImage(*bytes, CurrentSaveLayout(engine));
  int cursor = 0;
  if (!image || !CursorOfResumePosition(engine, *image, cursor)) Damaged(engine);

  FlushBacklog(engine);
  ReadScriptPart(engine, *image);
  ReadTextPart(engine, *image);
  for (const std::string& page : image->backlog) AppendBacklogPage(engine, page);
  ReadGraphicsPart(engine, *image, slot);
  ReadSoundPart(engine, *image);
  ReadUiPart(engine, *image);
  engine.script.cursor = cursor;
  MarkScreenDirty(engine);
  PresentNow(engine);
  TakeSnapshot(engine);
  const HookLabel& hook = engine.script.game.loadGosub;
  if (hook.enabled && !hook.label.empty()) {
    PushReturn(engine, engine.script.cursor, "gosub文のせいでスタックが溢れました。");
    JumpToLabel(engine, hook.label);
  }
}

void ErrorSave(Engine& engine) {
  if (engine.kernel.debug.errorSave) SaveGame(engine, kErrorSaveSlot);
}
