// Reading a value from an initialisation (INI) file, as the Windows profile reader does:
// "[section]" lines open sections, "key=value" lines give values; section and key names are
// compared without regard to ASCII case, names and values are trimmed of blanks, a value in
// matching quotes loses them, the first matching section and key win, and the value is cut to
// 255 bytes. Lines starting with ";" are comments.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> IniValue(std::string_view content, std::string_view section,
                                    std::string_view key);
