// Commands of the background and the standing pictures, and their define-block settings.
#include <algorithm>
#include <cctype>
#include <string>

#include "graphics/blend.h"
#include "graphics/colour_operand.h"
#include "graphics/compose.h"
#include "graphics/dirty.h"
#include "graphics/effect.h"
#include "graphics/graphics_commands.h"
#include "graphics/graphics_state.h"
#include "graphics/image_load.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "script/lexer.h"
#include "script/script_state.h"

namespace {

// Script commands that change the background, the standing pictures and the settings for drawing
// them. Each handler reads its operands at the script cursor in written order and stores the
// result in the sprite tables under engine.graphics.run. Handlers that change the picture also
// mark what must be redrawn, then finish with a comma and an effect operand, so the new state is
// in place before the effect runs. Setting handlers only store numbers for later use. The table at
// the end binds command names to handlers.
char At(const Engine& engine) {
  return engine.script.buffer.c_str()[engine.script.cursor];
}

void ClearAllStanding(Engine& engine) {
  for (int position = kLeft; position <= kRight; ++position) ClearStanding(engine, position);
}

// Reads the background operand: "#rrggbb", black, white, or an ImageSpec string.
void SetBackground(Engine& engine) {
  SpriteTables& tables = engine.graphics.run.sprites;
  SpriteSlot& background = tables.background;
  std::string& name = tables.backgroundName;
  // Without an opening quote the operand may be a colour or a bare word, so a surface to fill is
  // made first. Its size comes from the bgalia placement unless x is -1: after "bgalia
  // 10,20,320,240" a black fill is 320 by 240. Negative sizes become 0.
  if (SkipSpaces(engine) != '"') {
    const bool placed = tables.placement.x != -1;
    CreateSurface(background, placed ? std::max(tables.placement.width, 0) : engine.screen.width,
                  placed ? std::max(tables.placement.height, 0) : engine.screen.height);
    if (At(engine) == '#') {
      // The name takes the seven characters of "#rrggbb" before ReadBareColour moves the cursor
      // past them.
      name.assign(engine.script.buffer, static_cast<size_t>(engine.script.cursor), 7);
      const uint32_t colour = ReadBareColour(engine);
      SkipSpaces(engine);
      FillSurface(background.surface, colour);
      return;
    }
    const int wordStart = engine.script.cursor;
    std::string word;
    ReadToken(engine, word);
    if (word == "black" || word == "white") {
      name = word;
      FillSurface(background.surface, word == "black" ? 0 : 0xffffff);
      return;
    }
    // The word was not a colour name, so the cursor goes back for ReadString to read the whole
    // operand from its start.
    engine.script.cursor = wordStart;
  }
  ReadString(engine, name);
  LoadImageSpec(engine, background, name);
  // Set ahead of the fit, because BlitSlot honours the slot's transparency mode.
  background.transparencyMode = TransparencyMode::Copy;
  FitBackgroundToScreen(engine, background);
}

void Bg(Engine& engine) {
  HideTextWindowForPicture(engine);
  SetBackground(engine);
  ClearAllStanding(engine);
  MarkScreenDirty(engine);
  ExpectComma(engine);
  RunEffectOperand(engine);
}

// The position letter right at the cursor: l, c or r (any case), -1 for any other; "a" (all)
// when `all` is allowed.
constexpr int kAllPositions = 3;

int ReadPosition(Engine& engine, bool allowAll) {
  const char at = SkipSpaces(engine);
  // At the end of a line or of the script nothing is consumed, so the cursor stays on the
  // terminator.
  if (at == '\0' || at == '\n') return -1;
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(at)));
  // The letter is consumed even when it names no position, so callers can go on to read the comma
  // and the remaining operands.
  ++engine.script.cursor;
  SkipSpaces(engine);
  switch (letter) {
    case 'l':
      return kLeft;
    case 'c':
      return kCentre;
    case 'r':
      return kRight;
    case 'a':
      return allowAll ? kAllPositions : -1;
    default:
      return -1;
  }
}

void HideWindowForStanding(Engine& engine) {
  if (!engine.graphics.process.layers.textWindow.staysForStandingPictures(engine))
    HideTextWindowForPicture(engine);
}

