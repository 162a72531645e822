// Colour operands "#rrggbb", written bare in the script or held by a string.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct Engine;

// The colour 0xRRGGBB of the "#rrggbb" that `text` begins with, if it begins with one.
std::optional<uint32_t> ColourAtStart(std::string_view text);
// The "#rrggbb" written bare at the cursor, which stands on the "#": its colour, the cursor moved
// past it. Other than six hexadecimal digits is the script's colour error.
uint32_t ReadBareColour(Engine& engine);
// A "#rrggbb" written bare, or a string that begins with one; the spaces after it are skipped.
// Anything else is the script's colour error.
uint32_t ReadColourOperand(Engine& engine);
