// Off-screen drawing: commands that draw straight onto the display Surface (the picture the
// window repaints from) and `draw`, which shows it. Nothing here marks the scene dirty.
#include <algorithm>
#include <array>

#include "graphics/dirty.h"
#include "graphics/display_drawing.h"
#include "graphics/graphics_commands.h"
#include "graphics/graphics_state.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"
#include "script/lexer.h"

namespace {

// Reads `count` numeric operands separated by commas.
template <size_t N>
std::array<int, N> ReadNumbers(Engine& engine) {
  std::array<int, N> values{};
  for (size_t i = 0; i < N; ++i) {
    if (i > 0) ExpectComma(engine);
    values[i] = ReadNumber(engine);
  }
  return values;
}

bool CommaFollows(Engine& engine) {
  return SkipSpaces(engine) == ',';
}

void DrawClear(Engine& engine) {
  FillSurface(engine.graphics.run.display, 0);
}

void DrawFill(Engine& engine) {
  const auto [r, g, b] = ReadNumbers<3>(engine);
  FillSurface(engine.graphics.run.display, (r & 0xff) << 16 | (g & 0xff) << 8 | (b & 0xff));
}

void DrawBg(Engine& engine) {
  DrawOntoDisplay(engine, engine.graphics.run.sprites.background, 0, 0);
}

void DrawBg2(Engine& engine) {
  const std::array<int, 5> o = ReadNumbers<5>(engine);  // x, y, x scale, y scale, rotation
  SpriteSlot& background = engine.graphics.run.sprites.background;
  background.transparencyMode = TransparencyMode::Copy;
  background.cellCount = 1;
  LimitCellAndAlpha(background, 0, 255);
  DrawScaledOntoDisplay(engine, background, o[0], o[1], o[2], o[3], o[4]);
}

// The sprite, cell and alpha operands, then the N operands of the placement.
struct SpriteDrawing {
  SpriteSlot& slot;
  int cell, alpha;
};

template <size_t N>
SpriteDrawing ReadSpriteDrawing(Engine& engine, std::array<int, N>& placement) {
  SpriteSlot& slot = SpriteNumbered(engine, ReadNumber(engine)).slot;
  ExpectComma(engine);
  const int cell = ReadNumber(engine);
  ExpectComma(engine);
  const int alpha = ReadNumber(engine);
  ExpectComma(engine);
  placement = ReadNumbers<N>(engine);
  return {slot, cell, alpha};
}

void DrawSp(Engine& engine) {
  std::array<int, 2> o{};  // x, y
  const SpriteDrawing d = ReadSpriteDrawing(engine, o);
  LimitCellAndAlpha(d.slot, d.cell, d.alpha);
  DrawOntoDisplay(engine, d.slot, o[0], o[1]);
}

// drawsp2 and drawsp3 keep the cell but not the alpha.
void DrawSp2(Engine& engine) {
  std::array<int, 5> o{};  // cx, cy, x scale, y scale, rotation
  const SpriteDrawing d = ReadSpriteDrawing(engine, o);
  const int kept = d.slot.alpha;
  LimitCellAndAlpha(d.slot, d.cell, d.alpha);
  DrawScaledOntoDisplay(engine, d.slot, o[0], o[1], o[2], o[3], o[4]);
  d.slot.alpha = kept;
}

void DrawSp3(Engine& engine) {
  std::array<int, 6> o{};  // cx, cy, a, b, c, d
  const SpriteDrawing d = ReadSpriteDrawing(engine, o);
  const int kept = d.slot.alpha;
  LimitCellAndAlpha(d.slot, d.cell, d.alpha);
  DrawMatrixOntoDisplay(engine, d.slot, o[0], o[1], o[2], o[3], o[4], o[5]);
  d.slot.alpha = kept;
}

void DrawText(Engine& engine) {
  if (auto draw = engine.graphics.process.layers.textWindow.draw)
    draw(engine, engine.graphics.run.display, ScreenArea(engine));
}

void Draw(Engine& engine) {
  engine.platform.Present(engine.graphics.run.display);
}

// Nearest-pixel stretch of the button-definition picture onto the window.
void Blt(Engine& engine) {
  const auto [dx, dy, dw, dh, sx, sy] = ReadNumbers<6>(engine);
  int sw = dw, sh = dh;
  if (CommaFollows(engine)) {
    ExpectComma(engine);
    sw = ReadNumber(engine);
    ExpectComma(engine);
    sh = ReadNumber(engine);
  }
  const Surface& source = engine.graphics.run.offscreen.buttonDefinition.surface;
  Surface& display = engine.graphics.run.display;
  if (source.pixels.empty() || source.bitsPerPixel != 24 || dw <= 0 || dh <= 0) return;
  const ScreenRect target =
      ClipToSurface({dx, dy, dx + dw - 1, dy + dh - 1}, display.width, display.height);
  for (int y = target.top; y <= target.bottom; ++y) {
    const int64_t ry = sy + int64_t{y - dy} * sh / dh;
    if (ry < 0 || ry >= source.height) continue;
    const uint8_t* from = source.Row(static_cast<int>(ry));
    uint8_t* to = display.Row(y);
    for (int x = target.left; x <= target.right; ++x) {
      const int64_t rx = sx + int64_t{x - dx} * sw / dw;
      if (rx < 0 || rx >= source.width) continue;
      std::copy_n(from + 3 * rx, 3, to + 3 * x);
    }
  }
  Draw(engine);
}

// The window repaints from the display Surface, so the display already holds what the window
// shows.
void OfsCpy(Engine&) {}

void BgCopy(Engine& engine) {
  SpriteTables& tables = engine.graphics.run.sprites;
  const Surface& display = engine.graphics.run.display;
  Surface& background = tables.background.surface;
  if (background.width == display.width && background.height == display.height &&
      background.bitsPerPixel == 24)
    background.pixels = display.pixels;
  else
    background = display;
  PixelsChanged(tables.background);
  tables.backgroundName = "*bgcpy";
}

const CommandRow kRows[] = {
    {"drawclear", false, DrawClear, ""},
    {"drawfill", false, DrawFill, "nnn"},
    {"drawbg", false, DrawBg, ""},
    {"drawbg2", false, DrawBg2, "nnnnn"},
    {"drawsp", false, DrawSp, "nnnnn"},
    {"drawsp2", false, DrawSp2, "nnnnnnnn"},
    {"drawsp3", false, DrawSp3, "nnnnnnnnn"},
    {"drawtext", false, DrawText, ""},
    {"draw", false, Draw, ""},
    {"blt", false, Blt, "nnnnnn[nn]"},
    {"ofscpy", false, OfsCpy, ""},
    {"ofscopy", false, OfsCpy, ""},
    {"bgcopy", false, BgCopy, ""},
    {"bgcpy", false, BgCopy, ""},
};

}  // namespace

std::span<const CommandRow> DrawCommandRows() {
  return kRows;
}
