// Making the run lengths of a picture's mask, row by row and cell by cell.
#include "graphics/mask_runs.h"

namespace {

MaskSpan KindOf(uint8_t m) {
  if (m == 255) return MaskSpan::Transparent;
  return m == 0 ? MaskSpan::Opaque : MaskSpan::Varying;
}

// The runs of one row of `width` mask pixels (three bytes apart).
void AddRow(MaskRuns& runs, const uint8_t* mask, int width) {
  const size_t first = runs.runs.size();
  for (int x = 0; x < width;) {
    MaskSpan kind = KindOf(mask[3 * x]);
    int end = x + 1;
    while (end < width && KindOf(mask[3 * end]) == kind) ++end;
    if (kind != MaskSpan::Varying && end - x < kShortestFlatRun && end - x < width)
      kind = MaskSpan::Varying;
    if (runs.runs.size() == first || runs.runs.back().kind != kind)
      runs.runs.push_back({x, 0, static_cast<uint32_t>(runs.plane.size()), kind});
    runs.runs.back().length += end - x;
    if (kind == MaskSpan::Varying)
      for (int i = x; i < end; ++i) runs.plane.push_back(mask[3 * i]);
    x = end;
  }
}

}  // namespace

MaskRuns MakeMaskRuns(const Surface& picture, int cellCount) {
  MaskRuns runs;
  runs.pixels = picture.pixels.data();
  runs.bytes = picture.pixels.size();
  runs.width = picture.width;
  runs.height = picture.height;
  runs.cellCount = cellCount;
  const int cellWidth = picture.width / cellCount, visible = cellWidth / 2;
  runs.rowStarts.reserve(static_cast<size_t>(cellCount) * picture.height + 1);
  for (int cell = 0; cell < cellCount; ++cell)
    for (int y = 0; y < picture.height; ++y) {
      runs.rowStarts.push_back(static_cast<uint32_t>(runs.runs.size()));
      AddRow(runs, picture.Row(y) + 3 * (cell * cellWidth + visible), visible);
    }
  runs.rowStarts.push_back(static_cast<uint32_t>(runs.runs.size()));
  return runs;
}

bool MadeFrom(const MaskRuns& runs, const Surface& picture, int cellCount) {
  return !runs.rowStarts.empty() && runs.pixels == picture.pixels.data() &&
         runs.bytes == picture.pixels.size() && runs.width == picture.width &&
         runs.height == picture.height && runs.cellCount == cellCount;
}
