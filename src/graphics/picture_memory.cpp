/*
 * Estimates what a load needs, compares that with the shared ledger and charges finished surfaces
 * to it. The estimate and the refusal only read; ChargePicture attaches the charge to the surface,
 * so the bytes stay counted as long as the surface keeps it.
 */
#include "graphics/picture_memory.h"

#include "graphics/graphics_state.h"
#include "kernel/engine.h"

namespace {

constexpr int64_t kMegabyte = int64_t{1} << 20;

// Rounds up, so a single byte is reported as 1 MB and not as 0.
int64_t Megabytes(int64_t bytes) {
  return (bytes + kMegabyte - 1) / kMegabyte;
}

}  // namespace

int64_t PictureLoadPeakBytes(std::string_view extension, int64_t width, int64_t height) {
  const int64_t pixels = width * height;
  const int64_t engineBytes = (width * 3 + 3) / 4 * 4 * height;  // 24-bit rows padded to 4
  if (extension == "bmp") return engineBytes;
  if (extension == "spb") return engineBytes + pixels;
  if (extension == "jpg" || extension == "jpeg" || extension == "gif") return 8 * pixels;
  if (extension == "png") return engineBytes + pixels + engineBytes + 2 * engineBytes;
  return 0;
}

std::string PictureRoomRefusal(const Engine& engine, int64_t bytes) {
  const MemoryLedger& ledger = *engine.graphics.process.pictureMemory;
  // Subtracting from the limit avoids a sum that could overflow; a load that exactly fills the
  // remaining room is accepted.
  if (bytes <= ledger.limit - ledger.held) return {};
  return "loading it takes up to " + std::to_string(Megabytes(bytes)) + " MB, and " +
         std::to_string(Megabytes(ledger.held)) + " MB of the " +
         std::to_string(ledger.limit / kMegabyte) +
         " MB picture memory are in use by the pictures held (--picture-memory MB sets it)";
}

void ChargePicture(Engine& engine, Surface& surface) {
  // Capacity is counted, not size, because reserved memory is occupied too.
  const auto bytes = static_cast<int64_t>(surface.pixels.capacity() +
                                          surface.palette.capacity() * sizeof(PaletteEntry));
  surface.charge = MemoryCharge(engine.graphics.process.pictureMemory, bytes);
}

int64_t PictureBytesHeld(const Engine& engine) {
  return engine.graphics.process.pictureMemory->held;
}
