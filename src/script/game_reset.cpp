#include "script/game_reset.h"

#include "kernel/engine.h"

void ResetScriptForGame(Engine& engine) {
  engine.script.game = ScriptGameState{};
  engine.script.run = ScriptRunState{};
}
