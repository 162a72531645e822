#include "ui/right_click.h"

#include "kernel/engine.h"
#include "kernel/pump.h"
#include "kernel/wait_loop.h"
#include "text/text_state.h"
#include "ui/system_menu.h"
#include "ui/ui_state.h"

namespace {

// Escape counts once: the action runs when the key is let go.
void WaitForEscapeRelease(Engine& engine) {
  if (!KeyDown(engine, key::kEscape)) return;
  WaitSpec spec;
  spec.until = [&engine] { return !KeyDown(engine, key::kEscape); };
  Wait(engine, spec);
}

}  // namespace

bool RunRightClickAction(Engine& engine) {
  WaitForEscapeRelease(engine);
  engine.input.rightClick = false;
  engine.ui.run.routineStarted = false;
  SystemMenu(engine, kRightClickRequest);
  // The load is complete once the wait ends: its flag is spent here.
  const bool ended = engine.ui.run.routineStarted || engine.text.gameLoaded;
  engine.text.gameLoaded = false;
  engine.text.wait.rightClickEndedWait = ended;
  return ended;
}
