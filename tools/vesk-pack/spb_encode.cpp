/*
 * Writes a picture as a bit stream: two 16-bit dimensions, then three planes one after another.
 * EncodePlane flattens a plane in scan order, and each group of four gets a width from
 * SmallestWidth, a PutWidth prefix and its fields. The running value carries from group to group,
 * so groups must be written in order.
 */
#include "spb_encode.h"

#include <array>
#include <cstdint>
#include <vector>

#include "bit_writer.h"
#include "graphics/spb.h"

namespace {

// The value m that an n-bit field (0 < n < 8) carries for a change of `delta`, or -1 when the
// change does not fit: odd m adds (m + 1) / 2, even m subtracts m / 2.
int FieldFor(int delta, int n) {
  // A change of +3 gives 5 and -3 gives 6; three bits hold -3 to +4.
  const int m = delta > 0 ? 2 * delta - 1 : -2 * delta;
  return m < (1 << n) ? m : -1;
}

int SmallestWidth(const std::array<int, 4>& deltas) {
  for (int n = 0; n < 8; ++n) {
    bool fits = true;
    for (int delta : deltas) fits = fits && (n == 0 ? delta == 0 : FieldFor(delta, n) >= 0);
    if (fits) return n;
  }
  return 8;
}

void PutWidth(BitWriter& out, int n) {
  if (n == 0) return out.Put(0, 3);
  // Widths 1 and 2 extend the prefix 111, which the three-bit codes never reach: width 8 is 110.
  if (n <= 2) return out.Put(0b1110 | (n - 1), 4);
  out.Put(static_cast<uint32_t>(n - 2), 3);
}

void EncodePlane(BitWriter& out, const Surface& picture, int plane) {
  std::vector<uint8_t> values;
  values.reserve(static_cast<size_t>(picture.width) * picture.height);
  for (SpbScan scan{picture.width, picture.height}; !scan.Done(); scan.Next())
    values.push_back(picture.Row(scan.y)[3 * scan.x + plane]);
  // Needs at least one pixel; SpbEncode skips empty pictures.
  uint8_t current = values[0];
  out.Put(current, 8);
  const uint64_t groups = SpbGroupCount(values.size());
  for (uint64_t g = 0; g < groups; ++g) {
    // Values past the picture repeat the current one.
    std::array<uint8_t, 4> group;
    std::array<int, 4> deltas;
    uint8_t c = current;
    for (int i = 0; i < 4; ++i) {
      const size_t index = 1 + g * 4 + i;
      group[i] = index < values.size() ? values[index] : c;
      // Differences wrap modulo 256: 250 to 5 is +11, not -245.
      deltas[i] = static_cast<int8_t>(group[i] - c);
      c = group[i];
    }
    const int n = SmallestWidth(deltas);
    PutWidth(out, n);
    for (int i = 0; i < 4; ++i) {
      if (n == 8) out.Put(group[i], 8);
      if (n > 0 && n < 8) out.Put(static_cast<uint32_t>(FieldFor(deltas[i], n)), n);
    }
    current = c;
  }
}

}  // namespace

std::string SpbEncode(const Surface& picture) {
  BitWriter out;
  out.Put(static_cast<uint32_t>(picture.width), 16);
  out.Put(static_cast<uint32_t>(picture.height), 16);
  if (!picture.Empty())
    for (int plane = 0; plane < 3; ++plane) EncodePlane(out, picture, plane);
  return out.Finish();
}
