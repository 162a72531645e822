// The layers of the scene that other subsystems own. The compositor decides where each lies in
// the order of the scene; the owner draws it. Owners register their functions when the engine
// is made (shell/engine.cpp), so graphics/ never includes their folders.
#pragma once

#include <cstdint>

#include "platform/screen_rect.h"
#include "platform/surface.h"

struct Engine;
struct SpriteSlot;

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
