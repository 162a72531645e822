/*
 * Replaces both script state structs whole, so added members reset too.
 */
#include "script/game_reset.h"

#include "kernel/engine.h"
#include "script/script_state.h"

void ResetScriptForGame(Engine& engine) {
  engine.script.game = ScriptGameState{};
  engine.script.run = ScriptRunState{};
}
