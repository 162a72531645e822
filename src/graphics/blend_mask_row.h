// The kernels of the alpha-mask rule, one row at a time, with the mask packed one byte per pixel
// (0 opaque, 255 transparent). Every kernel gives the same bytes as the mul-table formulas: with
// m the mask byte of a pixel and op its opacity,
//   op = 255 - m, or mul(255 - m, alpha) when alpha is set;
//   dst = mul(src, op) + mul(dst, 255 - op) for each of the pixel's three bytes.
#pragma once

#include <cstdint>

// alpha is kAlphaNotSet or 0-255.
using MaskRowKernel = void (*)(uint8_t* destination, const uint8_t* colour, const uint8_t* mask,
                               int width, int alpha);

// Sixteen bytes at a time in portable vector code; runs on every processor.
void MixMaskRowPortable(uint8_t* destination, const uint8_t* colour, const uint8_t* mask, int width,
                        int alpha);

// Thirty-two pixels at a time in AVX2; null when the processor has no AVX2.
MaskRowKernel MixMaskRowAvx2();
