/*
 * Decodes a picture held in memory into a 24-bit colour surface and, when some pixel is not
 * opaque, a separate alpha plane. The size claimed in the header is checked first, then the
 * decoder of that one format runs, and the size it really produced is checked again. The result is
 * converted to one four-byte layout before its pixels are split. Each refusal goes through one
 * lambda that records the reason.
 */
#include "platform/picture_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <memory>
#include <string>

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

// The side limits are tested before the product, which keeps it at most 32767 * 32767 =
// 1,073,676,289, well inside 64 bits.
bool Fits(int64_t width, int64_t height, int64_t maxPixels) {
  return width > 0 && height > 0 && width <= kMaxDecodedSide && height <= kMaxDecodedSide &&
         width * height <= maxPixels;
}

}  // namespace

std::optional<DecodedPicture> DecodePicture(std::string_view bytes, int64_t maxPixels,
                                            std::string* failure) {
  auto refuse = [&](std::string why) -> std::optional<DecodedPicture> {
    if (failure) *failure = std::move(why);
    return std::nullopt;
  };
  const std::optional<PictureHeader> claimed = ReadPictureHeader(bytes);
  if (!claimed) return refuse("not a JPEG, PNG or GIF file, or its header is cut short");
  if (!Fits(claimed->width, claimed->height, maxPixels))
    return refuse("a size of " + std::to_string(claimed->width) + "x" +
                  std::to_string(claimed->height) + " pixels, more than a picture may have");
  // The stream takes its length as an int, so this check must come before the cast.
  if (bytes.size() > INT_MAX) return refuse("larger than the decoder reads");
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return refuse(SDL_GetError());
  // Drops any older error text, so that the message read after a failed decode belongs to this
  // picture.
  SDL_ClearError();
  SdlSurface loaded(DecodeAs(claimed->format, stream));
  // The decoders leave the stream open; closing it before the result is tested covers success and
  // failure alike.
  SDL_RWclose(stream);
  if (!loaded) {
    const std::string why = IMG_GetError();
    return refuse(why.empty() ? "the decoder gave no picture" : why);
  }
  if (!Fits(loaded->w, loaded->h, maxPixels))
    return refuse("decoded to " + std::to_string(loaded->w) + "x" + std::to_string(loaded->h) +
                  " pixels, more than a picture may have");
  SdlSurface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_BGRA32, 0));
  loaded.reset();
  if (!rgba || SDL_LockSurface(rgba.get()) != 0) return refuse(SDL_GetError());

  DecodedPicture picture;
  picture.colour = MakeSurface(rgba->w, rgba->h);
  std::vector<uint8_t> alpha(static_cast<size_t>(rgba->w) * rgba->h);
  bool translucent = false;
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are found by pitch because they may be padded; BGRA32 means the bytes B, G, R, A in
    // memory on any byte order.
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
