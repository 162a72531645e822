// Whether the game may start a program. `winexec` and `shell` start programs of the player's
// machine, which is their job; the player decides which ones.
#pragma once

#include <string>
#include <string_view>

struct Engine;

// True when `program` may be started now. With a window the player is asked once per game and
// program (a message box naming it); the answer is kept in $XDG_CONFIG_HOME/vesk/programs.txt.
// A refusal is reported on stderr, naming the command and the program.
bool ProgramAllowed(Engine& engine, std::string_view command, const std::string& program);
