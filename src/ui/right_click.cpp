#include "ui/right_click.h"

#include "shell/engine.h"
#include "shell/pump.h"
#include "shell/wait_loop.h"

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
  // Every mode acts as roff does until the system menu is built: the click is taken and the
  // wait goes on.
  return false;
}
