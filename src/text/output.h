// Text output: hands text lines to the text window.
#pragma once

#include <string_view>

struct Engine;

// Types one collected text line (Shift-JIS, variables already expanded).
void OutputText(Engine& engine, std::string_view line);
