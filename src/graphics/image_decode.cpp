#include "graphics/image_decode.h"

#include <cstdlib>
#include <utility>

#include "graphics/bmp_decode.h"
#include "graphics/graphics_state.h"
#include "graphics/picture_memory.h"
#include "graphics/spb.h"
#include "kernel/debug.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/encoding.h"
#include "platform/log_line.h"
#include "platform/picture_decoder.h"
#include "platform/picture_header.h"

namespace {

// The library part of the first "library|extension" entry for the extension, if any.
std::optional<std::string> ImagePluginFor(const Engine& engine, std::string_view extension) {
  for (const std::string& entry : engine.graphics.game.imagePlugins) {
    const size_t bar = entry.find('|');
    // An entry without a bar is passed over. With "x.spi|pic", the extension "pic" gives "x.spi".
    if (bar != std::string::npos && std::string_view(entry).substr(bar + 1) == extension)
      return entry.substr(0, bar);
  }
  return std::nullopt;
}

std::optional<LoadedPicture> Wrap(std::optional<Surface> surface) {
  if (!surface) return std::nullopt;
  return LoadedPicture{std::move(*surface), {}};
}

bool ByImageLibrary(std::string_view extension) {
  return extension == "jpg" || extension == "jpeg" || extension == "gif" || extension == "png";
}

// The size the file claims, read before decoding: from a BMP's information header, an SPB's
// first two values or the header the image library's formats carry.
std::optional<std::pair<int64_t, int64_t>> ClaimedSize(std::string_view extension,
                                                       std::string_view bytes) {
  auto byte = [&](size_t at) { return static_cast<uint8_t>(bytes[at]); };
  if (extension == "bmp" && bytes.size() >= 26) {
    auto le32 = [&](size_t at) {
      return static_cast<int32_t>(byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 |
                                  static_cast<uint32_t>(byte(at + 3)) << 24);
    };
    return std::pair{int64_t{le32(18)}, std::abs(int64_t{le32(22)})};
  }
  if (extension == "spb" && bytes.size() >= 4)
    return std::pair{int64_t{byte(0) << 8 | byte(1)}, int64_t{byte(2) << 8 | byte(3)}};
  if (!ByImageLibrary(extension)) return std::nullopt;
  const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
  if (!header) return std::nullopt;
  return std::pair{header->width, header->height};
}

// Empty when the load fits beside the pictures held, else why not. Sizes beyond what the
// decoders take are left to their own refusal.
std::string BudgetRefusal(const Engine& engine, std::string_view extension,
                          std::string_view bytes) {
  const auto size = ClaimedSize(extension, bytes);
  if (!size || size->first <= 0 || size->second <= 0 || size->first > kMaxPictureSide ||
      size->second > kMaxPictureSide)
    return {};
  const int64_t peak = PictureLoadPeakBytes(extension, size->first, size->second);
  const std::string refusal = PictureRoomRefusal(engine, peak + static_cast<int64_t>(bytes.size()));
  if (refusal.empty()) return {};
  return "a picture of " + std::to_string(size->first) + "x" + std::to_string(size->second) +
         " pixels: " + refusal;
}

// The picture by its kind; nothing with the reason in `failure` when it cannot be decoded.
std::optional<LoadedPicture> DecodeByKind(Engine& engine, std::string_view name,
                                          const std::string& extension, std::string_view bytes,
                                          bool& known, std::string& failure) {
  if (extension == "bmp") return Wrap(DecodeBmp(bytes, &failure));
  if (extension == "spb") return Wrap(SpbDecode(bytes, &failure));
  if (ByImageLibrary(extension)) {
    std::optional<DecodedPicture> decoded = DecodePicture(bytes, kMaxPicturePixels, &failure);
    if (!decoded) return std::nullopt;
    // Only PNG alpha becomes a mask; a GIF's transparent pixels are black, as when rendered.
    if (extension != "png") decoded->alpha = {};
    return LoadedPicture{std::move(decoded->colour), std::move(decoded->alpha)};
  }
  const std::optional<std::string> library = ImagePluginFor(engine, extension);
  known = library.has_value();
  if (!library) return std::nullopt;
  std::optional<LoadedPicture> picture =
      Wrap(engine.kernel.hooks.plugins.loadPicture(engine, *library, name));
  if (!picture) {
    failure = "the image plug-in " + SjisToUtf8(*library) + " gave no picture";
    return std::nullopt;
  }
  const Surface& surface = picture->surface;
  failure = PictureRoomRefusal(
      engine, static_cast<int64_t>(surface.pixels.size() + 4 * surface.palette.size()));
  if (!failure.empty()) return std::nullopt;
  return picture;
}

// The file name and the reason go to stderr and the debug trace; the box keeps the load
// error's own words.
void ReportPictureFailure(Engine& engine, std::string_view name, std::string_view reason) {
  const std::string line = "vesk: picture " + SjisToUtf8(name) + ": " + std::string(reason);
  LogLine(line);
  TraceAccess(engine, Utf8ToSjis(line));
}

}  // namespace

std::string FileExtension(std::string_view name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot < 1) return "";
  return AsciiLower(name.substr(dot + 1));
}

std::optional<LoadedPicture> DecodePictureFile(Engine& engine, std::string_view name,
                                               std::string_view bytes, bool& known) {
  const std::string extension = FileExtension(name);
  known = true;
  std::string failure = BudgetRefusal(engine, extension, bytes);
  std::optional<LoadedPicture> picture;
  if (failure.empty()) picture = DecodeByKind(engine, name, extension, bytes, known, failure);
  if (picture || !known) return picture;
  ReportPictureFailure(engine, name, failure);
  if (extension == "jpg" || extension == "jpeg")
    ErrorBox(engine, "エラー", "JPEGがロード出来ません。OLEが使えません");
  return std::nullopt;
}
