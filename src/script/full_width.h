// Decimal numbers in full-width Shift-JIS digits ("０"-"９", "－" for a minus), as text lines
// and `itoa2` show them.
#pragma once

#include <cstdint>
#include <string>

void AppendFullWidthNumber(std::string& out, int32_t value);
