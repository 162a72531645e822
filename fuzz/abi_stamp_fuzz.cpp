// Plug-in library files, whose ABI stamp is read before they are loaded.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "plugin/abi_stamp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)ReadAbiStamp(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
