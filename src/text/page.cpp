/*
 * Moves the typing position through the text window, turns it into pixels, and shows, clears or
 * hides the window. Two flags carry the window's state: `drawn` makes the compositor include it,
 * `shown` records that it is on the screen. `drawn` therefore changes before a picture is
 * composed. Clearing empties the layer and the coverage together, since drawing reads them as a
 * pair.
 */
#include "text/page.h"

#include <algorithm>

#include "graphics/dirty.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/screen_rect.h"
#include "platform/surface.h"
#include "text/backlog.h"
#include "text/text_state.h"
#include "text/window_screen.h"

CellPoint CellPosition(const Engine& engine, int column, int line) {
  const TextWindow& w = engine.text.window;
  if (w.vertical)
    return {ClampPosition(w.originX + (int64_t{w.charsPerLine} - line - 1) * w.advanceX),
            ClampPosition(w.originY + int64_t{column} * w.advanceY)};
  return {ClampPosition(w.originX + int64_t{column} * w.advanceX),
          ClampPosition(w.originY + int64_t{line} * w.advanceY)};
}

ScreenRect ClampedWindowRect(const Engine& engine) {
  const TextWindow& w = engine.text.window;
  // The edges are inclusive: x2 = 640 on a 640-pixel screen becomes 639, the last column DrawText
  // may touch.
  const int right = engine.screen.width - 1, bottom = engine.screen.height - 1;
  return {std::clamp(w.x1, 0, right), std::clamp(w.y1, 0, bottom), std::clamp(w.x2, 0, right),
          std::clamp(w.y2, 0, bottom)};
}

void EnsureTextLayer(Engine& engine) {
  TextPage& page = engine.text.page;
  const int width = engine.screen.width, height = engine.screen.height;
  if (page.layer.width == width && page.layer.height == height) return;
  page.layer = MakeSurface(width, height);
  page.coverage.assign(static_cast<size_t>(width) * height, 0);
}

bool PageIsEmpty(const Engine& engine) {
  return engine.text.window.column == 0 && engine.text.window.line == 0;
}

int CurrentTextLine(const Engine& engine) {
  return engine.text.window.line;
}

int TextWindowLineCount(const Engine& engine) {
  return engine.text.window.lines;
}

bool AtFirstColumn(const Engine& engine) {
  return engine.text.window.column == 0;
}

void NewPage(Engine& engine) {
  CommitPage(engine);
  ClearPage(engine);
}

namespace {

void BreakLine(Engine& engine, bool wrapped) {
  TextWindow& w = engine.text.window;
  w.column = 0;
  ++w.line;
  if (wrapped)
    RecordLayoutText(engine, "\n");
  else
    RecordPageText(engine, "\n");
  if (w.line == w.lines) ErrorBox(engine, "エラー", "文字が枠をはみ出してしまいました。");
}

}  // namespace

void NewLine(Engine& engine) {
  BreakLine(engine, false);
}

void WrapLine(Engine& engine) {
  BreakLine(engine, true);
}

void ClearPageKeepingSkip(Engine& engine) {
  TextWindow& w = engine.text.window;
  TextPage& page = engine.text.page;
  w.column = w.line = 0;
  EnsureTextLayer(engine);
  FillSurface(page.layer, 0);
  std::fill(page.coverage.begin(), page.coverage.end(), 0);
  w.currentFace = engine.text.game.selectedFace;
  // A window that is not shown has only its page state cleared; nothing is composed.
  if (!w.shown) return;
  w.drawn = true;
  ShowArea(engine, {w.x1, w.y1, w.x2 + 2, w.y2 + 2}, false);
  w.shown = true;
}

void ClearPage(Engine& engine) {
  engine.text.page.pageSkip = false;
  ClearPageKeepingSkip(engine);
}

void HideTextWindow(Engine& engine) {
  TextWindow& w = engine.text.window;
  if (!w.shown || engine.text.page.eraseTextWindow == 0) return;
  // Cleared before presenting, so the marked rectangle is composed without the window.
  w.drawn = false;
  w.shown = false;
  MarkDirty(engine, w.x1, w.y1, w.x2, w.y2);
  PresentDirtyWithWindowEffect(engine);
}

void ShowTextWindow(Engine& engine) {
  TextWindow& w = engine.text.window;
  if (w.shown) return;
  w.drawn = true;
  ShowArea(engine, {0, 0, engine.screen.width - 1, engine.screen.height - 1}, true,
           ScreenRect{w.x1, w.y1, w.x2 + 2, w.y2 + 2});
  w.shown = true;
}
