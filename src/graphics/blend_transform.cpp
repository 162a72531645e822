// BlitSlotScaled and BlitSlotMatrix: draw a slot's current cell through an inverse mapping
// from destination offsets to source offsets, stepped in 16.16 fixed point. Consecutive
// destination pixels that map to the same source pixel take the value computed for the first.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <numbers>

#include "graphics/blend.h"
#include "graphics/blend_pixel.h"

namespace {

using namespace blend;

// Destination offset (from the centre) -> source offset (from the cell's top-left + half size).
struct InverseMatrix {
  double m11 = 0, m12 = 0, m21 = 0, m22 = 0;
};

// 16.16 fixed point, truncated towards zero; limited so that no conversion overflows.
int64_t ToFixed(double value) {
  constexpr double kLimit = 1099511627776.0;  // 2^40: far beyond any picture
  return static_cast<int64_t>(std::clamp(value * 65536.0, -kLimit, kLimit));
}

// Destination columns/rows [first, last) of the drawing box, limited to the destination.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
};

Box ClipBox(const SpriteSlot& destination, int cx, int cy, int64_t reachX, int64_t reachY) {
  const int64_t limitX = VisibleWidth(destination), limitY = destination.surface.height;
  return Box{static_cast<int>(std::max<int64_t>(0, cx - reachX)),
             static_cast<int>(std::max<int64_t>(0, cy - reachY)),
             static_cast<int>(std::min<int64_t>(cx + reachX, limitX)),
             static_cast<int>(std::min<int64_t>(cy + reachY, limitY))};
}

// The three channel values channel(0) (blue), channel(1), channel(2) in one word.
template <class Channel>
uint32_t Pack(Channel channel) {
  return static_cast<uint32_t>(channel(0)) | static_cast<uint32_t>(channel(1)) << 8 |
         static_cast<uint32_t>(channel(2)) << 16;
}

void DrawThrough(const SpriteSlot& slot, SpriteSlot& target, int cx, int cy, const InverseMatrix& m,
                 const Box& box) {
  const Surface& source = slot.surface;
  Surface& destination = target.surface;
  if (!Drawable(source) || destination.bitsPerPixel != 24 || destination.pixels.empty()) return;
  const bool masked = slot.transparencyMode == TransparencyMode::AlphaMask;
  if (masked && source.bitsPerPixel == 8) return;
  if (box.left >= box.right || box.top >= box.bottom) return;

  const int cellWidth = CellWidth(slot);
  const int cellX = std::clamp(slot.currentCell, 0, std::max(slot.cellCount - 1, 0)) * cellWidth;
  const int width = VisibleWidth(slot), height = source.height;
  const uint32_t key = KeyOf(slot, cellX, cellX + cellWidth - 1);
  const int alpha = EffectiveAlpha(slot.alpha) == kAlphaNotSet ? 255 : EffectiveAlpha(slot.alpha);
  const int maskOffset = 3 * (cellWidth / 2);

  const int64_t step11 = ToFixed(m.m11), step12 = ToFixed(m.m12);
  const int64_t step21 = ToFixed(m.m21), step22 = ToFixed(m.m22);
  const double dx = box.left - cx, dy = box.top - cy;
  int64_t rowU = ToFixed(dx * m.m11 + dy * m.m12 + width / 2);
  int64_t rowV = ToFixed(dx * m.m21 + dy * m.m22 + height / 2);
  const int64_t limitU = static_cast<int64_t>(width) << 16;
  const int64_t limitV = static_cast<int64_t>(height) << 16;

  // Source pixels are addressed from the top row of the cell.
  const int bytesPerPixel = source.bitsPerPixel / 8;
  const uint8_t* top = source.Row(0) + bytesPerPixel * cellX;
  const ptrdiff_t stride = source.stride;

  // An opaque 24-bit copy depends on the source pixel alone: each pixel is read directly.
  if (!masked && key == kNoKey && alpha == 255 && bytesPerPixel == 3) {
    for (int y = box.top; y < box.bottom; ++y, rowU += step12, rowV += step22) {
      uint8_t* dst = destination.Row(y) + 3 * box.left;
      int64_t u = rowU, v = rowV;
      for (int x = box.left; x < box.right; ++x, u += step11, v += step21, dst += 3) {
        if (static_cast<uint64_t>(u) >= static_cast<uint64_t>(limitU) ||
            static_cast<uint64_t>(v) >= static_cast<uint64_t>(limitV))
          continue;
        const uint8_t* p = top - (v >> 16) * stride + 3 * (u >> 16);
        dst[0] = p[0];
        dst[1] = p[1];
        dst[2] = p[2];
      }
    }
    return;
  }

  // The last source pixel computed (its address) and its result (skipped when it was a key
  // pixel).
  const uint8_t* lastPixel = nullptr;
  bool lastSkipped = false;
  uint32_t last = 0;  // blue | green << 8 | red << 16, kept in a register
  for (int y = box.top; y < box.bottom; ++y, rowU += step12, rowV += step22) {
    uint8_t* dst = destination.Row(y) + 3 * box.left;
    int64_t u = rowU, v = rowV;
    for (int x = box.left; x < box.right; ++x, u += step11, v += step21, dst += 3) {
      if (static_cast<uint64_t>(u) >= static_cast<uint64_t>(limitU) ||
          static_cast<uint64_t>(v) >= static_cast<uint64_t>(limitV))
        continue;
      const uint8_t* pixel = top - (v >> 16) * stride + bytesPerPixel * (u >> 16);
      if (pixel != lastPixel) {
        lastPixel = pixel;
        const uint8_t* colour = bytesPerPixel == 1 ? &source.palette[*pixel].blue : pixel;
        const uint32_t raw =
            bytesPerPixel == 1 ? *pixel : pixel[0] | pixel[1] << 8 | pixel[2] << 16;
        lastSkipped = !masked && raw == key;
        if (masked) {
          const int opacity = mul(255 - colour[maskOffset], alpha);
          const uint8_t* ofSource = kMulTable.values[opacity].data();
          const uint8_t* ofDestination = kMulTable.values[255 - opacity].data();
          last = Pack([&](int c) { return ofSource[colour[c]] + ofDestination[dst[c]]; });
        } else {
          last = Pack([&](int c) { return mul(colour[c], alpha); });
        }
      }
      if (lastSkipped) continue;
      dst[0] = static_cast<uint8_t>(last);
      dst[1] = static_cast<uint8_t>(last >> 8);
      dst[2] = static_cast<uint8_t>(last >> 16);
    }
  }
}

}  // namespace

