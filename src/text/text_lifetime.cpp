/*
 * Resets the text state at the start of a game and of each run. Game settings come first, the
 * default face is adopted once they are known, and the run reset then builds a fresh window, page
 * and waits from them.
 */
#include "text/text_lifetime.h"

#include "graphics/graphics_state.h"
#include "graphics/image_load.h"
#include "kernel/engine.h"
#include "text/backlog.h"
#include "text/page.h"
#include "text/text_state.h"
#include "text/traps.h"

namespace {

constexpr const char* kDefaultCursors[2] = {":l/3,160,2;cursor0.bmp", ":l/3,160,2;cursor1.bmp"};

// The default cursors are optional: a game without the files waits without a cursor.
void LoadDefaultCursors(Engine& engine) {
  bool& silent = engine.graphics.game.imageLoad.noLoadError;
  // Saved and put back, so the caller's choice about load errors outlasts the two loads.
  const bool wasSilent = silent;
  silent = true;
  for (int i = 0; i < 2; ++i) {
    ClickCursor& cursor = engine.text.wait.cursors[i];
    cursor = ClickCursor{};
    LoadImageSpec(engine, cursor.slot, kDefaultCursors[i]);
  }
  silent = wasSilent;
}

}  // namespace

void ResetTextForGame(Engine& engine) {
  engine.text.game = TextGameSettings{};
}

void AdoptDefaultFace(Engine& engine) {
  TextGameSettings& game = engine.text.game;
  // Set along with the window's face, because ClearPage and the run reset both take the face from
  // here.
  game.selectedFace = game.defaultFace;
  engine.text.window.currentFace = game.defaultFace;
}

void ResetTextForRun(Engine& engine) {
  TextState& text = engine.text;
  ClearTraps(engine);
  text.window = TextWindow{};
  text.window.x2 = engine.screen.width;
  text.window.y2 = engine.screen.height;
  text.window.currentFace = text.game.selectedFace;
  TextPage& page = text.page;
  page.textColour = 0xffffff;
  page.links.clear();
  page.pageSkip = page.restInstant = false;
  page.textHidden = false;
  // The fresh window is not shown, so this clears the page without composing a picture.
  ClearPage(engine);
  FlushBacklog(engine);
  page.recording = true;
  text.backlog.viewerActive = false;
  engine.input.skipMode = engine.input.autoMode = false;
  text.windowEffect = WindowEffect{};
  text.wait = WaitSettings{};
  text.menuMode = false;
  // Must follow the reset of `text.wait`, which would wipe the loaded cursors.
  LoadDefaultCursors(engine);
}
