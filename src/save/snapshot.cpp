#include "save/snapshot.h"

#include "shell/engine.h"

// The save subsystem will record the script position, variables and scene here.
void TakeSnapshot(Engine&) {}
