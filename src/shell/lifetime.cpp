#include "shell/lifetime.h"

#include <iostream>

#include "graphics/screen.h"
#include "graphics/sprite_table.h"
#include "platform/files.h"
#include "save/persistent.h"
#include "script/executor.h"
#include "script/game_reset.h"
#include "script/labels.h"
#include "script/loader.h"
#include "script/variables.h"
#include "shell/engine.h"
#include "shell/exit.h"
#include "text/text_lifetime.h"
#include "text/traps.h"

namespace {

constexpr const char* kInstanceLockName = "MutexDesu2";

// The first start-up steps; false when the engine must not run.
bool StartProcess(Engine& engine) {
  engine.shell.instanceLock = std::make_unique<InstanceLock>();
  if (!engine.shell.instanceLock->Acquire(kInstanceLockName)) {
    engine.platform.ShowMessageBox("起動エラー", "同時に二つ実行しないでください",
                                   MessageBoxStyle::Ok, MessageBoxIcon::Error);
    return false;
  }
  SeedRandom(MillisecondsOfDay());
  engine.shell.tempDir = std::make_unique<PrivateTempDir>();
  if (!engine.shell.tempDir->Create()) {
    engine.platform.ShowMessageBox("起動エラー", "一時フォルダを作成できません。",
                                   MessageBoxStyle::Ok, MessageBoxIcon::Error);
    return false;
  }
  engine.platform.CreateWindow(engine.screen.width, engine.screen.height);
  return true;
}

void RunGameLoop(Engine& engine) {
  engine.shell.requests.fullReset = false;
  for (;;) {
    GameInit(engine);
    do {
      RestartFromStart(engine);
      engine.platform.Sleep(5);
      Execute(engine, false);
      if (engine.shell.requests.exit) return;
    } while (!engine.shell.requests.fullReset);
    if (!engine.input.fullScreen) engine.platform.ShowWindow(false);
  }
}

}  // namespace

void ReadStartupFiles(Engine& engine) {
  if (auto config = ReadWholeFile("config.txt")) {
    size_t pos = 0;
    while (pos < config->size()) {
      size_t end = config->find('\n', pos);
      if (end == std::string::npos) end = config->size();
      if (config->compare(pos, 9, "cdfadeoff") == 0) engine.shell.cdFadeOff = true;
      pos = end + 1;
    }
  }
  engine.shell.debug.startupMarker = FileExists("trace.582");
}

void GameInit(Engine& engine) {
  // G1, G4-G6: the save directory, per-game defaults and stopping sound are set by their
  // subsystems here as they come.
  ResetScriptForGame(engine);  // G2-G3, G16: user commands, arrays, limits, aliases
  SeedRandom(engine.platform.Ticks());
  LoadScript(engine);            // G7
  CreateScreenSurfaces(engine);  // G8-G9, G12
  ClearLocalVariables(engine);     // G10
  LoadGlobalVariables(engine);     // G11
  ResetTextForGame(engine);        // G4: the text Parts' per-game defaults
  ResetEffectDefinitions(engine);  // G13
  // G13-G14, G16: text layout, plug-in lists, the font menu.
  if (engine.shell.fullResetDone) engine.input.menuHidden = false;  // G15: menu bar back
  engine.shell.requests.fullReset = false;
  engine.shell.fullResetDone = true;
  BuildLabelTable(engine);  // G17
  Execute(engine, true);    // G18
  // G19-G20: file and label logs, lookback buttons, the environment file.
  engine.platform.ShowWindow(true);  // G21
  engine.platform.Sleep(500);
  engine.platform.StartTimer(10);  // G22
}

void RestartFromStart(Engine& engine) {
  // R1-R2: sound stopped, the sound thread started, the CD player reset (sound subsystem).
  engine.script.callStack.clear();  // R3
  ClearTraps(engine);
  engine.shell.requests.pendingRestart = false;
  engine.input.skipMode = false;  // R4
  engine.input.autoMode = false;
  ResetTextForRun(engine);      // R4-R6: per-run text state, backlog, click cursors, defaults
  ClearScreenSurfaces(engine);  // R7
  ClearSpriteTables(engine);    // R8
  ClearLocalVariables(engine);  // R9
  // R10: the OGG decoder (sound subsystem).
  JumpToLabel(engine, "start");  // R11
}

void DestroyHandling(Engine& engine) {
  WritePersistentFiles(engine);
  if (engine.input.fullScreen) engine.platform.SetFullScreen(false);
  if (engine.shell.tempDir) engine.shell.tempDir->Remove();
  if (engine.shell.instanceLock) engine.shell.instanceLock->Release();
}

int RunEngine(Engine& engine) {
  if (!StartProcess(engine)) return kExitFatalError;
  int status = 0;
  try {
    ReadStartupFiles(engine);
    RunGameLoop(engine);
  } catch (const ProcessExit& exit) {
    status = exit.status;
  } catch (const FatalError&) {
    status = kExitFatalError;
  }
  try {
    DestroyHandling(engine);
  } catch (const FatalError&) {
    status = kExitFatalError;
  }
  return status;
}
