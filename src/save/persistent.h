// Files that outlive a run: global variables, settings, read history, file and label logs.
#pragma once

#include <string>
#include <string_view>

struct Engine;

// Writes every persistent file that exists for this game; files that cannot be written are
// skipped.
void WritePersistentFiles(Engine& engine);

// Game start: the global variables from "gloval.sav", or 0 and empty when there is none.
void LoadGlobalVariables(Engine& engine);
// The content of "gloval.sav" for the current variables, and reading it back.
std::string GlobalVariablesFile(const Engine& engine);
void ReadGlobalVariablesFile(Engine& engine, std::string_view content);
