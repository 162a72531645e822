// INI files read by `getini` and the registry stand-in.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "script/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  (void)IniValue(content, "section", "key");
  (void)IniValue(content, content.substr(0, size / 2), content.substr(size / 2));
  return 0;
}
