/*
 * Replaces script state with default-made values; a game reset also resets the run.
 */
#include "script/script_lifetime.h"

#include "kernel/engine.h"
#include "script/script_state.h"

void ResetScriptForGame(Engine& engine) {
  engine.script.game = ScriptGameState{};
  ResetScriptForRun(engine);
}

void ResetScriptForRun(Engine& engine) {
  engine.script.run = ScriptRunState{};
}
