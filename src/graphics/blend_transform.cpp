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

// The destination box scanned in order with the source position stepped in 16.16 fixed point;
// Walk calls op(source pixel, destination pixel) where the position lies inside the cell.
class Mapping {
 public:
  Mapping(const InverseMatrix& m, const Box& box, int cx, int cy, int width, int height,
          const uint8_t* top, ptrdiff_t stride, int bytesPerPixel)
      : box_(box),
        step11_(ToFixed(m.m11)),
        step12_(ToFixed(m.m12)),
        step21_(ToFixed(m.m21)),
        step22_(ToFixed(m.m22)),
        limitU_(static_cast<uint64_t>(width) << 16),
        limitV_(static_cast<uint64_t>(height) << 16),
        top_(top),
        stride_(stride),
        bytesPerPixel_(bytesPerPixel) {
    const double dx = box.left - cx, dy = box.top - cy;
    firstU_ = ToFixed(dx * m.m11 + dy * m.m12 + width / 2);
    firstV_ = ToFixed(dx * m.m21 + dy * m.m22 + height / 2);
  }

  template <class Op>
  void Walk(Surface& destination, Op op) const {
    int64_t rowU = firstU_, rowV = firstV_;
    for (int y = box_.top; y < box_.bottom; ++y, rowU += step12_, rowV += step22_) {
      uint8_t* dst = destination.Row(y) + 3 * box_.left;
      int64_t u = rowU, v = rowV;
      for (int x = box_.left; x < box_.right; ++x, u += step11_, v += step21_, dst += 3) {
        // Negative positions become huge unsigned values, so one comparison per axis suffices.
        if (static_cast<uint64_t>(u) >= limitU_ || static_cast<uint64_t>(v) >= limitV_) continue;
        op(top_ - (v >> 16) * stride_ + bytesPerPixel_ * (u >> 16), dst);
      }
    }
  }

 private:
  Box box_;
  int64_t step11_, step12_, step21_, step22_;
  uint64_t limitU_, limitV_;
  const uint8_t* top_;
  ptrdiff_t stride_;
  int bytesPerPixel_;
  int64_t firstU_ = 0, firstV_ = 0;
};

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

  // Source pixels are addressed from the top row of the cell.
  const int bytesPerPixel = source.bitsPerPixel / 8;
  const uint8_t* top = source.Row(0) + bytesPerPixel * cellX;
  const Mapping mapping(m, box, cx, cy, width, height, top, source.stride, bytesPerPixel);

  // An opaque 24-bit copy depends on the source pixel alone: each pixel is read directly.
  if (!masked && key == kNoKey && alpha == 255 && bytesPerPixel == 3) {
    mapping.Walk(destination, [](const uint8_t* pixel, uint8_t* dst) {
      dst[0] = pixel[0];
      dst[1] = pixel[1];
      dst[2] = pixel[2];
    });
    return;
  }

  // The last source pixel computed (its address) and its result (skipped when it was a key
  // pixel).
  const uint8_t* lastPixel = nullptr;
  bool lastSkipped = false;
  uint32_t last = 0;  // blue | green << 8 | red << 16, kept in a register
  mapping.Walk(destination, [&](const uint8_t* pixel, uint8_t* dst) {
    if (pixel != lastPixel) {
      lastPixel = pixel;
      const uint8_t* colour = bytesPerPixel == 1 ? &source.palette[*pixel].blue : pixel;
      const uint32_t raw = bytesPerPixel == 1 ? *pixel : pixel[0] | pixel[1] << 8 | pixel[2] << 16;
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
    if (lastSkipped) return;
    dst[0] = static_cast<uint8_t>(last);
    dst[1] = static_cast<uint8_t>(last >> 8);
    dst[2] = static_cast<uint8_t>(last >> 16);
  });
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
  const double scaledWidth = VisibleWidth(source) * 0.01 * xScale;
  const double scaledHeight = source.surface.height * 0.01 * yScale;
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
