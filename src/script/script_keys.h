// The one-byte XOR keys of the two packed script forms. The packing tool uses the same values.
#pragma once

#include <cstdint>

inline constexpr uint8_t kPackedScriptKeyZat = 0x5a;
inline constexpr uint8_t kPackedScriptKeyDat = 0x84;
inline constexpr const char* kPackedScriptZat = "vesktext.zat";
inline constexpr const char* kPackedScriptDat = "vesktext.dat";
