// State of the kernel: the input the window procedure records, the lifetime requests, the
// define-block switches (the game) and what lasts the process (the debugging aids, the folder
// lock, the temporary folder, the command line's limits).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kernel/kernel_hooks.h"
#include "kernel/play_observer.h"
#include "platform/message.h"
#include "platform/os.h"

// The game controller as the window procedure last heard of it.
struct PadState {
  uint32_t held = 0;           // one bit per PadButton
  int stickX = 0, stickY = 0;  // the left stick, in thousandths
  int stickArrow = 0;          // the arrow key the stick holds down, 0 for none
  uint32_t lastStickMove = 0;  // when the stick last moved the pointer (engine clock)
};

// What the window procedure records for the interpreter.
struct InputState {
  MessageKind lastMessage = MessageKind::Timer;
  int lastUserMessage = 0;  // number of the last posted user message (1034, 1044)
  int pointerX = 0, pointerY = 0;
  int lastKey = 0;      // last character code, or the wheel delta
  int lastKeyDown = 0;  // key code of the last key pressed
  int clickX = 0, clickY = 0;
  bool leftClick = false;
  bool rightClick = false;
  bool leftButtonHeld = false;  // between a left-button press and its release
  bool skipMode = false;
  bool autoMode = false;
  bool fullScreen = false;
  bool menuHidden = false;
  bool displayChange = false;
  PadState pad;
};

// Requests that steer the game and run lifetimes.
struct LifetimeRequests {
  bool fullReset = false;       // definereset: leave the run loop, start a new game lifetime
  bool restart = false;         // menu RESET: RestartFromStart before the next statement
  bool pendingRestart = false;  // system-menu reset: at the next dispatch or text output end
  bool exit = false;            // confirmed close: the executor returns
};

struct DebugState {
  bool windowOpen = false;
  bool stepExecution = false;  // the window's "ステップ実行" box
  int traceLog = 0;            // debuglog: also append trace lines to "debuglog.txt"
  bool errorSave = false;      // errorsave: save slot 999 before reporting an error
  bool startupMarker = false;  // "trace.582" was present at start-up
  std::string traceText;       // what the trace view shows (Shift-JIS)
};

// Whether `winexec` and `shell` may start programs: never (headless without --allow-programs),
// after asking the player once per game and program (with a window), or always
// (--allow-programs).
enum class ProgramPolicy { Refuse, Ask, Allow };

// What the *define block sets; every game lifetime starts it afresh (ResetKernelForGame).
struct KernelGameSettings {
  bool ctrlAlt = false;  // `ctrlalt`: the skip key is Ctrl and Alt together
  bool modeExt = false;  // `mode_ext`
  // The version box's two lines (Shift-JIS); `versionstr` replaces them.
  std::string versionLine1 = "Veskeller Version 2.61";
  std::string versionLine2 = "Vesk: a visual novel engine for every platform SDL2 reaches";
};

struct KernelState {
  KernelGameSettings game;
  LifetimeRequests requests;  // cleared by the lifetime they start
  // The process.
  KernelHooks hooks;  // what the kernel hands to the subsystems above it
  DebugState debug;
  std::unique_ptr<InstanceLock> instanceLock;
  std::unique_ptr<PrivateTempDir> tempDir;
  bool closeConfirmation = true;
  bool fullResetDone = false;  // a game lifetime has begun before (the next one is a full reset)
  uint32_t timeoutMs = 0;      // --timeout, of either clock; 0 = none
  ProgramPolicy programs = ProgramPolicy::Refuse;
  // The executor's look at the window while a script runs without waiting (kernel/liveness.h).
  uint32_t statementsSinceLook = 0;
  uint32_t lastLookMs = 0;           // real time
  PlayObserver* observer = nullptr;  // watches the run (tests); none in an ordinary run
};
