#pragma once
// Lines drawn by coverage (antialiased), of any width: each pixel is blended towards the line's
// colour by the share of it the line covers, in linear light, so that a line looks as bright at
// every slope. The line is the rectangle `width` pixels across about the segment between the
// centres of its end pixels, lengthened by half its width at each end (so that lines meeting at
// a corner close it); a pixel is the unit square about its centre.
#include <cstdint>

#include "raster/RasterImage.h"
#include "scene/Surface.h"

// Channel values of sRGB in linear light, 0 to 65535, and back (from linear light >> 4).
uint16_t LinearLight(uint8_t value);
uint8_t EncodedLight(uint16_t linear);

// Paints the line from a to b in image, clipped to it: its colour along style's ramp as
// StyledLine takes it (by the share of the way along the longer axis), every pixel it covers
// blended by its coverage times opacity (1 to 256) of 256.
void PaintSmoothLine(TRasterImage& image, const TLineStyle& style, const TDevicePoint& a, const TDevicePoint& b,
                     int32_t opacity = 256);
// Turns black every pixel that PaintSmoothLine paints for a line width pixels wide from a to b.
void EraseSmoothLine(TRasterImage& image, int32_t width, const TDevicePoint& a, const TDevicePoint& b);
