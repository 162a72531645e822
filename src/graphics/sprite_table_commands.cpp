// Commands of the numbered sprites: load, clear, show, move, query and recolour.
#include <algorithm>
#include <string>

#include "graphics/compose.h"
#include "graphics/dirty.h"
#include "graphics/graphics_commands.h"
#include "graphics/graphics_state.h"
#include "graphics/image_load.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/screen_rect.h"
#include "script/lexer.h"
#include "script/variables.h"

namespace {

// Only looks at the next character; the callers still call ExpectComma to consume the comma.
bool CommaFollows(Engine& engine) {
  return SkipSpaces(engine) == ',';
}

// Called before a sprite changes, while its spec, position and size still describe what is on the
// screen.
void MarkIfVisible(Engine& engine, int n) {
  const Sprite& sprite = engine.graphics.run.sprites.sprites[n];
  if (!sprite.spec.empty() && sprite.visible) MarkSpriteChange(engine, n);
}

// Shared by lsp and lsph. The operands are read in script order: number, spec, position unless the
// spec is a plug-in layer, then an optional alpha. The old area is marked before anything is
// overwritten, the new one at the end.
void LoadSprite(Engine& engine, bool visible) {
  HideTextWindowForPicture(engine);
  const int n = ReadNumber(engine);
  Sprite& sprite = SpriteNumbered(engine, n);
  MarkIfVisible(engine, n);
  ExpectComma(engine);
  std::string spec;
  ReadString(engine, spec);
  // A plug-in layer has no position operands, so x and y keep their former values.
  if (!spec.starts_with('*')) {
    ExpectComma(engine);
    sprite.x = ReadNumber(engine);
    ExpectComma(engine);
    sprite.y = ReadNumber(engine);
  }
  sprite.spec = spec;
  LoadImageSpec(engine, sprite.slot, spec);
  sprite.visible = visible ? 1 : 0;
  if (CommaFollows(engine)) {
    ExpectComma(engine);
    // Set after the load, so the operand has the last word over any alpha the load left in the
    // slot.
    sprite.slot.alpha = ReadNumber(engine);  // not clamped
  }
  // A hidden load needs no mark here: if the number held a visible sprite before, its area was
  // marked above.
  if (visible) MarkSpriteChange(engine, n);
}

void Lsp(Engine& engine) {
  LoadSprite(engine, true);
}

void Lsph(Engine& engine) {
  LoadSprite(engine, false);
}

// Empties a sprite; its visible flag stays as it is.
void ClearSprite(Engine& engine, int n) {
  Sprite& sprite = engine.graphics.run.sprites.sprites[n];
  if (sprite.spec.empty()) return;
  // Must come before the spec and picture go: without them there is neither a reason to mark nor a
  // size to mark with.
  MarkIfVisible(engine, n);
  sprite.spec.clear();
  ReleaseSlot(sprite.slot);
}

void Csp(Engine& engine) {
  HideTextWindowForPicture(engine);
  const int n = ReadNumber(engine);
  if (n != -1) {
    // Called for its range check only; ClearSprite indexes the table directly.
    SpriteNumbered(engine, n);
    ClearSprite(engine, n);
    return;
  }
  // With -1 every loaded sprite is cleared and also moved to (-1000, -1000); clearing a single
  // number keeps its position.
  for (int i = 0; i < kSpriteCount; ++i) {
    Sprite& sprite = engine.graphics.run.sprites.sprites[i];
    if (sprite.spec.empty()) continue;
    ClearSprite(engine, i);
    sprite.x = sprite.y = -1000;
  }
}

void Vsp(Engine& engine) {
  HideTextWindowForPicture(engine);
  const int n = ReadNumber(engine);
  Sprite& sprite = SpriteNumbered(engine, n);
  ExpectComma(engine);
  const int visible = ReadNumber(engine);
  // The operand is stored as given and any value but 0 shows the sprite, so going from 1 to 2
  // still counts as a change.
  if (sprite.spec.empty() || sprite.visible == visible) return;
  sprite.visible = visible;
  MarkSpriteChange(engine, n);
}

void Cell(Engine& engine) {
  const int n = ReadNumber(engine);
  Sprite& sprite = SpriteNumbered(engine, n);
  ExpectComma(engine);
  sprite.slot.currentCell = ReadNumber(engine);
  sprite.slot.animationStart = engine.platform.Ticks();
  if (sprite.visible) MarkSprite(engine, n);
}

int ClampAlpha(int64_t alpha) {
  return static_cast<int>(std::clamp<int64_t>(alpha, 0, 255));
}

// msp (relative) and amsp (absolute): position and, with a fourth operand, alpha.
void MoveSprite(Engine& engine, bool relative) {
  HideTextWindowForPicture(engine);
  const int n = ReadNumber(engine);
  Sprite& sprite = SpriteNumbered(engine, n);
  if (sprite.spec.empty())
    ErrorBox(engine, "エラー",
             "定義されていないスプライト" + std::to_string(n) + "を使おうとしました。");
  ExpectComma(engine);
  const int x = ReadNumber(engine);
  ExpectComma(engine);
  const int y = ReadNumber(engine);
  // Marked on both sides of the move: first the area the sprite leaves, then the one it enters.
  if (sprite.visible) MarkSprite(engine, n);
  sprite.x = relative ? ClampPosition(int64_t{sprite.x} + x) : x;
  sprite.y = relative ? ClampPosition(int64_t{sprite.y} + y) : y;
  if (sprite.visible) MarkSprite(engine, n);
  // Alpha needs no mark of its own, since the area it affects is the one just marked.
  if (!CommaFollows(engine)) return;
  ExpectComma(engine);
  const int alpha = ReadNumber(engine);
  SpriteSlot& slot = sprite.slot;
  if (!relative) {
    // An absolute alpha of -1 becomes 0 here, so amsp cannot bring back kAlphaNotSet.
    slot.alpha = ClampAlpha(alpha);
    return;
  }
  // An unset alpha is -1, which would spoil the sum; it counts as opaque, so msp with -55 gives
  // 200.
  if (slot.alpha == kAlphaNotSet) slot.alpha = 255;
  slot.alpha = ClampAlpha(int64_t{slot.alpha} + alpha);
}

void Msp(Engine& engine) {
  MoveSprite(engine, true);
}

void Amsp(Engine& engine) {
  MoveSprite(engine, false);
}

void SetAllHidden(Engine& engine, bool hidden) {
  // Only the flag changes; each sprite keeps its own visible value, which allspresume thereby
  // brings back.
  engine.graphics.run.sprites.allHidden = hidden;
  MarkScreenDirty(engine);
}

void AllSpHide(Engine& engine) {
  SetAllHidden(engine, true);
}

void AllSpResume(Engine& engine) {
  SetAllHidden(engine, false);
}

void GetSpMode(Engine& engine) {
  const int target = ReadNumVarTarget(engine, "getspmodeの第一引数は数字変数です。");
  ExpectComma(engine);
  const Sprite& sprite = SpriteNumbered(engine, ReadNumber(engine));
  SetNumVar(engine, target, sprite.visible);
}

void GetSpSize(Engine& engine) {
  const Sprite& sprite = SpriteNumbered(engine, ReadNumber(engine));
  ExpectComma(engine);
  const int width = ReadNumVarTarget(engine, "getspsizeの第ニ引数は数字変数です。");
  ExpectComma(engine);
  const int height = ReadNumVarTarget(engine, "getspsizeの第三引数は数字変数です。");
  // The size is that of one cell as drawn: a 400 pixel wide alpha-masked picture of 2 cells
  // reports 100.
  SetNumVar(engine, width, VisibleWidth(sprite.slot));
  SetNumVar(engine, height, sprite.slot.surface.height);
  if (CommaFollows(engine)) {
    ExpectComma(engine);
    const int cells = ReadNumVarTarget(engine, "getspsizeの第四引数は数字変数です。");
    SetNumVar(engine, cells, sprite.slot.cellCount);
  }
}

// Loads the picture again from its file: the remembered spec text is cleared first so that
// LoadImageSpec does not take it for the picture already loaded.
void Reload(Engine& engine, SpriteSlot& slot, std::string spec) {
  slot.specText.clear();
  LoadImageSpec(engine, slot, spec);
}

// n = -1 is the text window's picture.
void SpReload(Engine& engine) {
  const int n = ReadNumber(engine);
  if (n == -1) {
    SpriteSlot& window = engine.graphics.process.layers.textWindow.picture(engine);
    // Reload takes the spec by value because the argument here is the very string it clears; a
    // reference would hand LoadImageSpec an empty text.
    if (!window.specText.empty()) Reload(engine, window, window.specText);
    return;
  }
  Sprite& sprite = SpriteNumbered(engine, n);
  if (!sprite.spec.empty()) Reload(engine, sprite.slot, sprite.spec);
}

struct Gradient {
  int from[3], to[3];  // red, green, blue at the first and the last keyed row
  // Red, green, blue of the colour to replace, compared exactly.
  int key[3];
  // Written to the mask pixels of recoloured pixels; unused in the other transparency modes.
  int maskAlpha;
};

// Pixels are stored blue, green, red while the gradient holds red first, hence the crossed
// indices.
bool IsKey(const uint8_t* bgr, const Gradient& g) {
  return bgr[2] == g.key[0] && bgr[1] == g.key[1] && bgr[0] == g.key[2];
}

// Recolours the key-coloured pixels of the first cell with a vertical gradient between the first
// and the last row holding the key; in an alpha-mask picture their mask pixels get the alpha.
void ApplyGradient(SpriteSlot& slot, const Gradient& g) {
  Surface& surface = slot.surface;
  if (!HasPicture(slot) || surface.bitsPerPixel != 24) return;
  const int width = std::min(VisibleWidth(slot), surface.width);
  const bool masked = slot.transparencyMode == TransparencyMode::AlphaMask;
  const auto rowHasKey = [&](int y) {
    const uint8_t* row = surface.Row(y);
    for (int x = 0; x < width; ++x)
      if (IsKey(row + 3 * x, g)) return true;
    return false;
  };
  int first = 0;
  while (first < surface.height && !rowHasKey(first)) ++first;
  // Without a key pixel the picture stays as it is. Past this point at least one row has the key,
  // so the search from the bottom needs no bound.
  if (first == surface.height) return;
  int last = surface.height - 1;
  while (!rowHasKey(last)) --last;
  const int span = last - first;
  for (int k = 0; k <= span; ++k) {
    uint8_t* row = surface.Row(first + k);
    int colour[3];
    // Linear between the ends: from 0 to 255 over a span of 4, row 1 gets 255 * 1 / 4 = 63 and row
    // 4 gets 255. A single keyed row has span 0 and takes the first colour, which avoids dividing
    // by zero.
    for (int c = 0; c < 3; ++c)
      colour[c] = span == 0 ? g.from[c] : (g.from[c] * (span - k) + g.to[c] * k) / span;
    for (int x = 0; x < width; ++x) {
      uint8_t* p = row + 3 * x;
      if (!IsKey(p, g)) continue;
      p[0] = static_cast<uint8_t>(colour[2]);
      p[1] = static_cast<uint8_t>(colour[1]);
      p[2] = static_cast<uint8_t>(colour[0]);
      // The mask half starts one visible width to the right, so the mask pixel of column x is at x
      // + width.
      if (masked) std::fill(p + 3 * width, p + 3 * width + 3, static_cast<uint8_t>(g.maskAlpha));
    }
  }
  // The pixels, and perhaps the mask, were written in place, so run lengths made earlier no longer
  // fit.
  PixelsChanged(slot);
}

void SpRgbGradation(Engine& engine) {
  const int n = ReadNumber(engine);
  int values[10];
  // Ten numbers in order: first colour, last colour, key colour, then the mask alpha.
  for (int& value : values) {
    ExpectComma(engine);
    value = ReadNumber(engine);
  }
  const Gradient gradient{{values[0], values[1], values[2]},
                          {values[3], values[4], values[5]},
                          {values[6], values[7], values[8]},
                          values[9]};
  if (n == -1) {  // the text window's picture
    const TextWindowLayer& window = engine.graphics.process.layers.textWindow;
    ApplyGradient(window.picture(engine), gradient);
    // The window's picture has no sprite position, so the rectangle to mark comes from the
    // window's owner.
    const ScreenRect rect = window.rect(engine);
    MarkDirty(engine, rect.left, rect.top, rect.right, rect.bottom);
    return;
  }
  ApplyGradient(SpriteNumbered(engine, n).slot, gradient);
  MarkSprite(engine, n);
}

// The last field lists the operands in the order the handler reads them, optional ones in
// brackets: getspsize takes a number, two variables and perhaps a third.
constexpr CommandRow kRows[] = {
    {"mode_saya", true, [](Engine& e) { e.graphics.game.modeSaya = true; }, ""},
    {"lsp", false, Lsp, "np[n]"},
    {"lsph", false, Lsph, "np[n]"},
    {"csp", false, Csp, "n"},
    {"vsp", false, Vsp, "nn"},
    {"cell", false, Cell, "nn"},
    {"msp", false, Msp, "nnn[n]"},
    {"amsp", false, Amsp, "nnn[n]"},
    {"allsphide", false, AllSpHide, ""},
    {"allspresume", false, AllSpResume, ""},
    {"getspmode", false, GetSpMode, "vn"},
    {"getspsize", false, GetSpSize, "nvv[v]"},
    {"spreload", false, SpReload, "n"},
    {"sp_rgb_gradation", false, SpRgbGradation, "nnnnnnnnnnn"},
};

}  // namespace

std::span<const CommandRow> SpriteCommandRows() {
  return kRows;
}
