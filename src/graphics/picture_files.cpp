/*
 * Guards the sizes and file names that scripts supply. SizedSurface runs the size check before it
 * allocates, and WritePictureFile runs the folder check before it encodes or writes.
 */
#include "graphics/picture_files.h"

#include <cstdint>
#include <string>

#include "archive/file_access.h"
#include "graphics/bmp_encode.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/encoding.h"
#include "platform/files.h"

namespace {

constexpr int64_t kScreensOfPixels = 16;

}  // namespace

bool PictureSizeAllowed(const Engine& engine, int64_t width, int64_t height) {
  const int64_t limit = kScreensOfPixels * engine.screen.width * engine.screen.height;
  // Both sides are bounded before they are multiplied, so the product cannot overflow: a 640 x 480
  // screen gives a limit of 4,915,200, and its square fits easily in 64 bits.
  return width > 0 && height > 0 && width <= limit && height <= limit && width * height <= limit;
}

void CheckPictureSize(Engine& engine, int64_t width, int64_t height) {
  if (!PictureSizeAllowed(engine, width, height))
    ErrorBox(
        engine, "エラー",
        "画像の大きさ" + std::to_string(width) + "x" + std::to_string(height) + "は作れません。");
}

Surface SizedSurface(Engine& engine, int64_t width, int64_t height) {
  CheckPictureSize(engine, width, height);
  return MakeSurface(static_cast<int>(width), static_cast<int>(height));
}

void WritePictureFile(Engine& engine, std::string_view name, const Surface& surface) {
  RequireNameInGameFolder(engine, name);
  WriteFileAtomically(name, EncodeBmp(surface));
}
