// The ABI stamp of a plug-in library, read from the library file itself before it is loaded:
// loading runs the library's constructors, so a library that is not used must never be loaded.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The value of the exported constant VeskPluginAbiVersion in a 64-bit little-endian ELF shared
// library (its dynamic symbol table and the section the symbol lies in), or nothing when the
// bytes are no such library or hold no such constant.
std::optional<int32_t> ReadAbiStamp(std::string_view elf);