void Ld(Engine& engine) {
  HideWindowForStanding(engine);
  const int position = ReadPosition(engine, false);
  ExpectComma(engine);
  std::string name;
  ReadString(engine, name);
  if (position >= 0) {
    StandingPicture& picture = engine.graphics.run.sprites.standing[position];
    // Marked twice: here for the area of the old picture, and again after placing for that of the
    // new one, which may differ in size.
    MarkStanding(engine, position);
    picture.name = name;
    LoadImageSpec(engine, picture.slot, name);
    PlaceStanding(engine, position);
    MarkStanding(engine, position);
  }
  ExpectComma(engine);
  RunEffectOperand(engine);
}

void Cl(Engine& engine) {
  HideWindowForStanding(engine);
  const int position = ReadPosition(engine, true);
  for (int p = kLeft; p <= kRight; ++p) {
    // A position of -1 matches no p, so an unknown letter clears nothing while the effect operand
    // is still read.
    if (position != p && position != kAllPositions) continue;
    MarkStanding(engine, p);
    ClearStanding(engine, p);
  }
  ExpectComma(engine);
  RunEffectOperand(engine);
}

void Tal(Engine& engine) {
  HideWindowForStanding(engine);
  const int position = ReadPosition(engine, false);
  ExpectComma(engine);
  // Out-of-range values are pulled to the nearest end: 300 becomes 255 and -5 becomes 0.
  const int alpha = std::clamp(ReadNumber(engine), 0, 255);
  if (position >= 0) {
    engine.graphics.run.sprites.standing[position].slot.alpha = alpha;
    MarkStanding(engine, position);
  }
  ExpectComma(engine);
  RunEffectOperand(engine);
}

void HumanOrder(Engine& engine) {
  ReadString(engine, engine.graphics.run.sprites.order);
  MarkScreenDirty(engine);
  ExpectComma(engine);
  RunEffectOperand(engine);
}

void Humanz(Engine& engine) {
  const int z = ReadNumber(engine);
  if (z < 0 || z > 999) ErrorBox(engine, "エラー", "humanz指定が範囲外です。");
  engine.graphics.run.sprites.humanz = z;
}

void HumanPos(Engine& engine) {
  auto& standing = engine.graphics.run.sprites.standing;
  standing[kLeft].centreX = ReadNumber(engine);
  ExpectComma(engine);
  standing[kCentre].centreX = ReadNumber(engine);
  ExpectComma(engine);
  standing[kRight].centreX = ReadNumber(engine);
}

// Only stores the numbers; the next bg with a colour operand uses the size. An x of -1 means no
// placement, which brings back the screen size.
void BgAlia(Engine& engine) {
  BackgroundPlacement& placement = engine.graphics.run.sprites.placement;
  placement.x = ReadNumber(engine);
  ExpectComma(engine);
  placement.y = ReadNumber(engine);
  ExpectComma(engine);
  placement.width = ReadNumber(engine);
  ExpectComma(engine);
  placement.height = ReadNumber(engine);
}

void Underline(Engine& engine) {
  engine.graphics.run.sprites.baseline = ReadNumber(engine);
}

// The last column must list operands in the order the handler reads them: "ase" for ld is
// position, string, effect. The flag is false for the handlers that end in an effect operand and
// true for those that only store settings.
constexpr CommandRow kRows[] = {
    {"bg", false, Bg, "ce"},
    {"ld", false, Ld, "ase"},
    {"cl", false, Cl, "ae"},
    {"tal", false, Tal, "ane"},
    {"humanorder", false, HumanOrder, "se"},
    {"humanz", true, Humanz, "n"},
    {"humanpos", true, HumanPos, "nnn"},
    {"bgalia", true, BgAlia, "nnnn"},
    {"underline", true, Underline, "n"},
};

}  // namespace

// A background picture of another size is centred on a black screen-sized one (cut where it is
// larger), so the background is always screen-sized.
void FitBackgroundToScreen(Engine& engine, SpriteSlot& background) {
  const int w = engine.screen.width, h = engine.screen.height;
  if (VisibleWidth(background) == w && background.surface.height == h) return;
  Surface fitted = MakeSurface(w, h);
  // Halves are subtracted to centre the picture: on a 640-wide screen a 300-wide one starts at
  // 170, and an 800-wide one at -80, losing 80 columns on each side. A slot with no picture leaves
  // the new surface as it is.
  if (HasPicture(background))
    BlitSlot(background, fitted, std::nullopt, w / 2 - VisibleWidth(background) / 2,
             h / 2 - background.surface.height / 2, w, h);
  // The slot is recreated only after the blit, which still needed the old picture as its source.
  CreateSurface(background, w, h);
  background.surface = std::move(fitted);
}

// The span views a table with static lifetime, so callers may keep it.
std::span<const CommandRow> BackgroundCommandRows() {
  return kRows;
}
