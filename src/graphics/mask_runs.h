// Run lengths of a picture's mask, made once per picture: each row of each cell as spans of fully
// transparent, fully opaque and varying pixels, with the varying pixels' mask bytes packed one
// per pixel. Drawing skips transparent spans without reading them, copies opaque ones whole and
// blends only the varying ones. An alpha-masked picture's mask lies beside its colour; a keyed
// picture's mask is 255 at its key colour and 0 elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/surface.h"

enum class MaskSpan : uint8_t { Transparent, Opaque, Varying };

struct MaskRun {
  int32_t start = 0;  // first column in the cell
  int32_t length = 0;
  uint32_t plane = 0;  // where a varying span's mask bytes start in MaskRuns::plane
  MaskSpan kind = MaskSpan::Varying;
};

struct MaskRuns {
  // The picture they were made from: drawing makes them again when it no longer matches.
  const uint8_t* pixels = nullptr;
  size_t bytes = 0;
  int width = 0;
  int height = 0;
  int cellCount = 0;
  uint32_t key = 0;  // the key colour cut by, or kAlphaMaskRuns
  // The runs of cell c, row y (from the top) are runs[rowStarts[c * height + y]] up to
  // runs[rowStarts[c * height + y + 1]]; empty until made.
  std::vector<uint32_t> rowStarts;
  std::vector<MaskRun> runs;
  std::vector<uint8_t> plane;
};

// The key of runs cut from an alpha mask, never a key colour.
inline constexpr uint32_t kAlphaMaskRuns = 0xFFFFFFFF;

// Flat spans shorter than this are blended with their neighbours: a span costs a call, and the
// blend gives flat pixels their exact values too.
inline constexpr int kShortestFlatRun = 16;

// The runs of a 24-bit picture of `cellCount` cells, each cell its colour with the mask beside it
// (the blue byte of a mask pixel is the mask).
MaskRuns MakeMaskRuns(const Surface& picture, int cellCount);
// The runs of a 24-bit picture of `cellCount` cells keyed by a colour (blue | green << 8 | red
// << 16).
MaskRuns MakeKeyRuns(const Surface& picture, int cellCount, uint32_t key);
bool MadeFrom(const MaskRuns& runs, const Surface& picture, int cellCount, uint32_t key);

// The part of a cell a drawing covers: `width` columns from `column` of its visible half and
// `rows` rows from `row`, with the first pixel at (x, y) of the destination.
struct MaskedArea {
  int cell = 0, column = 0, row = 0;
  int width = 0, rows = 0;
  int x = 0, y = 0;
};

// Draws the area by the mixing rule of mode AlphaMask, which for a key's mask is the rule of the
// key modes (alpha kAlphaNotSet or 0-255).
void DrawThroughMaskRuns(const MaskRuns& runs, const Surface& picture, const MaskedArea& area,
                         Surface& destination, int alpha);
