// RGB back-buffer pixels into the pixel formats of TrueColor X images.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "x11/PixelFormat.h"

namespace {

struct TFormatCase {
  const char* name;
  uint32_t red, green, blue;
  int depth, bitsPerPixel;
  bool msbFirst;
  std::vector<uint8_t> bytes;  // the colour 0x12 0x34 0x56, then white
};

TEST(PixelFormat, ColoursLandInTheVisualsBitsAndTheImagesByteOrder) {
  const uint32_t deep = (0x12u << 22) | (0x34u << 12) | (0x56u << 2);  // 10 bits a channel
  const TFormatCase cases[] = {
      {"xrgb32 lsb", 0xFF0000, 0xFF00, 0xFF, 24, 32, false, {0x56, 0x34, 0x12, 0x00, 0xFF, 0xFF, 0xFF, 0x00}},
      {"xrgb32 msb", 0xFF0000, 0xFF00, 0xFF, 24, 32, true, {0x00, 0x12, 0x34, 0x56, 0x00, 0xFF, 0xFF, 0xFF}},
      {"xbgr32 lsb", 0xFF, 0xFF00, 0xFF0000, 24, 32, false, {0x12, 0x34, 0x56, 0x00, 0xFF, 0xFF, 0xFF, 0x00}},
      {"rgb24 packed", 0xFF0000, 0xFF00, 0xFF, 24, 24, false, {0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF}},
      // 565: red 0x12 >> 3 = 2, green 0x34 >> 2 = 13, blue 0x56 >> 3 = 10 -> 0x11AA.
      {"rgb565 lsb", 0xF800, 0x07E0, 0x001F, 16, 16, false, {0xAA, 0x11, 0xFF, 0xFF}},
      // 555: 2, 6, 10 -> 0x08CA.
      {"rgb555 msb", 0x7C00, 0x03E0, 0x001F, 15, 16, true, {0x08, 0xCA, 0x7F, 0xFF}},
      // 332: 0x12 >> 5 = 0, 0x34 >> 5 = 1, 0x56 >> 6 = 1 -> 0x05.
      {"rgb332", 0xE0, 0x1C, 0x03, 8, 8, false, {0x05, 0xFF}},
      // A 32-bit visual's alpha bits are set: opaque under a compositing manager.
      {"argb32 lsb", 0xFF0000, 0xFF00, 0xFF, 32, 32, false, {0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      // Wider channels get the colour in their top 8 bits.
      {"rgb30", 0x3FF00000, 0xFFC00, 0x3FF, 30, 32, false,
       {static_cast<uint8_t>(deep), static_cast<uint8_t>(deep >> 8), static_cast<uint8_t>(deep >> 16),
        static_cast<uint8_t>(deep >> 24), 0xFC, 0xF3, 0xCF, 0x3F}},
  };
  const uint8_t rgb[] = {0x12, 0x34, 0x56, 0xFF, 0xFF, 0xFF};
  for (const TFormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    TPixelFormat format;
    std::string error;
    ASSERT_TRUE(
        DescribePixelFormat(c.red, c.green, c.blue, c.depth, c.bitsPerPixel, c.msbFirst, format, error))
        << error;
    std::vector<uint8_t> out(c.bytes.size() + 1, 0xEE);  // one guard byte past the two pixels
    ConvertPixels(format, rgb, 2, out.data());
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.end() - 1), c.bytes);
    EXPECT_EQ(out.back(), 0xEE);
  }
}

TEST(PixelFormat, VisualsItCannotDrawInAreRefusedWithTheReason) {
  struct TCase {
    uint32_t red, green, blue;
    int bitsPerPixel;
    const char* error;
  };
  const TCase cases[] = {
      {0, 0xFF00, 0xFF, 32, "the visual has no red bits"},
      {0xFF0000, 0xFF00, 0, 32, "the visual has no blue bits"},
      {0xFF0000, 0x01FF00, 0xFF, 32, "the visual's colour masks overlap"},
      {0xF00F00, 0x00F000, 0xFF, 32, "the visual's red bits are not one run"},
      {0xFF0000, 0xFF00, 0xFF, 16, "the visual's colour masks do not fit its 16-bit pixels"},
      {0xF800, 0x07E0, 0x001F, 12, "images of 12 bits per pixel are not supported"},
      {0x4, 0x2, 0x1, 1, "images of 1 bits per pixel are not supported"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.error);
    TPixelFormat format;
    std::string error;
    EXPECT_FALSE(DescribePixelFormat(c.red, c.green, c.blue, 24, c.bitsPerPixel, false, format, error));
    EXPECT_EQ(error, c.error);
  }
}

// Long spans take the fast loops (whole words, byte shuffles) and their tails: every pixel must
// still be the one PixelValue gives, in the image's byte order, and nothing past the span written.
TEST(PixelFormat, LongSpansConvertLikeSinglePixelsInEveryFormat) {
  struct TCase {
    uint32_t red, green, blue;
    int depth, bitsPerPixel;
    bool msbFirst;
  };
  const TCase cases[] = {{0xFF0000, 0xFF00, 0xFF, 24, 32, false}, {0xFF0000, 0xFF00, 0xFF, 24, 32, true},
                         {0xFF0000, 0xFF00, 0xFF, 32, 32, false}, {0xFF, 0xFF00, 0xFF0000, 24, 32, false},
                         {0xFF0000, 0xFF00, 0xFF, 24, 24, false}, {0xF800, 0x07E0, 0x001F, 16, 16, true},
                         {0xF800, 0x07E0, 0x001F, 16, 16, false}};
  std::vector<uint8_t> rgb;
  for (int i = 0; i < 3 * 64; ++i) rgb.push_back(static_cast<uint8_t>(i * 37 + 11));
  for (const TCase& c : cases) {
    TPixelFormat format;
    std::string error;
    ASSERT_TRUE(DescribePixelFormat(c.red, c.green, c.blue, c.depth, c.bitsPerPixel, c.msbFirst, format, error));
    const int n = format.bytesPerPixel;
    for (int32_t count : {1, 5, 6, 7, 63, 64}) {
      SCOPED_TRACE(std::to_string(c.bitsPerPixel) + " bits, msb " + std::to_string(c.msbFirst) + ", " +
                   std::to_string(count) + " pixels");
      std::vector<uint8_t> out(static_cast<size_t>(n) * count + 4, 0xEE);
      ConvertPixels(format, rgb.data(), count, out.data());
      for (int32_t p = 0; p < count; ++p) {
        const uint32_t v = PixelValue(format, rgb[3 * p], rgb[3 * p + 1], rgb[3 * p + 2]);
        for (int b = 0; b < n; ++b) {
          const int shift = c.msbFirst ? 8 * (n - 1 - b) : 8 * b;
          ASSERT_EQ(out[static_cast<size_t>(n) * p + b], static_cast<uint8_t>(v >> shift)) << "pixel " << p;
        }
      }
      for (size_t i = static_cast<size_t>(n) * count; i < out.size(); ++i) ASSERT_EQ(out[i], 0xEE);
    }
  }
}

}  // namespace
