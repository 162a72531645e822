// SpriteSlot: one loaded picture with everything its ImageSpec set: the transparency mode, the
// alpha, the animation cells and their timing. Sprites, standing pictures, the background,
// cursors and window images each hold one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/image_descriptor.h"
#include "graphics/mask_runs.h"
#include "platform/surface.h"

inline constexpr int32_t kAlphaNotSet = -1;

struct SpriteSlot {
  std::string specText;         // the ImageSpec last loaded; empty when the slot holds nothing
  uint32_t animationStart = 0;  // platform ticks when the cell information was parsed
  int32_t keyRed = 0;           // key colour of mode GivenKey (":#rrggbb")
  int32_t keyGreen = 0;
  int32_t keyBlue = 0;
  int32_t keyIndex = 0;  // key palette index of mode GivenKey for 8-bit pictures (":!n")
  Surface surface;       // no pixels means no picture
  int32_t textFlag = 0;  // 1 for text sprites: the colour half is added, not mixed
  TransparencyMode transparencyMode = TransparencyMode::Copy;
  int32_t alpha = kAlphaNotSet;  // else 0-255
  int32_t currentCell = 0;
  int32_t cellCount = 1;
  int32_t cellInterval = 0;            // ms, kPerCellDurations or kNoTimedAnimation
  std::vector<int32_t> cellDurations;  // per-cell ms when cellInterval is kPerCellDurations
  int32_t animationMode = 0;
  int32_t animationDirection = 1;  // +1 or -1
  // Made by the first drawing in mode AlphaMask (text sprites aside) or, for 24-bit pictures, in a
  // key mode. Whatever writes into the pixels in place calls PixelsChanged; a new picture is
  // noticed by itself.
  MaskRuns maskRuns;
};

bool HasPicture(const SpriteSlot& slot);
// Width of one cell: the picture width divided by the cell count.
int CellWidth(const SpriteSlot& slot);
// Width drawn of one cell: the cell width, or half of it in mode AlphaMask (mask beside).
int VisibleWidth(const SpriteSlot& slot);

// After the slot's pixels were written in place: the mask's run lengths are made again when
// next drawn.
void PixelsChanged(SpriteSlot& slot);

// Drops the picture and returns the slot to its reset state (key colour and index are kept).
void ReleaseSlot(SpriteSlot& slot);
// Releases the slot (its reset state: no spec text, so the next load of any picture reads the
// file) and gives it a black 24-bit surface of the given size.
void CreateSurface(SpriteSlot& slot, int width, int height);
// Copies one cell of an alpha-masked picture: `colour` at the cell's left, `mask` beside it
// (both of the cell's visible size).
void PutMaskedCell(Surface& picture, int cell, const Surface& colour, const Surface& mask);
