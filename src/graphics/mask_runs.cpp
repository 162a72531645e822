// Making the run lengths of a picture's mask, row by row and cell by cell.
#include "graphics/mask_runs.h"

#include "graphics/blend_pixel.h"

namespace {

MaskSpan KindOf(uint8_t m) {
  if (m == 255) return MaskSpan::Transparent;
  return m == 0 ? MaskSpan::Opaque : MaskSpan::Varying;
}

// The runs of one row of `width` pixels whose mask bytes are maskOf(x).
template <class MaskOf>
void AddRow(MaskRuns& runs, int width, MaskOf maskOf) {
  // Marks where this row's runs begin, so its first run is not merged into the last run of the row
  // before.
  const size_t first = runs.runs.size();
  for (int x = 0; x < width;) {
    MaskSpan kind = KindOf(maskOf(x));
    int end = x + 1;
    while (end < width && KindOf(maskOf(end)) == kind) ++end;
    // A flat stretch below kShortestFlatRun is stored as Varying, unless it fills the whole row.
    if (kind != MaskSpan::Varying && end - x < kShortestFlatRun && end - x < width)
      kind = MaskSpan::Varying;
    // Neighbouring stretches of one kind share a run. If a single pixel is below kShortestFlatRun,
    // masks 128, 0, 128 become one Varying run of length 3 with three plane bytes. Flat runs add
    // nothing to the plane, so a Varying run's bytes stay contiguous from its stored offset.
    if (runs.runs.size() == first || runs.runs.back().kind != kind)
      runs.runs.push_back({x, 0, static_cast<uint32_t>(runs.plane.size()), kind});
    runs.runs.back().length += end - x;
    if (kind == MaskSpan::Varying)
      for (int i = x; i < end; ++i) runs.plane.push_back(maskOf(i));
    x = end;
  }
}

// The runs of every row of every cell, whose visible part is `visible` pixels wide; rowMask(row,
// cell) gives the row's maskOf.
template <class RowMask>
MaskRuns MakeRuns(const Surface& picture, int cellCount, uint32_t key, int visible,
                  RowMask rowMask) {
  MaskRuns runs;
  runs.pixels = picture.pixels.data();
  runs.bytes = picture.pixels.size();
  runs.width = picture.width;
  runs.height = picture.height;
  runs.cellCount = cellCount;
  runs.key = key;
  const int cellWidth = picture.width / cellCount;
  runs.rowStarts.reserve(static_cast<size_t>(cellCount) * picture.height + 1);
  for (int cell = 0; cell < cellCount; ++cell)
    for (int y = 0; y < picture.height; ++y) {
      runs.rowStarts.push_back(static_cast<uint32_t>(runs.runs.size()));
      AddRow(runs, visible, rowMask(picture.Row(y) + 3 * cell * cellWidth));
    }
  // The closing entry lets every row, the last included, end where the next one starts. Row y of
  // cell k is at index k * height + y.
  runs.rowStarts.push_back(static_cast<uint32_t>(runs.runs.size()));
  return runs;
}

}  // namespace

MaskRuns MakeMaskRuns(const Surface& picture, int cellCount) {
  // Each cell holds colour in its left half and mask in its right. Width 120 with 3 cells gives
  // cells 40 wide and 20 visible pixels, so the mask begins 60 bytes into the cell's row.
  const int visible = picture.width / cellCount / 2;
  return MakeRuns(picture, cellCount, kAlphaMaskRuns, visible, [visible](const uint8_t* cell) {
    const uint8_t* mask = cell + 3 * visible;
    // The mask is taken as grey, so one byte of each three-byte pixel is enough.
    return [mask](int x) { return mask[3 * x]; };
  });
}

MaskRuns MakeKeyRuns(const Surface& picture, int cellCount, uint32_t key) {
  return MakeRuns(
      picture, cellCount, key, picture.width / cellCount, [&picture, key](const uint8_t* cell) {
        // Only 0 and 255 come out here, so Varying runs arise solely from short flat stretches.
        return [&picture, cell, key](int x) {
          return static_cast<uint8_t>(blend::RawPixel(picture, cell, x) == key ? 255 : 0);
        };
      });
}

// Compares the buffer's address, size and shape, the cell count and the key, but not pixel values,
// so pixels rewritten in place still match. Default-made runs have no row starts and never match.
bool MadeFrom(const MaskRuns& runs, const Surface& picture, int cellCount, uint32_t key) {
  return !runs.rowStarts.empty() && runs.pixels == picture.pixels.data() &&
         runs.bytes == picture.pixels.size() && runs.width == picture.width &&
         runs.height == picture.height && runs.cellCount == cellCount && runs.key == key;
}
