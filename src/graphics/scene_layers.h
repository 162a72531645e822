// The layers of the scene that other subsystems own. The compositor decides where each lies in
// the order of the scene; the owner draws it. Owners register their functions when the engine
// is made (app/engine.cpp), so graphics/ never includes their folders.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/screen_rect.h"
#include "platform/surface.h"

struct Engine;
struct SpriteSlot;
class FontRenderer;

// One font of the text settings, as text sprites draw with it.
struct TextFont {
  std::string face;  // Shift-JIS
  int width = 0, height = 0;
  int advance = 0;  // pen movement per character
  bool bold = false;
};

// The fonts text sprites use: the sprite-text font once `spfont` set it, else the window's,
// with the window's shading.
struct TextSpriteFonts {
  TextFont window;
  std::optional<TextFont> sprite;
  bool shaded = false;
  bool shadeDistance = false;  // the shade distance (dx, dy) was set
  int shadeDx = 0, shadeDy = 0;
};

// The text window with its text.
struct TextWindowLayer {
  // Draws the window over `area` of the scene when it is on the screen.
  void (*draw)(Engine& engine, Surface& scene, const ScreenRect& area) = nullptr;
  // Takes the window off the screen before a picture changes.
  void (*hide)(Engine& engine) = nullptr;
  // The window stays on the screen while standing pictures change.
  bool (*staysForStandingPictures)(const Engine& engine) = nullptr;
  // The window's own picture, which sprite commands reach as sprite -1, and its rectangle.
  SpriteSlot& (*picture)(Engine& engine) = nullptr;
  ScreenRect (*rect)(const Engine& engine) = nullptr;
  // The characters' renderer (the text output's own) and the fonts of text sprites.
  FontRenderer& (*fonts)(Engine& engine) = nullptr;
  TextSpriteFonts (*spriteFonts)(const Engine& engine) = nullptr;
};

// Layer plug-ins, drawn where a sprite "*n" lies.
struct PluginLayers {
  // Their timers run on the window timer (PluginTimerTick), not in the animation pass.
  void (*draw)(Engine& engine, int layer, Surface& scene, const ScreenRect& area) = nullptr;
};

// The highlight of the button under the pointer during a button wait, over everything else.
struct ButtonHighlightLayer {
  void (*draw)(Engine& engine, Surface& scene, const ScreenRect& area) = nullptr;
};

struct SceneLayers {
  TextWindowLayer textWindow;
  PluginLayers plugins;
  ButtonHighlightLayer buttonHighlight;
};
