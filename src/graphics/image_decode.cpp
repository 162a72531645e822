#include "graphics/image_decode.h"

#include "graphics/bmp_decode.h"
#include "graphics/spb.h"
#include "kernel/engine.h"
#include "kernel/error_box.h"
#include "platform/encoding.h"
#include "platform/picture_decoder.h"

namespace {

// The library part of the first "library|extension" entry for the extension, if any.
std::optional<std::string> ImagePluginFor(const Engine& engine, std::string_view extension) {
  for (const std::string& entry : engine.graphics.game.imagePlugins) {
    const size_t bar = entry.find('|');
    if (bar != std::string::npos && std::string_view(entry).substr(bar + 1) == extension)
      return entry.substr(0, bar);
  }
  return std::nullopt;
}

std::optional<LoadedPicture> Wrap(std::optional<Surface> surface) {
  if (!surface) return std::nullopt;
  return LoadedPicture{std::move(*surface), {}};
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
  if (extension == "bmp") return Wrap(DecodeBmp(bytes));
  if (extension == "spb") return Wrap(SpbDecode(bytes));
  if (extension == "jpg" || extension == "jpeg" || extension == "gif" || extension == "png") {
    std::optional<DecodedPicture> decoded = DecodePicture(bytes, kMaxPicturePixels);
    if (!decoded) ErrorBox(engine, "エラー", "JPEGがロード出来ません。OLEが使えません");
    // Only PNG alpha becomes a mask; a GIF's transparent pixels are black, as when rendered.
    if (extension != "png") decoded->alpha.clear();
    return LoadedPicture{std::move(decoded->colour), std::move(decoded->alpha)};
  }
  const std::optional<std::string> library = ImagePluginFor(engine, extension);
  known = library.has_value();
  if (!library) return std::nullopt;
  return Wrap(engine.shell.hooks.plugins.loadPicture(engine, *library, name));
}
