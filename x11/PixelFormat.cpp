#include "x11/PixelFormat.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define VORNIX_HAS_SSSE3_PATH 1
#endif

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

// The usual 24-bit TrueColor visual with the image in little-endian order.
bool IsXrgb(const TPixelFormat& format) {
  return format.red.shift == 16 && format.green.shift == 8 && format.blue.shift == 0 && format.red.bits == 8 &&
         format.green.bits == 8 && format.blue.bits == 8 && format.fixedBits == 0 && !format.msbFirst;
}

// RGB to xRGB in little-endian words (the bytes B, G, R, 0), one pixel at a time.
void ConvertToXrgb(const uint8_t* rgb, int32_t count, uint8_t* out) {
  for (int32_t i = 0; i < count; ++i, rgb += 3, out += 4) {
    const uint8_t pixel[4] = {rgb[2], rgb[1], rgb[0], 0};
    std::memcpy(out, pixel, 4);
  }
}

#ifdef VORNIX_HAS_SSSE3_PATH
// The same, four pixels to a byte shuffle. Reads 16 bytes for every 12 it uses, so the last pixels,
// whose 16 bytes would reach past the end of rgb, are left to the plain loop.
__attribute__((target("ssse3"))) void ConvertToXrgbSsse3(const uint8_t* rgb, int32_t count, uint8_t* out) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
  int32_t i = 0;
  for (; i + 6 <= count; i += 4, rgb += 12, out += 16) {
    const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgb));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(in, order));
  }
  ConvertToXrgb(rgb, count - i, out);
}

bool HasSsse3() {
  static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("ssse3"));
  return has;
}
#endif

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

void ConvertPixels(const TPixelFormat& format, const uint8_t* rgb, int32_t count, uint8_t* out) {
  // Most frames convert a large part of the window: each pixel size gets a loop of its own that
  // stores whole values in the host's order where the image's order is the host's.
  const bool hostOrder = format.msbFirst == (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__);
  switch (format.bytesPerPixel) {
    case 4:
      if (IsXrgb(format)) {
#ifdef VORNIX_HAS_SSSE3_PATH
        if (HasSsse3()) {
          ConvertToXrgbSsse3(rgb, count, out);
          break;
        }
#endif
        ConvertToXrgb(rgb, count, out);
        break;
      }
      for (int32_t i = 0; i < count; ++i, rgb += 3, out += 4) {
        uint32_t v = PixelValue(format, rgb[0], rgb[1], rgb[2]);
        if (!hostOrder) v = __builtin_bswap32(v);
        std::memcpy(out, &v, 4);
      }
      break;
    case 2:
      for (int32_t i = 0; i < count; ++i, rgb += 3, out += 2) {
        uint16_t v = static_cast<uint16_t>(PixelValue(format, rgb[0], rgb[1], rgb[2]));
        if (!hostOrder) v = __builtin_bswap16(v);
        std::memcpy(out, &v, 2);
      }
      break;
    default:
      for (int32_t i = 0; i < count; ++i, rgb += 3, out += format.bytesPerPixel) {
        const uint32_t v = PixelValue(format, rgb[0], rgb[1], rgb[2]);
        for (int b = 0; b < format.bytesPerPixel; ++b) {
          const int shift = format.msbFirst ? 8 * (format.bytesPerPixel - 1 - b) : 8 * b;
          out[b] = static_cast<uint8_t>(v >> shift);
        }
      }
      break;
  }
}
