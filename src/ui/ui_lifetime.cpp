// Starts the ui subsystem's game and run records afresh.
#include "ui/ui_lifetime.h"

#include "kernel/engine.h"
#include "ui/buttons.h"
#include "ui/standard_menu.h"

void ResetUiForGame(Engine& engine) {
  engine.ui.game = UiGameState{};
  engine.ui.game.menuBar = StandardMenu(engine);
}

void ResetUiForRun(Engine& engine) {
  engine.ui.run = UiRunState{};
  ClearButtons(engine);
}
