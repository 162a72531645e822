/*
 * Keeps the list of defined buttons, finds the one under a point and shows the highlight.
 * MakeButton decodes a kind and a target from the source coordinates, and the drawing code
 * branches on that kind: sprite buttons change their cell, text buttons are redrawn in another
 * colour, and image buttons mark their area for DrawButtonHighlight to fill during composing. The
 * highlight is a single index into the list, held in the shared run state. SetHighlight must
 * therefore store the new index before it redraws, and an index loses its meaning when the list
 * changes.
 */
#include "ui/buttons.h"

#include <algorithm>

#include "graphics/compose.h"
#include "graphics/dirty.h"
#include "graphics/graphics_state.h"
#include "graphics/image_load.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "text/output.h"
#include "ui/exbtn_string.h"
#include "ui/self_voicing.h"

namespace {

Sprite* SpriteOfSlot(Engine& engine, const ButtonSlot& slot) {
  const int n = slot.target;
  // A target outside the sprite table gives null, which callers must test.
  if (n < 0 || n >= kSpriteCount) return nullptr;
  return &engine.graphics.run.sprites.sprites[n];
}

// The pixel (x, y) of the sprite's current cell is transparent.
bool TransparentAt(const Sprite& sprite, int x, int y) {
  const SpriteSlot& slot = sprite.slot;
  const Surface& surface = slot.surface;
  // Without 24-bit pixels there is nothing to compare, so the sprite counts as solid.
  if (surface.bitsPerPixel != 24 || surface.Empty()) return false;
  const int cellX = slot.currentCell * CellWidth(slot);
  // Counts from the left edge of the whole strip of cells: with cells 100 wide, cell 1 and a point
  // 10 pixels into the sprite, px is 110.
  const int px = cellX + x - sprite.x, py = y - sprite.y;
  // Points outside the picture count as transparent.
  if (px < 0 || py < 0 || px >= surface.width || py >= surface.height) return true;
  // Pixels are stored blue, green, red; the result is packed as 0xRRGGBB to match the key colour
  // below.
  const auto pixel = [&](int ax, int ay) {
    const uint8_t* p = surface.Row(ay) + 3 * ax;
    return static_cast<uint32_t>(p[2] << 16 | p[1] << 8 | p[0]);
  };
  switch (slot.transparencyMode) {
    case TransparencyMode::AlphaMask: {
      // The mask lies to the right of the visible part within the same cell. With a visible width
      // of 50, the mask pixel for px 110 is at 160, and values above 240 there mean transparent.
      const int maskX = px + VisibleWidth(slot);
      if (maskX >= surface.width) return false;
      return surface.Row(py)[3 * maskX] > 240;
    }
    case TransparencyMode::TopLeftKey:
      return pixel(px, py) == pixel(0, 0);
    case TransparencyMode::TopRightKey:
      return pixel(px, py) == pixel(surface.width - 1, 0);
    case TransparencyMode::GivenKey:
      return pixel(px, py) ==
             static_cast<uint32_t>(slot.keyRed << 16 | slot.keyGreen << 8 | slot.keyBlue);
    case TransparencyMode::Copy:
      return false;
  }
  return false;
}

bool Contains(const ButtonSlot& slot, int x, int y) {
  return x >= slot.x && x <= slot.x2 && y >= slot.y && y <= slot.y2;
}

void DrawTextButton(Engine& engine, const ButtonSlot& slot, uint32_t colour) {
  const int item = slot.target;
  const auto& texts = engine.ui.run.customTexts;
  if (item < 0 || item >= static_cast<int>(texts.size())) return;
  // The pixel position is passed negated: a button at 120, 80 gives column -120 and line -80.
  int column = -slot.x, line = -slot.y;
  DrawItemText(engine, texts[item], column, line, colour);
}

// Which sprites are shown, to find those a highlight puts up.
std::vector<bool> ShownSprites(const Engine& engine) {
  std::vector<bool> shown;
  for (const Sprite& sprite : engine.graphics.run.sprites.sprites) shown.push_back(sprite.visible);
  return shown;
}

// What self-voicing says for a highlighted button: a text button's item, a text sprite's text,
// else the help text its highlighting put up (the text sprites shown since `before`).
std::string SpokenButtonText(const Engine& engine, const ButtonSlot& slot,
                             const std::vector<bool>& before) {
  if (slot.kind == ButtonKind::Text) {
    const int item = slot.target;
    const auto& texts = engine.ui.run.customTexts;
    return item >= 0 && item < static_cast<int>(texts.size()) ? texts[item] : std::string();
  }
  const bool ownSprite = slot.kind == ButtonKind::Sprite || slot.kind == ButtonKind::Extended;
  if (ownSprite && slot.target >= 0 && slot.target < kSpriteCount) {
    const std::string_view text =
        TextSpriteText(engine.graphics.run.sprites.sprites[slot.target].slot.specText);
    if (!text.empty()) return std::string(text);
  }
  std::string help;
  const auto& sprites = engine.graphics.run.sprites.sprites;
  for (size_t n = 0; n < sprites.size() && n < before.size(); ++n)
    if (sprites[n].visible && !before[n]) help += TextSpriteText(sprites[n].slot.specText);
  return help;
}

void ShowDirty(Engine& engine) {
  if (!DirtyEmpty(engine.graphics.run.dirty)) PresentNow(engine);
}

// Draws one slot as highlighted or not; image buttons through the compositor's layer.
void DrawSlotState(Engine& engine, int index, bool on) {
  const ButtonSlot& slot = engine.ui.saved.buttons[index];
  switch (slot.kind) {
    case ButtonKind::Image:
      MarkDirty(engine, slot.x, slot.y, slot.x2, slot.y2);
      break;
    case ButtonKind::Text:
      DrawTextButton(engine, slot, on ? engine.ui.game.selectOn : engine.ui.game.selectOff);
      // Leaves without ShowDirty, as this branch marks nothing dirty.
      return;
    case ButtonKind::Sprite:
    case ButtonKind::Extended: {
      Sprite* sprite = SpriteOfSlot(engine, slot);
      if (!sprite) return;
      const bool extended = slot.kind == ButtonKind::Extended;
      // An extended button with a single cell stays on cell 0 when highlighted, and shows its
      // state through its strings alone.
      sprite->slot.currentCell = on && (!extended || sprite->slot.cellCount > 1) ? 1 : 0;
      if (extended) sprite->visible = 1;
      MarkSpriteChange(engine, slot.target);
      if (extended) {
        // The default string comes first so that the button's own can override it. When the
        // highlight leaves, the default alone is applied, which lets it undo what the button's
        // string put up.
        ApplyExtendedSpec(engine, engine.ui.run.settings.defaultSpec);
        if (on) ApplyExtendedSpec(engine, slot.extendedSpec);
      }
      break;
    }
  }
  ShowDirty(engine);
}

}  // namespace

