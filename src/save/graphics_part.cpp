// The graphics subsystem's part of a save: the background, the standing pictures, the 1000
// sprites, the colour filters, the bars and numbers and the effect speed; loading rebuilds the
// scene from them.
#include <algorithm>
#include <charconv>

#include "graphics/bmp_decode.h"
#include "graphics/graphics_state.h"
#include "graphics/image_load.h"
#include "graphics/screen.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"
#include "platform/files.h"
#include "save/save_image.h"
#include "save/save_parts.h"
#include "save/save_paths.h"

namespace {

// The sprite with this spec is saved with an empty one, so loading brings back no picture for it.
// Its position, visibility and cell are still written.
constexpr std::string_view kBacklogSprite = "bklg";

// The background by its name: a colour, black, white, or a picture.
void RestoreBackground(Engine& engine, std::string_view bgcpyFile) {
  SpriteTables& tables = engine.graphics.run.sprites;
  SpriteSlot& background = tables.background;
  const std::string& name = tables.backgroundName;
  // Every case starts from a screen-sized surface. "black", an empty name and a "*bgcpy" file that
  // is missing or cannot be decoded simply keep it.
  CreateSurface(background, engine.screen.width, engine.screen.height);
  // This background has no image name to load again, so its pixels come from the BMP file kept
  // beside the slot's data.
  if (name == "*bgcpy") {
    if (auto bytes = ReadWholeFile(bgcpyFile))
      if (auto picture = DecodeBmp(*bytes)) background.surface = std::move(*picture);
  } else if (name.size() == 7 && name[0] == '#') {
    uint32_t colour = 0;
    // Parsing stops at the first character that is not a hex digit: "#ff8000" gives 0xff8000,
    // "#12xy00" gives 0x12, and with no digit at all the colour stays 0.
    std::from_chars(name.data() + 1, name.data() + 7, colour, 16);
    FillSurface(background.surface, colour);
  } else if (name == "white") {
    FillSurface(background.surface, 0xffffff);
  } else if (!name.empty() && name != "black") {
    LoadImageSpec(engine, background, name);
    // Set after the load, so that Copy holds whatever mode the load chose.
    background.transparencyMode = TransparencyMode::Copy;
  }
  // A loaded or decoded picture can differ in size from the screen, so fitting comes last, after
  // every case.
  FitBackgroundToScreen(engine, background);
}

// A saved cell number within the picture's cells.
int32_t SavedCell(const SpriteSlot& slot, int32_t cell) {
  // With 4 cells, a saved 7 becomes 3 and -1 becomes 0. The inner max matters for a slot without
  // cells: its upper bound would be -1, below the lower one, which std::clamp does not allow.
  return std::clamp(cell, 0, std::max(slot.cellCount - 1, 0));
}

// A bar or a number as the save lays it out; numbers have no maximum.
template <typename Saved>
Saved SavedGauge(const Gauge& gauge) {
  Saved saved;
  saved.value = gauge.value;
  saved.x = gauge.x;
  saved.y = gauge.y;
  saved.width = gauge.width;
  saved.height = gauge.height;
  saved.colour = static_cast<int32_t>(gauge.colour);
  if constexpr (requires { saved.maximum; }) saved.maximum = gauge.maximum;
  return saved;
}

// The compositor checks each gauge's size as it draws, so saved values are taken as they are.
template <typename Saved>
Gauge GaugeOf(const Saved& saved) {
  // The maximum starts at 0 and is filled in below for bars only. The mask keeps the 24 colour
  // bits, so a saved -1 becomes 0xffffff.
  Gauge gauge{saved.value,
              saved.x,
              saved.y,
              saved.width,
              saved.height,
              0,
              static_cast<uint32_t>(saved.colour) & 0xffffff};
  if constexpr (requires { saved.maximum; }) gauge.maximum = saved.maximum;
  return gauge;
}

// A file of version 0 has no gauges: every entry is free.
template <typename Saved>
void RestoreGauges(std::array<Gauge, kGaugeCount>& table, const SaveImage& image,
                   const std::vector<Saved>& saved) {
  // Clearing first means a saved list shorter than the table leaves the remaining entries free;
  // entries beyond the table's size are ignored.
  table.fill(Gauge{});
  if (image.version < 1) return;
  for (size_t n = 0; n < saved.size() && n < table.size(); ++n) table[n] = GaugeOf(saved[n]);
}

}  // namespace

