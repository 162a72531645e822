// Text output: types a text line into the text window, and draws the texts of selection items,
// buttons and menus at text-window positions.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct Engine;

// Types one collected text line (Shift-JIS, variables already expanded): paced glyphs, line
// breaking, click strings, in-text controls, ruby, links, and the waits at "@" and "\".
// `scriptOrigins` gives, for each byte of the line and one past its end, the script position it
// was read from; a text routine called in the middle of the line resumes the script there.
void OutputText(Engine& engine, std::string_view line, std::span<const int> scriptOrigins = {});

// Draws `text` in `colour` (0xRRGGBB) from (column, line) without pacing or waits; a negative
// column or line is an absolute pixel position (negated). Returns the cells drawn, at most the
// characters per line; column and line are left where the next text would go.
int DrawItemText(Engine& engine, std::string_view text, int& column, int& line, uint32_t colour);
