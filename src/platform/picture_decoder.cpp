#include "platform/picture_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <memory>

#include "platform/picture_header.h"

namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The decoder of the one format the header was read for: the library's own detection would
// also try formats whose sizes were never checked.
SDL_Surface* DecodeAs(PictureFormat format, SDL_RWops* stream) {
  switch (format) {
    case PictureFormat::Jpeg:
      return IMG_LoadJPG_RW(stream);
    case PictureFormat::Png:
      return IMG_LoadPNG_RW(stream);
    case PictureFormat::Gif:
      return IMG_LoadGIF_RW(stream);
  }
  return nullptr;
}

bool Fits(int64_t width, int64_t height, int64_t maxPixels) {
  return width > 0 && height > 0 && width <= kMaxDecodedSide && height <= kMaxDecodedSide &&
         width * height <= maxPixels;
}

}  // namespace

std::optional<PictureHeader> DecodablePictureHeader(std::string_view bytes, int64_t maxPixels) {
  const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
  if (!header || !Fits(header->width, header->height, maxPixels)) return std::nullopt;
  return header;
}

std::optional<DecodedPicture> DecodePicture(std::string_view bytes, int64_t maxPixels) {
  const std::optional<PictureHeader> header = DecodablePictureHeader(bytes, maxPixels);
  if (!header || bytes.size() > INT_MAX) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return std::nullopt;
  SdlSurface loaded(DecodeAs(header->format, stream));
  SDL_RWclose(stream);
  if (!loaded || !Fits(loaded->w, loaded->h, maxPixels)) return std::nullopt;
  SdlSurface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_BGRA32, 0));
  loaded.reset();
  if (!rgba || SDL_LockSurface(rgba.get()) != 0) return std::nullopt;

  DecodedPicture picture;
  picture.colour = MakeSurface(rgba->w, rgba->h);
  std::vector<uint8_t> alpha(static_cast<size_t>(rgba->w) * rgba->h);
  bool translucent = false;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* in =
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    uint8_t* out = picture.colour.Row(y);
    for (int x = 0; x < rgba->w; ++x, in += 4) {
      const uint8_t a = in[3];
      const bool clear = a == 0;
      out[3 * x] = clear ? 0 : in[0];
      out[3 * x + 1] = clear ? 0 : in[1];
      out[3 * x + 2] = clear ? 0 : in[2];
      alpha[static_cast<size_t>(y) * rgba->w + x] = a;
      translucent |= a != 255;
    }
  }
  SDL_UnlockSurface(rgba.get());
  if (translucent) picture.alpha = std::move(alpha);
  return picture;
}