// The name is stored with the saved state and the picture with the run state; an empty name
// releases the picture.
void SetButtonImage(Engine& engine, const std::string& name) {
  engine.ui.saved.buttonImageName = name;
  SpriteSlot& picture = engine.graphics.run.offscreen.buttonDefinition;
  if (name.empty())
    ReleaseSlot(picture);
  else
    LoadImageSpec(engine, picture, name);
}

void ClearButtons(Engine& engine) {
  SetButtonImage(engine, "");
  engine.ui.saved.buttons.clear();
}

ButtonSlot MakeButton(int number, int x, int y, int width, int height, int sourceX, int sourceY) {
  ButtonSlot slot;
  slot.number = number;
  slot.x = x;
  slot.y = y;
  slot.width = width;
  slot.height = height;
  // The right and bottom edges are inclusive: x 100 with width 50 ends at 149. A width of 0 ends
  // at 99, left of its own start, so Contains is false for every point.
  slot.x2 = x + width - 1;
  slot.y2 = y + height - 1;
  // The order of the tests matters. A negative sourceX decides first, and -1000 and below must be
  // tested before the general negative case, which would otherwise take them too. For example,
  // -1005 is extended sprite 5 and -6 plain sprite 5.
  if (sourceX < 0) {
    slot.kind = ButtonKind::Text;
    slot.target = -sourceX - 1;
  } else if (sourceY <= -1000) {
    slot.kind = ButtonKind::Extended;
    slot.target = -sourceY - 1000;
  } else if (sourceY < 0) {
    slot.kind = ButtonKind::Sprite;
    slot.target = -sourceY - 1;
  } else {
    // The kind keeps its initial value here.
    slot.sourceX = sourceX;
    slot.sourceY = sourceY;
  }
  return slot;
}

void AddButton(Engine& engine, ButtonSlot slot) {
  auto& buttons = engine.ui.saved.buttons;
  if (static_cast<int>(buttons.size()) >= kMaxButtons)
    ErrorBox(engine, "エラー",
             "ボタン定義がオーバーフローしました。btndef命令は適切に使われていますか？");
  buttons.push_back(std::move(slot));
}

int ButtonAt(Engine& engine, int x, int y) {
  const auto& buttons = engine.ui.saved.buttons;
  const ButtonSettings& settings = engine.ui.run.settings;
  // Runs from the last button to the first, so the one defined later wins where two overlap.
  for (int i = static_cast<int>(buttons.size()) - 1; i >= 0; --i) {
    const ButtonSlot& slot = buttons[i];
    // Buttons numbered up to the mask cannot be hit: with maskbtn 10 the first that reacts is 11.
    if (slot.number <= settings.mask || !Contains(slot, x, y)) continue;
    const ButtonKind kind = slot.kind;
    if (settings.transparentHit && (kind == ButtonKind::Sprite || kind == ButtonKind::Extended)) {
      const Sprite* sprite = SpriteOfSlot(engine, slot);
      // A transparent pixel lets the search go on to the buttons underneath.
      if (sprite && TransparentAt(*sprite, x, y)) continue;
    }
    return i;
  }
  return -1;
}

