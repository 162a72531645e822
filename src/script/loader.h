// Script loading: the numbered text files 0.txt … 99.txt (or 00.txt … 09.txt), or a packed
// script file, become the script buffer, with the end of each file recorded for error
// locations, and the first line's directives applied (screen mode, global-variable boundary).
#pragma once

#include <string>
#include <string_view>

struct Engine;

// Stops the engine with a load error when the folder holds no script, or when a script file
// exists but cannot be read (the system's reason with the file name).
void LoadScript(Engine& engine);

// The folder holds a script in one of the forms LoadScript reads (names in any letter case).
bool HoldsScript(const std::string& folder);

// A text file's bytes as Windows text mode delivers them: CR LF pairs become LF and a 0x1A byte
// ends the text.
std::string TextModeBytes(std::string_view raw);
