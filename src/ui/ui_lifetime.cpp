// Starts the ui subsystem's game and run records afresh.
#include "ui/ui_lifetime.h"

#include "kernel/engine.h"
#include "text/text_state.h"
#include "ui/buttons.h"
#include "ui/self_voicing.h"
#include "ui/standard_menu.h"
#include "ui/ui_state.h"

void ResetUiForGame(Engine& engine) {
  engine.ui.game = UiGameState{};
  // The menu bar is filled only after the record is replaced, since a fresh UiGameState holds an
  // empty one; the player's menu choices lie outside it and survive.
  engine.ui.game.menuBar = StandardMenu(engine);
  engine.text.readAloud = SpeakNewPageText;
}

void ResetUiForRun(Engine& engine) {
  engine.ui.run = UiRunState{};
  ClearButtons(engine);
}
