// State of the plugin subsystem: the library cache (it lasts the whole process), the layer
// slots the *define block fills (a game), what the calls of one run use, and what a save holds.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/dynamic_library.h"
#include "vesk/plugin.h"

inline constexpr int kPluginLibraryCapacity = 256;
inline constexpr int kLayerCount = 32;

// One loaded library: the path text exactly as the caller gave it, and the library (null when
// loading failed, so that a missing library is not tried again).
struct PluginLibrarySlot {
  std::string path;
  std::unique_ptr<DynamicLibrary> library;
};

struct PluginLibraries {
  // Libraries loaded so far, in load order; only the first `count` are used.
  std::array<PluginLibrarySlot, kPluginLibraryCapacity> slots;
  int count = 0;
};

// One layer plug-in attached by `setlayer`; a procedure the library lacks stays null.
struct LayerSlot {
  int32_t interval = 0;  // ms between Timer calls; 0 = none
  uint32_t lastTick = 0;
  VeskLayerInitializeProc initialize = nullptr;
  VeskLayerFinalizeProc finalize = nullptr;
  VeskLayerTimerProc timer = nullptr;
  VeskLayerDrawProc draw = nullptr;
  VeskLayerMessageProc message = nullptr;
  std::string argument;  // Shift-JIS
};

struct PluginGameState {
  std::array<LayerSlot, kLayerCount> layers;
  bool finalized = false;  // the layers' Finalize calls have been made
};

struct PluginRunState {
  // A one-shot plug-in draws into the window: repaints leave the window alone meanwhile.
  bool externalDrawing = false;
  // The picture records the host exports hand out for the display Surface and the scene.
  VeskPicture display{};
  VeskPicture scene{};
};

// Nothing of the plug-ins is saved: the *define block attaches the layers again.
struct PluginSavedState {};

struct PluginState {
  PluginLibraries libraries;
  PluginGameState game;
  PluginRunState run;
  PluginSavedState saved;
};
