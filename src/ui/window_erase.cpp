/*
 * Takes the text window off the screen for the length of a wait, then puts it back. Both entry
 * points hand their wait as a callback to EraseWindowDuring, which saves the window's flags first
 * and clears clicks before and after. A callback that returns false skips the restoring half, so
 * an interrupted erase leaves the window hidden.
 */
#include "ui/window_erase.h"

#include "graphics/dirty.h"
#include "kernel/engine.h"
#include "kernel/pump.h"
#include "kernel/wait_loop.h"
#include "text/text_state.h"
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

// Hides the window, runs `wait` (false when the wait was interrupted) and shows it again.
void EraseWindowDuring(Engine& engine, const std::function<bool()>& wait) {
  TextWindow& w = engine.text.window;
  const bool shown = w.shown, drawn = w.drawn;
  SetWindowChipsVisible(engine, false);
  w.drawn = false;
  ShowWithWindowEffect(engine);
  DiscardClickMessages(engine);
  engine.input.leftClick = engine.input.rightClick = false;
  if (!wait()) return;
  engine.input.leftClick = engine.input.rightClick = false;
  DiscardClickMessages(engine);
  SetWindowChipsVisible(engine, true);
  // Restored from the saved flags rather than set to true, so a window that was off before the
  // erase stays off.
  w.shown = shown;
  w.drawn = drawn;
  ShowWithWindowEffect(engine);
}

}  // namespace

void EraseWindowUntilInput(Engine& engine) {
  EraseWindowDuring(engine, [&engine] {
    WaitSpec spec = WaitSpec::PlayerClick();
    spec.until = [&engine] { return SpaceOrEscapeDown(engine); };
    if (Wait(engine, spec).end == WaitEnd::Interrupted) return false;
    // The first wait ends while the key is still down; waiting for its release keeps that press
    // from counting again afterwards.
    const WaitSpec release = WaitSpec::Until([&engine] { return !SpaceOrEscapeDown(engine); });
    return Wait(engine, release).end != WaitEnd::Interrupted;
  });
}

void EraseWindowWhile(Engine& engine, const std::function<bool()>& held) {
  EraseWindowDuring(engine, [&engine, &held] {
    WaitSpec spec;
    spec.playerWait = true;
    spec.until = [&held] { return !held(); };
    return Wait(engine, spec).end != WaitEnd::Interrupted;
  });
}