void BlitSlotScaled(const SpriteSlot& source, SpriteSlot& destination, int cx, int cy, int xScale,
                    int yScale, int rotation) {
  if (xScale == 0 || yScale == 0) return;
  const double theta = -(rotation % 360) * std::numbers::pi / 180.0;
  const double cosine = std::cos(theta), sine = std::sin(theta);
  InverseMatrix m;
  m.m11 = xScale == 100 ? cosine : cosine * 100 / xScale;
  m.m12 = xScale == 100 ? sine : sine * 100 / xScale;
  m.m21 = yScale == 100 ? -sine : -sine * 100 / yScale;
  m.m22 = yScale == 100 ? cosine : cosine * 100 / yScale;
  const double scaledWidth = VisibleWidth(source) * xScale * 0.01;
  const double scaledHeight = source.surface.height * yScale * 0.01;
  const auto radius = static_cast<int64_t>(
      0.5 * std::sqrt(scaledWidth * scaledWidth + scaledHeight * scaledHeight));
  DrawThrough(source, destination, cx, cy, m, ClipBox(destination, cx, cy, radius, radius));
}

void BlitSlotMatrix(const SpriteSlot& source, SpriteSlot& destination, int cx, int cy, int a, int b,
                    int c, int d) {
  const double det = (static_cast<double>(a) * d - static_cast<double>(b) * c) * 0.000001;
  if (std::fabs(det) < 0.001) return;
  const InverseMatrix m{d / det / 1000, b / det / 1000, c / det / 1000, a / det / 1000};
  const int64_t width = VisibleWidth(source), height = source.surface.height;
  const int64_t reachX = std::llabs(width * a / 1000) + std::llabs(height * b / 1000) + 2;
  const int64_t reachY = std::llabs(width * c / 1000) + std::llabs(height * d / 1000) + 2;
  DrawThrough(source, destination, cx, cy, m, ClipBox(destination, cx, cy, reachX, reachY));
}
