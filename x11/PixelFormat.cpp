#include "x11/PixelFormat.h"

#include <cstring>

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

// The channel's 8 bits of a back-buffer pixel, whose lowest bit is at from, in the channel's place.
uint32_t Move(const TChannel& c, uint32_t pixel, int from) {
  return (pixel >> (from + 8 - c.bits) & ((1u << c.bits) - 1)) << c.shift;
}

uint32_t ValueOf(const TPixelFormat& format, uint32_t pixel) {
  return Move(format.red, pixel, 16) | Move(format.green, pixel, 8) | Move(format.blue, pixel, 0) |
         format.fixedBits;
}

}  // namespace

bool DescribePixelFormat(uint32_t redMask, uint32_t greenMask, uint32_t blueMask, int depth,
                         int bitsPerPixel, bool msbFirst, TPixelFormat& format, std::string& error) {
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
  const int usedBits = depth < bitsPerPixel ? depth : bitsPerPixel;
  const uint32_t depthBits = usedBits >= 32 ? 0xFFFFFFFFu : (1u << usedBits) - 1;
  f.fixedBits = depthBits & ~static_cast<uint32_t>(all);
  f.bytesPerPixel = bitsPerPixel / 8;
  f.msbFirst = msbFirst;
  format = f;
  return true;
}

uint32_t PixelValue(const TPixelFormat& format, uint8_t red, uint8_t green, uint8_t blue) {
  return Place(format.red, red) | Place(format.green, green) | Place(format.blue, blue) | format.fixedBits;
}

bool IsBackBufferLayout(const TPixelFormat& format) {
  const bool hostOrder = format.msbFirst == (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__);
  return format.bytesPerPixel == 4 && hostOrder && format.fixedBits == 0 && format.red.shift == 16 &&
         format.green.shift == 8 && format.blue.shift == 0 && format.red.bits == 8 && format.green.bits == 8 &&
         format.blue.bits == 8;
}

void ConvertPixels(const TPixelFormat& format, const uint32_t* pixels, int32_t count, uint8_t* out) {
  // Whole values are stored in the host's order where the image's order is the host's.
  const bool hostOrder = format.msbFirst == (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__);
  switch (format.bytesPerPixel) {
    case 4:
      for (int32_t i = 0; i < count; ++i, out += 4) {
        uint32_t v = ValueOf(format, pixels[i]);
        if (!hostOrder) v = __builtin_bswap32(v);
        std::memcpy(out, &v, 4);
      }
      break;
    case 2:
      for (int32_t i = 0; i < count; ++i, out += 2) {
        uint16_t v = static_cast<uint16_t>(ValueOf(format, pixels[i]));
        if (!hostOrder) v = __builtin_bswap16(v);
        std::memcpy(out, &v, 2);
      }
      break;
    default:
      for (int32_t i = 0; i < count; ++i, out += format.bytesPerPixel) {
        const uint32_t v = ValueOf(format, pixels[i]);
        for (int b = 0; b < format.bytesPerPixel; ++b) {
          const int shift = format.msbFirst ? 8 * (format.bytesPerPixel - 1 - b) : 8 * b;
          out[b] = static_cast<uint8_t>(v >> shift);
        }
      }
      break;
  }
}
