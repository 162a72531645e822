// The work the kernel hands to the subsystems above it: the message pump, the wait loop and the
// fatal error run what the owners registered when the engine was made (app/engine.cpp), so
// kernel/ never includes their folders.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen_rect.h"
#include "platform/surface.h"

struct Engine;
struct Message;

// What the wait loop asks of the subsystems it waits for.
struct WaitOwners {
  // The right click or Escape in a wait that routes them: the right-click action. True when the
  // wait ends.
  bool (*rightClick)(Engine& engine) = nullptr;
  // Before a wait that routes the right click: the routine it may start goes onto the call
  // stack, so the page start noted before the wait is copied first (the save's snapshot).
  void (*settlePageStart)(Engine& engine) = nullptr;
  // The forward wheel turn in a wait that routes it: the backlog.
  bool (*wheelForward)(Engine& engine) = nullptr;
  // A voice still plays: the auto mode waits for it to end.
  bool (*voicePlaying)(Engine& engine) = nullptr;
  // How long the auto mode lets the page stand, in ms.
  int64_t (*autoModeDelay)(const Engine& engine) = nullptr;
  // The controller's X held in a wait that routes the right click: the text window is hidden
  // while `held` stays true.
  void (*eraseWindowWhile)(Engine& engine, const std::function<bool()>& held) = nullptr;
  // The cell animations of a refreshing wait: one step, and when the next cell changes.
  void (*refreshScreen)(Engine& engine) = nullptr;
  std::optional<uint32_t> (*nextCellChange)(const Engine& engine, uint32_t now) = nullptr;
  // Whether the window timer's tick would find work now.
  bool (*timerTickHasWork)(const Engine& engine) = nullptr;
};

// What the plug-in loaders do for the folders below them, which name a library but do not load
// one.
struct PluginServices {
  // An exported procedure of the library (archive plug-ins); null when it has none or does not
  // load.
  void* (*procedure)(Engine& engine, std::string_view library, std::string_view name) = nullptr;
  // Image plug-ins: the picture the library reads from the file.
  std::optional<Surface> (*loadPicture)(Engine& engine, std::string_view library,
                                        std::string_view fileName) = nullptr;
  // Sound converters: the sound's bytes converted into PCM WAV bytes.
  std::optional<std::string> (*convertSound)(Engine& engine, std::string_view library,
                                             std::string_view extension,
                                             std::string_view bytes) = nullptr;
  // Effect libraries ("library/argument"): the library's transition from the display to the
  // scene over the rectangle; false when the library has no effect procedure.
  bool (*runEffect)(Engine& engine, std::string_view text, const ScreenRect& rect,
                    int durationMs) = nullptr;
};

using EngineStep = void (*)(Engine& engine);

struct KernelHooks {
  // Every message the pump takes goes to the window procedure.
  void (*windowProc)(Engine& engine, const Message& message) = nullptr;
  WaitOwners wait;
  PluginServices plugins;
  // Where a fatal error happened, after its message in the box (the script's file, line and
  // excerpt; UTF-8).
  std::string (*errorPlace)(const Engine& engine) = nullptr;
  // The shut-down steps of a fatal error, in order: those before its box shows (the error
  // save), those after (stopping the sound).
  std::vector<EngineStep> beforeFatalErrorBox;
  std::vector<EngineStep> afterFatalErrorBox;
  // Starts the run afresh from *start.
  EngineStep restartRun = nullptr;
};
