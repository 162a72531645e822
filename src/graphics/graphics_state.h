// State of the graphics subsystem by lifetime: the define block's settings (a game), the screen
// surfaces, the sprite tables and the dirty rectangle (a run), the screen-wide settings a save
// holds, and the layers and the picture budget (the process).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/effect_type.h"
#include "graphics/image_settings.h"
#include "graphics/picture_memory.h"
#include "graphics/scene_layers.h"
#include "graphics/sprite_table.h"
#include "platform/screen_rect.h"
#include "platform/surface.h"

// One entry of the effect table.
struct EffectDefinition {
  EffectType type = EffectType::Undefined;
  int duration = 0;   // ms
  std::string image;  // rule image or effect library text (Shift-JIS)
};

// Effects 0 and 1 keep their built-in meaning; 2-255 are undefined until the script defines them.
inline std::array<EffectDefinition, 256> DefaultEffectTable() {
  std::array<EffectDefinition, 256> table{};
  table[0].type = EffectType::None;
  table[1].type = EffectType::Instant;
  return table;
}

// What the *define block sets for the whole game; a new game lifetime starts from these.
struct GraphicsGameSettings {
  std::array<EffectDefinition, 256> effects = DefaultEffectTable();
  std::vector<std::string> imagePlugins;  // "library|extension" lines given by spi, lower case
  bool windowBack = false;                // text window composed under sprites humanz ... 0
  int effectBlank = 30;                   // ms paused after every effect but type 1
  bool effectCut = false;  // while skipping: effects instant instead of eight times faster
  ImageLoadSettings imageLoad;
  bool notEraseMan = false;  // allsphide leaves the standing pictures
  bool modeSaya = false;     // mode_saya: the system menu hides sprites 0-9, bars and numbers
};

// The negative filter as `nega` gives it; other numbers leave the colours as they are.
enum class NegativeFilter : int32_t { Off = 0, BeforeMonochrome = 1, AfterMonochrome = 2 };

// Colour filters the compositor applies over the composed picture.
struct ScreenFilters {
  NegativeFilter negative = NegativeFilter::Off;  // inverts before or after the monochrome
  bool monochrome = false;
  uint8_t tintRed = 255, tintGreen = 255, tintBlue = 255;
  bool operator==(const ScreenFilters&) const = default;
};

// The gauges the compositor draws over every sprite (`bar`, `prnum`); a save holds both tables.
// An entry with x = -1 is free.
struct Gauge {
  int32_t value = 0;
  int32_t x = -1, y = 0;
  int32_t width = 0, height = 0;  // bars: the full width; numbers: one character's width
  int32_t maximum = 0;            // bars only
  uint32_t colour = 0;            // 0xRRGGBB
  bool operator==(const Gauge&) const = default;
};
inline constexpr int kGaugeCount = 100;
struct Gauges {
  std::array<Gauge, kGaugeCount> bars;
  std::array<Gauge, kGaugeCount> numbers;
  bool operator==(const Gauges&) const = default;
};

// The effect speed as `effectspeed` gives it; other numbers play at the normal speed.
enum class EffectSpeed : int32_t { Normal = 0, Halved = 1, Instant = 2 };

// What a run changes of the screen-wide settings; RestartFromStart starts it afresh and a save
// holds all of it.
struct GraphicsSavedState {
  EffectSpeed effectSpeed = EffectSpeed::Normal;
  ScreenFilters filters;
  Gauges gauges;
  bool operator==(const GraphicsSavedState&) const = default;
};

// Pictures of the off-screen drawing commands; a save holds neither picture.
struct OffscreenPictures {
  SpriteSlot screenshot;  // the reduced display made by `getscreenshot` (save thumbnails)
  // The button picture `btndef` loads (through the ui subsystem, which keeps its name); image
  // buttons highlight from it and `blt` copies from it.
  SpriteSlot buttonDefinition;
};

// What the screen shows during a run. The surfaces are made for each game's screen size and
// cleared, with the sprite tables, when a run starts; a save holds the sprite tables.
struct GraphicsRunState {
  Surface display;  // what the window shows
  Surface scene;    // the composed picture
  Surface scratch;  // work area of the effects
  SpriteTables sprites;
  ScreenRect dirty;
  OffscreenPictures offscreen;
  bool systemMenuOn = false;  // with mode_saya: sprites 0-9, bars and numbers are not drawn
};

// What lasts the process.
struct GraphicsProcessState {
  SceneLayers layers;  // the layers other subsystems draw
  // The budget of the decoded pictures (`--picture-memory` sets it). Shared with the charges of
  // the surfaces, so that it outlives every one of them.
  std::shared_ptr<MemoryLedger> pictureMemory = NewPictureLedger(kDefaultPictureMemoryMb);
};

struct GraphicsState {
  GraphicsGameSettings game;
  GraphicsRunState run;
  GraphicsSavedState saved;
  GraphicsProcessState process;
};
