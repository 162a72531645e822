// The functions the engine exports to plug-ins by name (declared in include/vesk/plugin.h).
// Each acts on the engine of the plug-in call in progress and does nothing outside one. They
// draw at once and mark nothing for recomposition. Sprite numbers outside 0-999 and pictures a
// plug-in describes inconsistently are refused; no pointer is followed beyond the sizes given.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "archive/archive_lookup.h"
#include "graphics/blend.h"
#include "graphics/display_drawing.h"
#include "graphics/graphics_state.h"
#include "graphics/image_load.h"
#include "graphics/sprite_table.h"
#include "kernel/engine.h"
#include "kernel/pump.h"
#include "plugin/host_call.h"
#include "plugin/picture_record.h"
#include "plugin/plugin_state.h"
#include "text/text_state.h"
#include "ui/ui_state.h"

namespace {

// Runs an export's body with the host engine; an exception is held for the running entry.
// Outside a plug-in call the export does nothing and returns its result type's zero.
template <typename Body>
auto ForPlugin(Body body) -> decltype(body(std::declval<Engine&>())) {
  using Result = decltype(body(std::declval<Engine&>()));
  // The engine is non-null only while a plug-in call runs, so each export built on this helper
  // needs no check of its own. Result() is 0 or null for a value type and is also valid for a body
  // that returns void.
  Engine* engine = HostEngine();
  if (!engine) return Result();
  try {
    return body(*engine);
  } catch (...) {
    // The exception must not unwind through the plug-in's own frames, which may be plain C. It is
    // parked here, and the plug-in carries on with a zero result until it returns.
    HoldForEntry(std::current_exception());
    return Result();
  }
}

// Hands out the table's own slot, not a copy, so what a caller changes in it stays changed after
// the export returns.
SpriteSlot* SpriteSlotOf(Engine& engine, int32_t sprite) {
  if (sprite < 0 || sprite >= kSpriteCount) return nullptr;
  return &engine.graphics.run.sprites.sprites[sprite].slot;
}

// The record is filled afresh at each request, because it holds a bare pointer to the surface's
// pixels along with its size and stride.
VeskPicture* PictureOf(VeskPicture& record, Surface& surface) {
  record = PictureRecord(surface);
  return &record;
}

// Dividing the row length avoids the overflow that width * 3 could have. A width of 640 needs at
// least 1920 bytes: 1919 / 3 is 639 and is refused. A zero or negative row length fails the same
// test.
bool UsablePicture(const VeskPicture* picture) {
  return picture && picture->pixels && picture->width > 0 && picture->height > 0 &&
         picture->bytes_per_row / 3 >= picture->width;
}

// Copies the surface's top-left area into the picture, as far as both reach (no blending).
void CopyInto(const Surface& source, VeskPicture& target) {
  const int width = std::min(source.width, target.width);
  const int height = std::min(source.height, target.height);
  for (int y = 0; y < height; ++y) {
    const uint8_t* from = source.Row(y);
    // The picture's rows run bottom-up: in a target 480 high, source row 0 goes to row 479. A
    // shorter source therefore still lands at the top. The size_t cast keeps the product out of
    // 32-bit arithmetic.
    uint8_t* to = target.pixels + static_cast<size_t>(target.height - 1 - y) * target.bytes_per_row;
    for (int x = 0; x < width; ++x, to += 3) {
      // The target has three bytes a pixel, blue first. An 8-bit source goes through its palette;
      // other sources are taken as already having that layout.
      if (source.bitsPerPixel == 8) {
        const PaletteEntry& colour = source.palette[from[x]];
        to[0] = colour.blue, to[1] = colour.green, to[2] = colour.red;
      } else {
        std::memcpy(to, from + 3 * x, 3);
      }
    }
  }
}

}  // namespace

