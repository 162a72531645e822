#include "script/game_reset.h"

#include "script/variables.h"
#include "shell/engine.h"

void ResetScriptForGame(Engine& engine) {
  ScriptState& script = engine.script;
  script.userCommands.clear();
  script.userCommandIndex.clear();
  script.labels.clear();
  script.labelIndex.clear();
  ResetVariablesForGame(engine);
  script.numAliases = {};
  script.strAliases = {};
  script.globalOn = false;
  script.textGosub = script.pretextGosub = script.loadGosub = {};
  script.rightClickLabel.clear();
  script.pendingText = {};
  script.waitResume = false;
}
