// Drawing a slot straight onto the display Surface through the kernels, as the off-screen
// drawing commands and the plug-in functions do; nothing is marked dirty.
#pragma once

#include <cstdint>

struct Engine;
struct SpriteSlot;

// The slot's current cell := cell and its alpha := alpha, limited to what the slot can draw.
void LimitCellAndAlpha(SpriteSlot& slot, int32_t cell, int32_t alpha);
// Kernel A with the cell's top-left at (x, y), over the whole display.
void DrawOntoDisplay(Engine& engine, SpriteSlot& slot, int32_t x, int32_t y);
// Kernel B centred at (cx, cy): scales in percent, rotation in degrees.
void DrawScaledOntoDisplay(Engine& engine, const SpriteSlot& slot, int32_t cx, int32_t cy,
                           int32_t xScale, int32_t yScale, int32_t rotation);
// Kernel C centred at (cx, cy): the matrix (a b; c d) in thousandths.
void DrawMatrixOntoDisplay(Engine& engine, const SpriteSlot& slot, int32_t cx, int32_t cy,
                           int32_t a, int32_t b, int32_t c, int32_t d);
