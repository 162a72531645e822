#include "ui/right_click.h"

#include "kernel/engine.h"
#include "kernel/pump.h"
#include "kernel/wait_loop.h"
#include "text/text_state.h"
#include "ui/system_menu.h"

namespace {

// Escape counts once: the action runs when the key is let go.
void WaitForEscapeRelease(Engine& engine) {
  if (!KeyDown(engine, key::kEscape)) return;
  Wait(engine, WaitSpec::Until([&engine] { return !KeyDown(engine, key::kEscape); }));
}

}  // namespace

RightClickOutcome RunRightClickAction(Engine& engine) {
  WaitForEscapeRelease(engine);
  engine.input.rightClick = false;
  const RightClickOutcome outcome = SystemMenu(engine, kRightClickRequest);
  if (outcome != RightClickOutcome::None) return outcome;
  // A `loadgame` the action ran ends the wait as the menu's load does; its flag is spent here.
  const bool loaded = engine.text.gameLoaded;
  engine.text.gameLoaded = false;
  return loaded ? RightClickOutcome::GameLoaded : RightClickOutcome::None;
}
