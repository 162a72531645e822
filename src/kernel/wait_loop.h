// The one wait of the engine. Every wait — click waits, timed waits, typing pauses, effect
// frames, sprite waits, button waits, selections, menus, movies — describes what ends it and
// where its input goes in a WaitSpec, and runs here: the loop pumps messages, applies the skip
// and auto modes, routes the right click and the wheel, keeps the cell animations going and ends
// at once when a reset or the end of the game is requested.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

struct Engine;

enum class WaitEnd {
  Deadline,     // the deadline was reached
  Click,        // a left click (or Enter or space), or a left-button release with releaseEnds
  RightClick,   // a right click with rightClickEnds, or the right-click action ended the wait
  Key,          // one of the keys the caller asked for was pressed (WaitResult::key)
  Wheel,        // the wheel turned, with wheelEnds (WaitResult::key holds the delta)
  Condition,    // the caller's condition became true
  SkipKey,      // the skip key is held, with skipEnds
  SkipMode,     // the skip mode is on, with skipEnds
  Auto,         // the auto mode's time is up (and no voice plays), with autoEnds
  Interrupted,  // a reset, a restart or the end of the game is requested
};

struct WaitSpec {
  std::optional<uint32_t> deadline;  // on the engine clock
  bool clickEnds = false;            // the left-click flag ends the wait (and is cleared)
  bool releaseEnds = false;          // a left-button release message ends the wait
  bool enterReleaseEnds = false;     // Enter pressed and then released ends the wait
  bool skipEnds = false;             // the skip key or the skip mode ends the wait
  bool autoEnds = false;             // the auto mode ends the wait after the auto time
  bool rightClickEnds = false;       // a right click ends the wait (and is cleared)
  bool rightClickRoutes = false;     // a right click or Escape runs the right-click action
  bool wheelEnds = false;            // a wheel turn ends the wait
  bool wheelRoutes = false;          // a forward wheel turn opens the backlog
  std::span<const int> keys;         // keys (virtual-key codes) whose press ends the wait
  std::function<bool()> until;       // ends the wait when it returns true (checked each pass)
  std::function<void(uint32_t now)> eachPass;  // the caller's animation, after each pass
  // When eachPass next has something to do (engine clock), nothing when only input can give
  // it work. Without it, an idle wait passes at the timer's rate for eachPass's sake.
  std::function<std::optional<uint32_t>()> nextPass;
  uint32_t sleepMs = 2;  // the pause before each message
  // The deadline is also looked at after the pause, before a message is handled: a frame's
  // pacing, whose messages the next frame handles.
  bool deadlineEndsPause = false;
  bool refresh = true;      // advance the cell animations of the scene each pass
  bool playerWait = false;  // the player is asked for input: scripted input is delivered here

  // The named forms of a wait; a caller sets what else it needs on the result.
  // Until the deadline (engine clock); only a reset or the end of the game cuts it.
  static WaitSpec Timed(uint32_t deadline);
  // Until the condition holds (checked each pass).
  static WaitSpec Until(std::function<bool()> condition);
  // A player's click: the player is asked, and a left or a right click ends the wait.
  static WaitSpec PlayerClick();
  // A timed wait that a click may cut: a left click (or Enter or space) and the skip key or
  // mode end it before the deadline.
  static WaitSpec TimedClickCuts(uint32_t deadline);
};

// What the right-click action did in a wait that routes the right click; all but None end the
// wait (WaitEnd::RightClick), and the text whose wait it interrupted ends with it.
enum class RightClickOutcome {
  None,            // the action ran and the wait goes on (or there was none to run)
  RoutineStarted,  // the right-click routine was started: the script goes on there
  GameLoaded,      // a saved game was loaded: the script goes on where it was saved
};

struct WaitResult {
  WaitEnd end = WaitEnd::Deadline;
  int key = 0;  // the key pressed (Key) or the wheel delta (Wheel)
  RightClickOutcome rightClick = RightClickOutcome::None;
};

WaitResult Wait(Engine& engine, const WaitSpec& spec);
// A reset, a restart or the end of the game is requested: every wait returns.
bool WaitInterrupted(const Engine& engine);
