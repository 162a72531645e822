// Starts the ui subsystem's game settings afresh.
#include "ui/ui_lifetime.h"

#include "kernel/engine.h"
#include "ui/standard_menu.h"

void ResetUiForGame(Engine& engine) {
  engine.ui.game = UiGameState{};
  engine.ui.game.menuBar = StandardMenu(engine);
}
