// Drawing an alpha-masked cell through the run lengths of its mask: transparent spans are
// skipped, opaque ones copied (or mixed at the sprite's alpha), varying ones blended with their
// packed mask bytes.
#include <algorithm>
#include <array>
#include <cstring>

#include "graphics/blend_rows.h"
#include "graphics/mask_runs.h"
#include "graphics/sprite_slot.h"

namespace {

// Mask bytes of opaque pixels, for mixing an opaque span at an alpha.
constexpr std::array<uint8_t, 256> kOpaqueMask{};

void DrawSpan(MaskSpan kind, uint8_t* destination, const uint8_t* colour, const uint8_t* mask,
              int width, int alpha) {
  switch (kind) {
    case MaskSpan::Transparent:
      return;
    case MaskSpan::Opaque:
      if (alpha == kAlphaNotSet) {
        std::memcpy(destination, colour, 3 * static_cast<size_t>(width));
        return;
      }
      for (int x = 0; x < width; x += static_cast<int>(kOpaqueMask.size()))
        MixMaskedRow(destination + 3 * x, colour + 3 * x, kOpaqueMask.data(),
                     std::min<int>(width - x, kOpaqueMask.size()), alpha);
      return;
    case MaskSpan::Varying:
      MixMaskedRow(destination, colour, mask, width, alpha);
      return;
  }
}

}  // namespace

void DrawThroughMaskRuns(const MaskRuns& runs, const Surface& picture, const MaskedArea& area,
                         Surface& destination, int alpha) {
  if (alpha == 0) return;  // no pixel has any opacity
  // mul(255 - m, 255) = 255 - m: full alpha draws as no alpha.
  if (alpha == 255) alpha = kAlphaNotSet;
  const int cellLeft = area.cell * (picture.width / runs.cellCount);
  const int end = area.column + area.width;
  // Rows from the bottom up, the order they lie in memory.
  for (int r = area.rows - 1; r >= 0; --r) {
    const int y = area.row + r;
    const uint8_t* colour = picture.Row(y) + 3 * cellLeft;
    uint8_t* target = destination.Row(area.y + r) + 3 * area.x;
    const size_t row = static_cast<size_t>(area.cell) * runs.height + y;
    for (uint32_t i = runs.rowStarts[row]; i < runs.rowStarts[row + 1]; ++i) {
      const MaskRun& run = runs.runs[i];
      if (run.start >= end) break;
      const int from = std::max(run.start, area.column);
      const int to = std::min(run.start + run.length, end);
      if (from >= to) continue;
      const uint8_t* mask = run.kind == MaskSpan::Varying
                                ? runs.plane.data() + run.plane + (from - run.start)
                                : nullptr;
      DrawSpan(run.kind, target + 3 * (from - area.column), colour + 3 * from, mask, to - from,
               alpha);
    }
  }
}
