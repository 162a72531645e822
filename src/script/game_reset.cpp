/*
 * Assigns fresh state objects, so leftover call stack frames go too.
 */
#include "script/game_reset.h"

#include "shell/engine.h"

void ResetScriptForGame(Engine& engine) {
  engine.script.game = ScriptGameState{};
  engine.script.run = ScriptRunState{};
}
