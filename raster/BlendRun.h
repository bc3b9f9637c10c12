#pragma once
// Pixels blended towards one colour, channel by channel in 16-bit lanes: the faces seen through.
#include <cstdint>

#include "raster/RasterImage.h"

// Pixels x0 to x1 - 1 of row y, inside the image, x0 <= x1.
struct TBlendSpan {
  int32_t y, x0, x1;
};

// The pixels of count spans of image blended towards pixel by opacity (1 to 256 parts of 256): each
// channel becomes (old * (256 - opacity) + new * opacity) / 256, rounded down. Eight pixels at a
// time with AVX2 where a 64-bit build finds it at run time, else four with SSE2 (every build of
// the saver asks for it); the same values either way.
void BlendSpans(TRasterImage& image, const TBlendSpan* spans, int count, TRasterPixel pixel, uint32_t opacity);
