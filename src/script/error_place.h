// Where a fatal error happened, as its box names it: the script file, the line and an excerpt.
#pragma once

#include <string>

struct Engine;

// A blank line, the file and line, and the excerpt of up to three lines ending at the script
// cursor (UTF-8); empty when no script is loaded.
std::string ScriptErrorPlace(const Engine& engine);
