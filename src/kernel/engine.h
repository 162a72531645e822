// Engine: the one state object of the interpreter. Each subsystem owns one member, declared in
// its own folder; behaviour is free functions over Engine&. A test builds a fresh Engine over a
// headless platform.
//
// The kernel's own records are held here; every other subsystem's state is only named, and the
// application builds it with the engine. A file includes the state headers it reads, so a change
// to one subsystem's state rebuilds that subsystem and its users, and a folder that reaches the
// state of a folder above it shows in its includes.
#pragma once

#include <memory>

#include "kernel/kernel_state.h"
#include "platform/platform.h"

struct ArchiveState;
struct GraphicsState;
struct PluginState;
struct SaveState;
struct ScriptState;
struct SoundState;
struct TextState;
struct UiState;

struct ScreenSize {
  int width = 640;
  int height = 480;
};

struct SubsystemStates;  // the records of the subsystems above the kernel (app/engine.cpp)

struct Engine {
  // Builds every subsystem's state and connects the layers other subsystems draw into the
  // compositor.
  explicit Engine(Platform& platform);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

 private:
  std::unique_ptr<SubsystemStates> states_;  // built first: the references below point into it

 public:
  Platform& platform;
  ScreenSize screen;
  InputState input;
  KernelState kernel;
  ScriptState& script;
  TextState& text;
  GraphicsState& graphics;
  ArchiveState& archive;
  SoundState& sound;
  UiState& ui;
  SaveState& save;
  PluginState& plugin;
};
