// The picture loaders by file kind: BMP by the engine, JPEG, GIF and PNG through the system
// image library, SPB by the engine's own format decoder, other kinds through image plug-ins.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

struct Engine;

struct LoadedPicture {
  Surface surface;
  std::vector<uint8_t> alpha;  // a PNG's alpha per pixel, top row first; empty when opaque
};

// The lower-case text after the name's last "." (at a position of at least 1), else "".
std::string FileExtension(std::string_view name);

// Decodes the bytes of `name` by its extension. Nothing when the picture cannot be decoded or
// no loader takes the extension (`known` then says whether one did).
std::optional<LoadedPicture> DecodePictureFile(Engine& engine, std::string_view name,
                                               std::string_view bytes, bool& known);
