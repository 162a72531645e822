#include "script/executor.h"

#include "script/labels.h"
#include "shell/engine.h"

void Execute(Engine& engine, bool defineMode) {
  if (defineMode) JumpToLabel(engine, "define");
}
