#pragma once
// How an RGB pixel of the raster back buffer becomes a pixel of a TrueColor X image: where each
// channel's bits go (from the visual's masks), how many bytes a pixel takes and in which order.
#include <cstdint>
#include <string>

struct TChannel {
  int shift = 0;  // lowest bit of the channel in the pixel value
  int bits = 0;   // width of the channel, 1 to 8 used (a wider channel gets its top 8 bits)
};

struct TPixelFormat {
  TChannel red, green, blue;
  // Bits of the depth outside the three masks (the alpha of a 32-bit visual), set in every pixel
  // so that a compositing manager shows the picture opaque.
  uint32_t fixedBits = 0;
  int bytesPerPixel = 4;  // 1 to 4
  bool msbFirst = false;  // byte order of the image (MSBFirst)
};

// The format for these masks, depth, bits per pixel (8, 16, 24 or 32) and byte order. False,
// with error naming the problem, for masks that are empty, not one run of bits, wider than the
// pixel or overlapping, or for another pixel size.
bool DescribePixelFormat(uint32_t redMask, uint32_t greenMask, uint32_t blueMask, int depth,
                         int bitsPerPixel, bool msbFirst, TPixelFormat& format, std::string& error);

// The pixel value of one colour (8 bits per channel).
uint32_t PixelValue(const TPixelFormat& format, uint8_t red, uint8_t green, uint8_t blue);
// Converts count pixels of rgb (three bytes each) to out (format.bytesPerPixel bytes each).
void ConvertPixels(const TPixelFormat& format, const uint8_t* rgb, int32_t count, uint8_t* out);
