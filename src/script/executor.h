// The executor: runs statements from the script cursor, and the dispatcher that runs one
// command word.
#pragma once

#include <string_view>

struct Engine;

// In define mode, runs the *define block until `game`; in normal mode, runs until a full reset
// or the exit request.
void Execute(Engine& engine, bool defineMode);
// Runs the command `word` (lower case, read just before the cursor): a user command, a built-in
// command, a voice shorthand, or the unknown-command error.
void Dispatch(Engine& engine, std::string_view word, bool defineMode);
// A command statement at the cursor: reads its word and dispatches it. Built-in commands are
// remembered by position, so a statement run again (a loop body) skips the word lookup.
void DispatchStatement(Engine& engine, std::string& word, bool defineMode);
// Forgets the remembered commands (the script text or the user commands changed).
void ForgetDispatchedCommands(Engine& engine);
