// The system menu: the right click's configured action and the system functions it and
// `systemcall` run (lookback, window erase, load, save, reset, skip, end …).
#pragma once

#include <optional>
#include <string_view>

#include "kernel/wait_loop.h"

struct Engine;

// The request of a right click; 0-10 are the action codes.
inline constexpr int kRightClickRequest = -1;

enum SystemAction {
  kActionLookback = 0,
  kActionWindowErase = 1,
  kActionLoad = 2,
  kActionSave = 3,
  kActionReset = 4,
  kActionSkip = 5,
  kActionSaveDialog = 6,
  kActionLoadDialog = 7,
  kActionClearPage = 8,
  kActionResetDialog = 9,
  kActionEnd = 10,
};

// The action code of an `rmenu` or `systemcall` word (lower case); nothing for other words.
std::optional<int> RmenuAction(std::string_view word);
std::optional<int> SystemcallAction(std::string_view word);

// Runs the right click's action (kRightClickRequest) or the given action; whether it started the
// right-click routine or loaded a game.
RightClickOutcome SystemMenu(Engine& engine, int request);
