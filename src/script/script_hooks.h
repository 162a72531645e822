// The work the executor and the script's commands hand to the subsystems above them: the text
// shows the script's text, the save notes page starts and marks what was read, the text waits
// fire their traps, the sound stops for a reset or a started program and plays the voice
// shorthands. The application fills these when the engine is made (app/engine.cpp), so script/
// includes none of those folders.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Engine;

// Text the script shows: its bytes and, for each byte and one past the end, the script position
// it was read from (empty when it was not read from the script). `lineEnded` when it ran to the
// end of its script line rather than stopping at a wait for the text-gosub routine.
struct ScriptText {
  std::string text;
  std::vector<int> origins;
  bool lineEnded = false;
};

struct ScriptHooks {
  // Types the text onto the page, with the page waits the text modes add at a line's end.
  void (*showText)(Engine& engine, ScriptText& text) = nullptr;
  // Before each statement outside the define block: notes the page start of the page-start
  // snapshot, or copies the state of a noted one once the page is no longer empty.
  void (*notePageStart)(Engine& engine) = nullptr;
  // While the page is empty and snapshots are taken: where the start of each statement that
  // cannot put text on the page is noted (the snapshot's pending position); null otherwise.
  int* (*pageStartNote)(Engine& engine) = nullptr;
  // The pretext routine starts: page-start snapshots stop until it turns them on again.
  void (*stopSnapshots)(Engine& engine) = nullptr;
  // Before a statement while the read history is kept: marks its position read.
  void (*markRead)(Engine& engine) = nullptr;
  // Before a statement while a trap is armed: fires it when its condition holds.
  void (*checkTraps)(Engine& engine) = nullptr;
  // The start of the define block: no click trap is armed.
  void (*clearClickTrap)(Engine& engine) = nullptr;
  // The sound stops: every channel before the game starts afresh (`definereset`), what a
  // started program would hear before it runs (`winexec`).
  void (*stopSoundForReset)(Engine& engine) = nullptr;
  void (*stopSoundForProgram)(Engine& engine) = nullptr;
  // A word no command takes: plays it as a voice shorthand ("v", "dv", "mv" and a file name);
  // false when it is none.
  bool (*voiceShorthand)(Engine& engine, std::string_view word) = nullptr;
};
