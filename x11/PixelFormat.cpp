#include "x11/PixelFormat.h"

namespace {

bool DescribeChannel(uint32_t mask, const char* name, TChannel& channel, std::string& error) {
  if (mask == 0) {
    error = std::string("the visual has no ") + name + " bits";
    return false;
  }
  int shift = 0;
  while (!(mask >> shift & 1)) ++shift;
  int bits = 0;
  while (shift + bits < 32 && (mask >> (shift + bits) & 1)) ++bits;
  if (shift + bits < 32 && (mask >> (shift + bits)) != 0) {
    error = std::string("the visual's ") + name + " bits are not one run";
    return false;
  }
  // Only the top 8 bits of a wider channel are filled; the rest stay 0.
  if (bits > 8) {
    shift += bits - 8;
    bits = 8;
  }
  channel = {shift, bits};
  return true;
}

uint32_t Place(const TChannel& c, uint8_t value) {
  return static_cast<uint32_t>(value >> (8 - c.bits)) << c.shift;
}

}  // namespace

bool DescribePixelFormat(uint32_t redMask, uint32_t greenMask, uint32_t blueMask, int bitsPerPixel,
                         bool msbFirst, TPixelFormat& format, std::string& error) {
  if (bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32) {
    error = "images of " + std::to_string(bitsPerPixel) + " bits per pixel are not supported";
    return false;
  }
  if ((redMask & greenMask) || (redMask & blueMask) || (greenMask & blueMask)) {
    error = "the visual's colour masks overlap";
    return false;
  }
  const uint64_t all = static_cast<uint64_t>(redMask | greenMask | blueMask);
  if (all >> bitsPerPixel) {
    error = "the visual's colour masks do not fit its " + std::to_string(bitsPerPixel) + "-bit pixels";
    return false;
  }
  TPixelFormat f;
  if (!DescribeChannel(redMask, "red", f.red, error) || !DescribeChannel(greenMask, "green", f.green, error) ||
      !DescribeChannel(blueMask, "blue", f.blue, error)) {
    return false;
  }
  f.bytesPerPixel = bitsPerPixel / 8;
  f.msbFirst = msbFirst;
  format = f;
  return true;
}

uint32_t PixelValue(const TPixelFormat& format, uint8_t red, uint8_t green, uint8_t blue) {
  return Place(format.red, red) | Place(format.green, green) | Place(format.blue, blue);
}

void ConvertPixels(const TPixelFormat& format, const uint8_t* rgb, int32_t count, uint8_t* out) {
  const int n = format.bytesPerPixel;
  for (int32_t i = 0; i < count; ++i, rgb += 3, out += n) {
    const uint32_t v = PixelValue(format, rgb[0], rgb[1], rgb[2]);
    for (int b = 0; b < n; ++b) {
      const int shift = format.msbFirst ? 8 * (n - 1 - b) : 8 * b;
      out[b] = static_cast<uint8_t>(v >> shift);
    }
  }
}
