// Runs a script text in-process: writes it as 0.txt in a scratch folder, starts a game over the
// headless platform (loading, the *define block, *start) and runs until `end` or an error.
// Tables of (script, expected variables or error) are then short.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kernel/exit.h"
#include "support/test_game.h"

struct ScriptRun {
  std::unique_ptr<ScratchDir> dir;  // null when the caller gave the folder
  std::unique_ptr<TestEngine> test;
  std::optional<FatalError> error;  // the error the run stopped with
  std::optional<int> exitStatus;    // set when the run ended by `end` (ProcessExit)

  Engine& engine() const { return *test->engine; }
  int32_t Num(int number) const;
  std::string Str(int number) const;  // UTF-8
  // The message of the error without its location and excerpt (empty when there was none).
  std::string ErrorMessage() const;
  std::string ErrorCaption() const { return error ? error->caption : ""; }
};

// "*define", the define lines, "game", "*start", the body lines and "end".
std::string GameScript(const std::string& define, const std::string& body);

// Expected numeric variables after a run: {number, value}.
struct NumExpectation {
  int number;
  int32_t value;
};

// `script` is UTF-8 and is stored as Shift-JIS.
ScriptRun RunScript(const std::string& script);
// The same in a folder the caller prepared (other files already written).
ScriptRun RunScriptIn(const ScratchDir& dir, const std::string& script);
// Runs the game already in the current directory with the given engine (no files written);
// `atStart` runs once the run has started at *start (a load from the menu, say).
void RunGame(ScriptRun& run, const std::function<void(Engine&)>& atStart = nullptr);
