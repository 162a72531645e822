// The page-start snapshot: each subsystem writes its part into the SaveImage held in memory.
#include "save/snapshot.h"

#include "save/save_parts.h"
#include "shell/engine.h"

void TakeSnapshot(Engine& engine) {
  SaveState& save = engine.save;
  save.snapshotCursor = engine.script.cursor;
  save.tailAppended = false;
  SaveImage& image = save.snapshot;
  image.version = 1;
  image.comment.reset();
  WriteTextPart(engine, image);
  WriteGraphicsPart(engine, image);
  WriteScriptPart(engine, image);
  WriteSoundPart(engine, image);
  WriteUiPart(engine, image);
}