extern "C" {

void* VeskGetWindow(void) {
  return ForPlugin([](Engine& engine) -> void* { return &engine.platform; });
}

// The height is also the return value, so 0 tells the plug-in that no call is in progress; the
// outputs are then left as they were.
int32_t VeskGetWindowSize(int32_t* width, int32_t* height) {
  return ForPlugin([&](Engine& engine) {
    if (width) *width = engine.screen.width;
    if (height) *height = engine.screen.height;
    return static_cast<int32_t>(engine.screen.height);
  });
}

int32_t VeskDoEvents(void) {
  // If pumping throws, ForPlugin gives 0 here, which alone would read as "keep going"; that is why
  // HostEngine is asked again below.
  const int32_t closing = ForPlugin([](Engine& engine) -> int32_t {
    PumpMessage(engine);
    return engine.kernel.requests.exit ? 1 : 0;
  });
  // Once the close (or an error) is held, or outside a plug-in call, the loop should end.
  return HostEngine() ? closing : 1;
}

// The record lives in the run state, so the pointer outlasts this call. A later request refills
// the same record, and ResetPluginsForRun empties it.
VeskPicture* VeskGetDestDC(void) {
  return ForPlugin([](Engine& engine) {
    return PictureOf(engine.plugin.run.display, engine.graphics.run.display);
  });
}

VeskPicture* VeskGetSrcDC(void) {
  return ForPlugin(
      [](Engine& engine) { return PictureOf(engine.plugin.run.scene, engine.graphics.run.scene); });
}

// Presents the display surface as it stands, without composing. Drawing done by the Draw exports
// shows up this way; what RenderSprite put into the scene does not.
void VeskRefreshWindow(void) {
  ForPlugin([](Engine& engine) { engine.platform.Present(engine.graphics.run.display); });
}

void VeskGetFontType(char* face, int32_t* index) {
  ForPlugin([&](Engine& engine) {
    const std::string& chosen = engine.text.game.selectedFace;
    if (face) {
      // Leaves one byte for the NUL: `face` must have room for VESK_FACE_NAME_SIZE bytes, and a
      // longer name is cut.
      const size_t length = std::min<size_t>(chosen.size(), VESK_FACE_NAME_SIZE - 1);
      std::memcpy(face, chosen.data(), length);
      face[length] = '\0';
    }
    // The face's place in the font menu's list; a face the list lacks leaves the index alone.
    const std::vector<std::string>& listed = engine.ui.fontChoices;
    const auto found = std::ranges::find(listed, chosen);
    if (index && found != listed.end()) *index = static_cast<int32_t>(found - listed.begin());
  });
}

int32_t GetSpriteData(int32_t sprite, int32_t* width, int32_t* height, int32_t* cells) {
  return ForPlugin([&](Engine& engine) -> int32_t {
    const SpriteSlot* slot = SpriteSlotOf(engine, sprite);
    if (!slot) return 0;
    if (width) *width = VisibleWidth(*slot);
    if (height) *height = slot->surface.height;
    if (cells) *cells = slot->cellCount;
    return slot->cellCount;
  });
}

void RenderSprite(int32_t sprite, int32_t cell, int32_t x, int32_t y, int32_t alpha) {
  ForPlugin([&](Engine& engine) {
    SpriteSlot* slot = SpriteSlotOf(engine, sprite);
    if (!slot) return;
    // Has to precede the blit: BlitSlot is given no cell or alpha and draws with what the slot
    // holds.
    LimitCellAndAlpha(*slot, cell, alpha);
    if (!HasPicture(*slot)) return;
    // The clip's right and bottom edges are inclusive, hence the -1: a cell 50 wide drawn at x =
    // 100 covers columns 100 to 149.
    const ClipRect clip{x, y, x + VisibleWidth(*slot) - 1, y + slot->surface.height - 1};
    BlitSlot(*slot, engine.graphics.run.scene, clip, x, y, engine.screen.width,
             engine.screen.height);
  });
}

// Needs no engine, so a plug-in can free its picture outside a call too. Clearing the pointer
// makes a second call harmless; the VeskDib itself belongs to the caller.
void FreeDIB(VeskDib* dib) {
  if (!dib) return;
  std::free(dib->pixels);
  dib->pixels = nullptr;
}

void AllocDIB(VeskDib* dib, const char* imageSpec) {
  if (!dib) return;
  *dib = {};
  // The record was emptied before this point, so a null spec, a failed load, a lack of memory or a
  // call outside a plug-in leaves it with null pixels.
  ForPlugin([&](Engine& engine) {
    if (!imageSpec) return;
    SpriteSlot slot;
    LoadImageSpec(engine, slot, imageSpec);
    const Surface& picture = slot.surface;
    if (!HasPicture(slot)) return;
    // The loaded slot dies with this body, so the pixels are copied into memory the plug-in owns.
    // It must come from malloc because FreeDIB releases it with free.
    auto* pixels = static_cast<uint8_t*>(std::malloc(picture.pixels.size()));
    if (!pixels) return;
    std::memcpy(pixels, picture.pixels.data(), picture.pixels.size());
    *dib = {picture.width, picture.height, static_cast<int32_t>(picture.palette.size()), pixels};
  });
}

void DrawBG(void) {
  ForPlugin([](Engine& engine) {
    // A local record is enough here, as nothing keeps it after the copy; the one handed out by
    // VeskGetDestDC stays untouched.
    VeskPicture display{};
    CopyInto(engine.graphics.run.sprites.background.surface,
             *PictureOf(display, engine.graphics.run.display));
  });
}

void DrawBG2(int32_t cx, int32_t cy, int32_t xScale, int32_t yScale, int32_t rotation) {
  ForPlugin([&](Engine& engine) {
    SpriteSlot& background = engine.graphics.run.sprites.background;
    // These settings are written into the engine's own background slot and remain there. They make
    // the scaled draw show the whole picture, opaque, as a single cell.
    background.transparencyMode = TransparencyMode::Copy;
    background.alpha = 255;
    background.currentCell = 0;
    background.cellCount = 1;
    DrawScaledOntoDisplay(engine, background, cx, cy, xScale, yScale, rotation);
  });
}

void DrawSP(int32_t sprite, int32_t cell, int32_t alpha, int32_t x, int32_t y) {
  ForPlugin([&](Engine& engine) {
    SpriteSlot* slot = SpriteSlotOf(engine, sprite);
    if (!slot) return;
    // As in RenderSprite, the cell and alpha go to the slot first, since DrawOntoDisplay is not
    // given them. The target here is the display, not the scene.
    LimitCellAndAlpha(*slot, cell, alpha);
    DrawOntoDisplay(engine, *slot, x, y);
  });
}

void DrawSP2(int32_t sprite, int32_t cell, int32_t alpha, int32_t cx, int32_t cy, int32_t xScale,
             int32_t yScale, int32_t rotation) {
  ForPlugin([&](Engine& engine) {
    SpriteSlot* slot = SpriteSlotOf(engine, sprite);
    if (!slot) return;
    LimitCellAndAlpha(*slot, cell, alpha);
    DrawScaledOntoDisplay(engine, *slot, cx, cy, xScale, yScale, rotation);
  });
}

void DrawClear(void) {
  ForPlugin([](Engine& engine) { FillSurface(engine.graphics.run.display, 0); });
}

void DrawFill(int32_t red, int32_t green, int32_t blue) {
  ForPlugin([&](Engine& engine) {
    // Clamping keeps a channel from spilling into its neighbour: 300, -5, 128 becomes 255, 0, 128,
    // packed as 0xff0080.
    const uint32_t rgb =
        std::clamp(red, 0, 255) << 16 | std::clamp(green, 0, 255) << 8 | std::clamp(blue, 0, 255);
    FillSurface(engine.graphics.run.display, rgb);
  });
}

void BltSpriteTo(VeskPicture* target, int32_t sprite) {
  ForPlugin([&](Engine& engine) {
    const SpriteSlot* slot = SpriteSlotOf(engine, sprite);
    // The surface is copied from its top-left corner whatever the current cell is, so a picture of
    // several cells arrives as it is stored. Target pixels beyond the source keep their contents.
    if (slot && UsablePicture(target)) CopyInto(slot->surface, *target);
  });
}

void BltBGTo(VeskPicture* target) {
  ForPlugin([&](Engine& engine) {
    if (UsablePicture(target)) CopyInto(engine.graphics.run.sprites.background.surface, *target);
  });
}

// Returns 1 when the entry is found, otherwise 0 with the outputs untouched. Any output may be
// null, so a plug-in can ask just whether a name exists. `archivePath` needs VESK_PATH_SIZE bytes.
int32_t VPKGetFile(const char* name, char* archivePath, int32_t* offset, int32_t* length) {
  return ForPlugin([&](Engine& engine) -> int32_t {
    if (!name) return 0;
    const std::optional<ArchiveEntry> entry = FindArchiveEntry(engine, name);
    if (!entry) return 0;
    if (archivePath) {
      const size_t size = std::min<size_t>(entry->archivePath.size(), VESK_PATH_SIZE - 1);
      std::memcpy(archivePath, entry->archivePath.data(), size);
      archivePath[size] = '\0';
    }
    if (offset) *offset = static_cast<int32_t>(entry->FilePosition());
    if (length) *length = static_cast<int32_t>(entry->unpackedLength);
    return 1;
  });
}

}  // extern "C"
