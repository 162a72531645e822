// Lines for the person running the engine (warnings, refused starts, fatal errors): every
// message the engine writes to stderr goes through here.
#pragma once

#include <string_view>

// Writes the text (UTF-8) to stderr in one piece, followed by a line feed unless it already ends
// with one, so that lines from several threads never interleave.
void LogLine(std::string_view text);
