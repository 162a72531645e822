// Engine: the one state object of the interpreter. Each subsystem owns one member, declared in
// its own folder; behaviour is free functions over Engine&. A test builds a fresh Engine over a
// headless platform.
#pragma once

#include "archive/archive_state.h"
#include "graphics/graphics_state.h"
#include "kernel/kernel_state.h"
#include "platform/platform.h"
#include "plugin/plugin_state.h"
#include "save/save_state.h"
#include "script/script_state.h"
#include "sound/sound_state.h"
#include "text/text_state.h"
#include "ui/ui_state.h"

struct ScreenSize {
  int width = 640;
  int height = 480;
};

struct Engine {
  // Connects the layers other subsystems draw into the compositor.
  explicit Engine(Platform& platform);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Platform& platform;
  ScreenSize screen;
  InputState input;
  ShellState shell;
  ScriptState script;
  TextState text;
  GraphicsState graphics;
  ArchiveState archive;
  SoundState sound;
  UiState ui;
  SaveState save;
  PluginState plugin;
};
