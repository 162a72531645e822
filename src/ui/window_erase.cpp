#include "ui/window_erase.h"

#include "graphics/dirty.h"
#include "kernel/engine.h"
#include "kernel/pump.h"
#include "kernel/wait_loop.h"
#include "text/wait.h"
#include "text/window_screen.h"

namespace {

bool SpaceOrEscapeDown(Engine& engine) {
  return KeyDown(engine, key::kSpace) || KeyDown(engine, key::kEscape);
}

void ShowWithWindowEffect(Engine& engine) {
  MarkScreenDirty(engine);
  PresentDirtyWithWindowEffect(engine);
}

}  // namespace

void EraseWindowUntilInput(Engine& engine) {
  TextWindow& w = engine.text.window;
  const bool shown = w.shown, drawn = w.drawn;
  SetWindowChipsVisible(engine, false);
  w.drawn = false;
  ShowWithWindowEffect(engine);
  DiscardClickMessages(engine);
  engine.input.leftClick = engine.input.rightClick = false;
  WaitSpec spec;
  spec.playerWait = true;
  spec.clickEnds = spec.rightClickEnds = true;
  spec.until = [&engine] { return SpaceOrEscapeDown(engine); };
  if (Wait(engine, spec).end == WaitEnd::Interrupted) return;
  WaitSpec release;
  release.until = [&engine] { return !SpaceOrEscapeDown(engine); };
  if (Wait(engine, release).end == WaitEnd::Interrupted) return;
  engine.input.leftClick = engine.input.rightClick = false;
  DiscardClickMessages(engine);
  SetWindowChipsVisible(engine, true);
  w.shown = shown;
  w.drawn = drawn;
  ShowWithWindowEffect(engine);
}