std::optional<PointerPosition> ButtonPointerTarget(Engine& engine, int index) {
  const ButtonSlot& slot = engine.ui.saved.buttons[index];
  const ButtonKind kind = slot.kind;
  if (kind == ButtonKind::Sprite || kind == ButtonKind::Extended) {
    if (const Sprite* sprite = SpriteOfSlot(engine, slot)) {
      // Searches row by row for the first solid pixel, so that the pointer also lands on the
      // button when transparent pixels do not count as hits. If there is none, or no sprite, the
      // top left corner is used.
      for (int y = slot.y; y <= slot.y2; ++y)
        for (int x = slot.x; x <= slot.x2; ++x)
          if (!TransparentAt(*sprite, x, y)) return PointerPosition{x, y};
    }
  }
  return PointerPosition{slot.x, slot.y};
}

void SetHighlight(Engine& engine, int index) {
  int& highlight = engine.ui.run.highlight;
  // No change means no redraw, and the text is not spoken again on every pass of the wait.
  if (index == highlight) return;
  const int old = highlight;
  highlight = index;
  // The old index may point past the end if buttons were removed since.
  if (old >= 0 && old < static_cast<int>(engine.ui.saved.buttons.size()))
    DrawSlotState(engine, old, false);
  if (index < 0) return;
  // Taken after the old button was drawn plain. Help sprites that this hid and the new button
  // shows again thus count as new and are spoken.
  const std::vector<bool> shownBefore = ShownSprites(engine);
  DrawSlotState(engine, index, true);
  SpeakSjis(engine, SpokenButtonText(engine, engine.ui.saved.buttons[index], shownBefore));
}

// Draws nothing. A later SetHighlight sees a change even for the same button and draws it again.
void DropHighlight(Engine& engine) {
  engine.ui.run.highlight = -1;
}

void ResetButtonSprites(Engine& engine) {
  bool anyExtended = false;
  for (const ButtonSlot& slot : engine.ui.saved.buttons) {
    const ButtonKind kind = slot.kind;
    if (kind != ButtonKind::Sprite && kind != ButtonKind::Extended) continue;
    anyExtended |= kind == ButtonKind::Extended;
    Sprite* sprite = SpriteOfSlot(engine, slot);
    // Sprites already visible on cell 0 are skipped, so they cause no redraw.
    if (!sprite || (sprite->visible && sprite->slot.currentCell == 0)) continue;
    sprite->visible = 1;
    sprite->slot.currentCell = 0;
    MarkSpriteChange(engine, slot.target);
  }
  // Applied once for all extended buttons, after their sprites were reset, so that its effects are
  // not overwritten by the loop.
  if (anyExtended) ApplyExtendedSpec(engine, engine.ui.run.settings.defaultSpec);
  ShowDirty(engine);
}

void DrawTextButtons(Engine& engine, uint32_t colour) {
  for (const ButtonSlot& slot : engine.ui.saved.buttons)
    if (slot.kind == ButtonKind::Text) DrawTextButton(engine, slot, colour);
}

bool HasTextButtons(const Engine& engine) {
  return std::ranges::any_of(engine.ui.saved.buttons,
                             [](const ButtonSlot& s) { return s.kind == ButtonKind::Text; });
}

void DrawButtonHighlight(Engine& engine, Surface& scene, const ScreenRect& area) {
  const int index = engine.ui.run.highlight;
  const auto& buttons = engine.ui.saved.buttons;
  if (index < 0 || index >= static_cast<int>(buttons.size())) return;
  const ButtonSlot& slot = buttons[index];
  const Surface& image = engine.graphics.run.offscreen.buttonDefinition.surface;
  // The other kinds show their highlight in DrawSlotState.
  if (slot.kind != ButtonKind::Image || image.bitsPerPixel != 24 || image.Empty()) return;
  // The piece of the button image that lies inside both the image and the area.
  const int left = std::max({slot.x, area.left, slot.x - slot.sourceX});
  const int top = std::max({slot.y, area.top, slot.y - slot.sourceY});
  // The last term is the image's right edge on the screen. With slot.x 100, sourceX 40 and an
  // image 80 wide it is 139, so a button reaching to 149 is cut there.
  const int right = std::min({slot.x2, area.right, slot.x - slot.sourceX + image.width - 1});
  const int bottom = std::min({slot.y2, area.bottom, slot.y - slot.sourceY + image.height - 1});
  if (left > right || top > bottom) return;
  // Converts back to image coordinates: in the same example screen columns 100 to 139 are image
  // columns 40 to 79, the last one the image has.
  const ScreenRect from = {left - slot.x + slot.sourceX, top - slot.y + slot.sourceY,
                           right - slot.x + slot.sourceX, bottom - slot.y + slot.sourceY};
  MoveRect(image, from, scene, left, top);
}
