/*
 * Checks script-given picture sizes and file names before anything is allocated or written.
 * SizedSurface passes its size through CheckPictureSize, and WritePictureFile its name through
 * RefuseEscapingName. Both refusals go to ErrorBox, which has to stop the script, because the code
 * after the check carries on without testing a result. The yes-or-no tests are separate functions,
 * so a caller can ask without raising an error.
 */
#include "graphics/picture_files.h"

#include <cstdint>
#include <string>

#include "graphics/bmp_encode.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "shell/engine.h"
#include "shell/error_box.h"

namespace {

// On a 640 x 480 screen the limit is 16 × 307200 = 4915200 pixels.
constexpr int64_t kScreensOfPixels = 16;

}  // namespace

bool EscapesGameFolder(std::string_view name) {
  if (name.empty()) return true;
  if (name[0] == '/' || name[0] == '\\') return true;
  const bool letter = (name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z');
  if (letter && name.size() >= 2 && name[1] == ':') return true;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = start;
    // Separators are found byte by byte outside double-byte characters, whose second byte may
    // be a backslash.
    while (end < name.size() && name[end] != '/' && name[end] != '\\')
      end += IsSjisLeadByte(static_cast<uint8_t>(name[end])) && end + 1 < name.size() ? 2 : 1;
    // Only a whole component counts: "a/../b" is caught, "a..b" is not.
    if (name.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

bool PictureSizeAllowed(const Engine& engine, int64_t width, int64_t height) {
  const int64_t limit = kScreensOfPixels * engine.screen.width * engine.screen.height;
  // Each side is compared with the limit first, so huge script numbers cannot overflow the
  // product.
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

void RefuseEscapingName(Engine& engine, std::string_view name) {
  if (EscapesGameFolder(name))
    ErrorBox(engine, "エラー",
             "ファイル" + SjisToUtf8(name) + "はゲームのフォルダの外には書き込めません。");
}

void WritePictureFile(Engine& engine, std::string_view name, const Surface& surface) {
  RefuseEscapingName(engine, name);
  WriteFileAtomically(name, EncodeBmp(surface));
}
