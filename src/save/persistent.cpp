#include "save/persistent.h"

#include "shell/engine.h"

void WritePersistentFiles(Engine&) {}
