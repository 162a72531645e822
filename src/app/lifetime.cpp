#include "app/lifetime.h"

#include <new>

#include "archive/archive_lifetime.h"
#include "graphics/graphics_lifetime.h"
#include "graphics/screen.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "kernel/exit.h"
#include "kernel/kernel_lifetime.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/log_line.h"
#include "platform/os.h"
#include "plugin/layers.h"
#include "plugin/plugin_lifetime.h"
#include "save/persistent.h"
#include "save/save_lifetime.h"
#include "script/executor.h"
#include "script/labels.h"
#include "script/loader.h"
#include "script/script_lifetime.h"
#include "script/variables.h"
#include "sound/sound_lifetime.h"
#include "sound/sound_output.h"
#include "sound/sound_state.h"
#include "text/backlog.h"
#include "text/text_lifetime.h"
#include "ui/menu_model.h"
#include "ui/ui_lifetime.h"

namespace {

// A start-up failure: on stderr and in a box of its own (the game window is not shown yet).
bool RefuseStart(Engine& engine, const char* text) {
  LogLine(std::string("起動エラー: ") + text);
  engine.platform.ShowMessageBox("起動エラー", text, MessageBoxStyle::Ok, MessageBoxIcon::Error);
  return false;
}

// A script saved as UTF-8 runs as mojibake: said once, at the first start, with the fix.
void WarnOfUtf8Script(Engine& engine) {
  if (engine.kernel.fullResetDone || !LooksLikeUtf8Japanese(engine.script.buffer)) return;
  const char* text =
      "The script is saved as UTF-8, but scripts are Shift-JIS, so its text shows garbled. "
      "Convert each script file with iconv -f UTF-8 -t CP932.";
  LogLine(std::string("vesk: ") + text);
  engine.platform.ShowMessageBox("Vesk", text, MessageBoxStyle::Ok, MessageBoxIcon::Warning);
}

// The first start-up steps; false when the engine must not run.
bool StartProcess(Engine& engine) {
  engine.kernel.instanceLock = std::make_unique<InstanceLock>();
  if (!engine.kernel.instanceLock->Acquire("."))
    return RefuseStart(engine, "同時に二つ実行しないでください");
  engine.platform.SeedRandom(static_cast<uint32_t>(engine.platform.WallClockMs() % 86400000));
  engine.kernel.tempDir = std::make_unique<PrivateTempDir>();
  if (!engine.kernel.tempDir->Create())
    return RefuseStart(engine, "一時フォルダを作成できません。");
  engine.platform.CreateWindow(engine.screen.width, engine.screen.height);
  return true;
}

void RunGameLoop(Engine& engine) {
  engine.kernel.requests.fullReset = false;
  for (;;) {
    GameInit(engine);
    do {
      RestartFromStart(engine);
      engine.platform.Sleep(5);
      Execute(engine, false);
      if (engine.kernel.requests.exit) return;
    } while (!engine.kernel.requests.fullReset);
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
      if (config->compare(pos, 9, "cdfadeoff") == 0) engine.sound.cdFadeOff = true;
      pos = end + 1;
    }
  }
  engine.kernel.debug.startupMarker = FileExists("trace.582");
  ReadSaveStartupFiles(engine);
}

void GameInit(Engine& engine) {
  // Each folder's start of a game lifetime, in order; then the *define block, and what it
  // decided is applied.
  ResetScriptForGame(engine);  // user commands, arrays, limits, aliases
  ResetSaveForGame(engine);
  engine.platform.SeedRandom(engine.platform.Ticks());
  ResetSoundForGame(engine);
  LoadScript(engine);
  WarnOfUtf8Script(engine);
  CreateScreenSurfaces(engine);
  ClearLocalVariables(engine);
  LoadGlobalVariables(engine);
  ResetTextForGame(engine);
  ResetGraphicsForGame(engine);  // the effect definitions, picture loading, window order
  ResetArchiveForGame(engine);
  ResetPluginsForGame(engine);
  ResetUiForGame(engine);  // the standard menu bar
  ResetKernelForGame(engine);
  BuildLabelTable(engine);
  // The title until the script gives its `caption`: which game this window plays.
  engine.platform.SetTitle("Vesk - " + CurrentFolderName());
  Execute(engine, true);  // the *define block, until `game`
  if (engine.script.defineEnded) AdoptDefaultFace(engine);
  InitializeLayers(engine);
  RefreshMenuBar(engine);  // the standard menu, or the one the define block made
  LoadNameLogs(engine);
  LoadLookbackButtons(engine);
  ApplyEnvironment(engine);  // the player's settings over the define block's defaults
  engine.platform.ShowWindow(true);
  engine.platform.Sleep(500);
  engine.platform.StartTimer(10);
}

void RestartFromStart(Engine& engine) {
  ResetSoundForRun(engine);
  ResetScriptForRun(engine);
  ResetKernelForRun(engine);
  ResetTextForRun(engine);      // text state, backlog, traps, click cursors, skip and auto modes
  ResetGraphicsForRun(engine);  // a black screen, no sprites, filters, bars or numbers
  ResetPluginsForRun(engine);
  ResetUiForRun(engine);  // the button settings, the choices, the buttons
  ClearLocalVariables(engine);
  JumpToLabel(engine, "start");
  if (engine.kernel.observer) engine.kernel.observer->RunStarts();
}

void DestroyHandling(Engine& engine) {
  FinalizeLayers(engine);
  WritePersistentFiles(engine);
  StopSoundForExit(engine);
  CloseSound(engine);
  if (engine.input.fullScreen) engine.platform.SetFullScreen(false);
  if (engine.kernel.tempDir) engine.kernel.tempDir->Remove();
  if (engine.kernel.instanceLock) engine.kernel.instanceLock->Release();
}

int RunEngine(Engine& engine) {
  if (!StartProcess(engine)) return kExitFatalError;
  int status = 0;
  try {
    try {
      ReadStartupFiles(engine);
      RunGameLoop(engine);
    } catch (const std::bad_alloc&) {
      // Memory ran out somewhere: reported like any fatal error, so that the shut-down still
      // writes the persistent files and removes the temporary folder.
      ErrorBox(engine, "エラー", "メモリが足りません。");
    }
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
