// Numbers and colours written inside text lines ("!w500", "&3", "#ff8000").
#pragma once

#include <cstdint>

struct Engine;

// Decimal digits at `p` (none gives 0); advances `p` past them.
int ReadTextDigits(const char*& p);
// Six hexadecimal digits at `hex` as 0xRRGGBB.
uint32_t ReadTextColour(Engine& engine, const char* hex);
