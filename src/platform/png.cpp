/*
 * Converts between 24-bit surfaces, whose pixels are stored blue first, and PNG files. Writing
 * goes through libpng's low-level interface one row at a time, while reading uses its simplified
 * interface, which decodes the whole picture into a buffer that is then copied row by row.
 */
#include "platform/png.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

}  // namespace

bool WritePng(const std::string& path, const Surface& surface) {
  if (surface.Empty() || surface.bitsPerPixel != 24) return false;
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Built before setjmp, so that a jump back from a libpng error does not skip its construction
  // and its destructor still runs on return.
  std::vector<uint8_t> row(static_cast<size_t>(surface.width) * 3);
  // libpng reports an error in any later call by jumping back here with a nonzero value.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, surface.width, surface.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < surface.height; ++y) {
    const uint8_t* source = surface.Row(y);
    for (int x = 0; x < surface.width; ++x) {
      row[3 * x] = source[3 * x + 2];
      row[3 * x + 1] = source[3 * x + 1];
      row[3 * x + 2] = source[3 * x];
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may fail to reach the disk only now, and FileCloser ignores the result of
  // fclose.
  return std::fflush(file.get()) == 0;
}

std::optional<Surface> ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  // Must be set before PNG_IMAGE_SIZE, which computes the buffer size from the format.
  image.format = PNG_FORMAT_BGR;
  std::vector<uint8_t> buffer(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  Surface surface = MakeSurface(static_cast<int>(image.width), static_cast<int>(image.height));
  for (int y = 0; y < surface.height; ++y)
    std::copy_n(buffer.data() + static_cast<size_t>(y) * surface.width * 3, surface.width * 3,
                surface.Row(y));
  return surface;
}
