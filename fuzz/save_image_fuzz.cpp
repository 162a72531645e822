// save%d.dat as read by loadgame: any bytes are refused or give a record whose counts agree
// with the layout; a record read back writes the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "save/save_image.h"
#include "script/script_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first bytes choose the layout the file must agree with.
  if (size < 3) return 0;
  const SaveLayout layout{data[0], static_cast<size_t>(data[1] % 16),
                          static_cast<size_t>(data[2]) * 64, kVariableCount};
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 3, size - 3);
  const std::optional<SaveImage> image = DecodeSaveImage(bytes, layout);
  if (!image) return 0;
  if (image->locals.size() != static_cast<size_t>(layout.localCount) ||
      image->arrayElements.size() != layout.arrayElementCount ||
      image->sprites.size() != kSavedSpriteCount || EncodeSaveImage(*image) != bytes)
    std::abort();
  return 0;
}
