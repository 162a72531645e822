// Control flow: the end of the define block, jumps, subroutines and loops.
#include "script/labels.h"
#include "script/script_commands.h"
#include "script/variables.h"
#include "shell/engine.h"
#include "shell/error_box.h"
#include "shell/exit.h"

namespace {

void Game(Engine& engine) {
  engine.script.defineEnded = true;
}

void Goto(Engine& engine) {
  std::string label;
  ReadLabel(engine, label);
  JumpToLabel(engine, label);
}

void End(Engine&) {
  throw ProcessExit{0};
}

constexpr CommandRow kRows[] = {
    {"game", true, Game},
    {"goto", false, Goto},
    {"end", false, End},
};

}  // namespace

std::span<const CommandRow> ControlCommandRows() {
  return kRows;
}