// Copies live state into the image without changing the engine. Pictures go in as names or specs,
// not pixels, so ReadGraphicsPart has to load them again.
void WriteGraphicsPart(const Engine& engine, SaveImage& image) {
  const GraphicsState& graphics = engine.graphics;
  const SpriteTables& tables = graphics.run.sprites;
  image.background = tables.backgroundName;
  for (int p = kLeft; p <= kRight; ++p) {
    const StandingPicture& picture = tables.standing[p];
    image.standingSpecs[p] = picture.name;
    image.standingX[p] = picture.x;
    image.standingY[p] = picture.y;
    image.standingCells[p] = picture.slot.currentCell;
  }
  for (int n = 0; n < kSpriteCount; ++n) {
    const Sprite& sprite = tables.sprites[n];
    SavedSprite& saved = image.sprites[n];
    saved.spec = sprite.spec == kBacklogSprite ? std::string() : sprite.spec;
    saved.x = sprite.x;
    saved.y = sprite.y;
    saved.visible = sprite.visible;
    saved.cell = sprite.slot.currentCell;
  }
  const ScreenFilters& filters = graphics.saved.filters;
  image.monochrome = filters.monochrome;
  image.monochromeBlue = filters.tintBlue;
  image.monochromeGreen = filters.tintGreen;
  image.monochromeRed = filters.tintRed;
  image.negative = static_cast<int32_t>(filters.negative);
  image.allSpritesHidden = tables.allHidden;
  image.effectSpeed = static_cast<int32_t>(graphics.saved.effectSpeed);
  // The gauge lists grow by push_back, so an image that is filled a second time would otherwise
  // keep its old entries in front. The fixed arrays above are just overwritten.
  image.bars.clear();
  image.numbers.clear();
  for (const Gauge& bar : graphics.saved.gauges.bars)
    image.bars.push_back(SavedGauge<SavedBar>(bar));
  for (const Gauge& number : graphics.saved.gauges.numbers)
    image.numbers.push_back(SavedGauge<SavedNumber>(number));
}

// Rebuilds the state in a fixed order: filters and speed, then the clearing, then gauges,
// background, standing pictures and sprites. `slot` serves only to find the "*bgcpy" picture file.
void ReadGraphicsPart(Engine& engine, const SaveImage& image, int slot) {
  GraphicsState& graphics = engine.graphics;
  SpriteTables& tables = graphics.run.sprites;
  ScreenFilters& filters = graphics.saved.filters;
  filters.monochrome = image.monochrome != 0;
  // Only the low 8 bits of a saved tint are kept: 300 would become 44.
  filters.tintBlue = static_cast<uint8_t>(image.monochromeBlue);
  filters.tintGreen = static_cast<uint8_t>(image.monochromeGreen);
  filters.tintRed = static_cast<uint8_t>(image.monochromeRed);
  filters.negative = static_cast<NegativeFilter>(image.negative);
  graphics.saved.effectSpeed = static_cast<EffectSpeed>(image.effectSpeed);

  ClearScreenSurfaces(engine);
  // Must come before anything is put into the tables, or it would wipe what was just restored.
  ClearSpriteTables(engine);
  tables.allHidden = image.allSpritesHidden != 0;
  RestoreGauges(graphics.saved.gauges.bars, image, image.bars);
  RestoreGauges(graphics.saved.gauges.numbers, image, image.numbers);
  // RestoreBackground takes the name from the tables, not from the image, so it has to be stored
  // first.
  tables.backgroundName = image.background;
  RestoreBackground(engine, SlotFile(engine, slot, ".ss"));
  for (int p = kLeft; p <= kRight; ++p) {
    StandingPicture& picture = tables.standing[p];
    picture.name = image.standingSpecs[p];
    // An empty position skips the rest, so its saved coordinates and cell are not applied.
    if (picture.name.empty()) continue;
    LoadImageSpec(engine, picture.slot, picture.name);
    picture.x = image.standingX[p];
    picture.y = image.standingY[p];
    // Follows the load because the limit is the cell count of the picture just loaded, which may
    // have fewer cells than when the game was saved.
    picture.slot.currentCell = SavedCell(picture.slot, image.standingCells[p]);
  }
  for (int n = 0; n < kSpriteCount; ++n) {
    const SavedSprite& saved = image.sprites[n];
    Sprite& sprite = tables.sprites[n];
    sprite.spec = saved.spec;
    sprite.x = saved.x;
    sprite.y = saved.y;
    sprite.visible = saved.visible;
    // Unlike a standing picture, a sprite without a spec has already received its saved position
    // and visibility; just the load and the cell are skipped.
    if (sprite.spec.empty()) continue;
    LoadImageSpec(engine, sprite.slot, sprite.spec);
    sprite.slot.currentCell = SavedCell(sprite.slot, saved.cell);
  }
}
