// State of the graphics subsystem: the screen surfaces, the picture-loading settings, the dirty
// rectangle, the effect table and the screen-wide settings of the compositor.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/image_settings.h"
#include "graphics/picture_memory.h"
#include "graphics/scene_layers.h"
#include "graphics/sprite_table.h"
#include "platform/screen_rect.h"
#include "platform/surface.h"

// One entry of the effect table; type -1 is undefined.
struct EffectDefinition {
  int type = -1;
  int duration = 0;   // ms
  std::string image;  // rule image or effect library text (Shift-JIS)
};

// Effects 0 and 1 keep their built-in meaning; 2-255 are undefined until the script defines them.
inline std::array<EffectDefinition, 256> DefaultEffectTable() {
  std::array<EffectDefinition, 256> table{};
  table[0].type = 0;
  table[1].type = 1;
  return table;
}

// What the *define block sets for the whole game; a new game lifetime starts from these.
struct GraphicsGameSettings {
  std::array<EffectDefinition, 256> effects = DefaultEffectTable();
  std::vector<std::string> imagePlugins;  // "library|extension" lines given by spi, lower case
  bool windowBack = false;                // text window composed under sprites humanz ... 0
  int effectBlank = 30;                   // ms paused after every effect but type 1
  bool effectCut = false;  // while skipping: effects instant instead of eight times faster
};

// Colour filters the compositor applies over the composed picture.
struct ScreenFilters {
  int negative = 0;  // 1 invert before the monochrome filter, 2 after it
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

// What a run changes of the screen-wide settings; RestartFromStart starts it afresh and a save
// holds all of it.
struct GraphicsRunState {
  int effectSpeed = 0;  // 0 normal, 1 durations halved, 2 every effect instant
  ScreenFilters filters;
  Gauges gauges;
  bool operator==(const GraphicsRunState&) const = default;
};

// Pictures of the off-screen drawing commands; a save holds neither picture.
struct OffscreenPictures {
  SpriteSlot screenshot;  // the reduced display made by `getscreenshot` (save thumbnails)
  // The button picture `btndef` loads (through the ui subsystem, which keeps its name); image
  // buttons highlight from it and `blt` copies from it.
  SpriteSlot buttonDefinition;
};

struct GraphicsState {
  GraphicsGameSettings game;  // lasts a game
  Surface display;            // what the window shows
  ImageLoadSettings imageLoad;
  Surface scene;    // the composed picture
  Surface scratch;  // work area of the effects
  SpriteTables sprites;
  ScreenRect dirty;
  GraphicsRunState run;  // lasts a run
  OffscreenPictures offscreen;
  bool notEraseMan = false;   // allsphide leaves the standing pictures
  bool systemMenuOn = false;  // with mode_saya: sprites 0-9, bars and numbers are not drawn
  SceneLayers layers;         // the layers other subsystems draw
  // The budget of the decoded pictures (process lifetime; `--picture-memory` sets it). Shared
  // with the charges of the surfaces, so that it outlives every one of them.
  std::shared_ptr<MemoryLedger> pictureMemory = NewPictureLedger(kDefaultPictureMemoryMb);
};
