// Lines by coverage: as bright at every slope and width, in linear light, and clipped safely.
#include <gtest/gtest.h>

#include <climits>
#include <algorithm>
#include <cmath>
#include <string>

#include "raster/RasterImage.h"
#include "raster/SmoothLine.h"

namespace {

constexpr double pi = 3.141592653589793;

TLineStyle Plain(int32_t width, const TColour& colour) {
  TLineStyle style;
  style.width = width;
  style.ramp = &colour;
  style.count = 1;
  style.smooth = true;
  return style;
}

// The light of the image's green channel, summed over the pixels within `window` of the middle
// along the line and across it all: the line's brightness per unit of its length times that.
double LightAcross(const TRasterImage& image, double cx, double cy, double angle, double window) {
  double sum = 0.0;
  const double ux = std::cos(angle), uy = std::sin(angle);
  for (int32_t y = 0; y < image.Height(); ++y) {
    for (int32_t x = 0; x < image.Width(); ++x) {
      const double along = (x - cx) * ux + (y - cy) * uy;
      if (std::fabs(along) > window) continue;
      sum += LinearLight(static_cast<uint8_t>(image.Pixel(x, y) >> 8 & 0xFF)) / 65535.0;
    }
  }
  return sum / (2.0 * window);
}

TEST(SmoothLine, ALinesLightSummedAcrossItIsTheSameAtEverySlope) {
  const TColour green = MakeColour(0, 255, 0);
  for (const int32_t width : {1, 2, 4, 6}) {
    for (const double degrees : {0.0, 30.0, 45.0, 60.0, 90.0, 135.0}) {
      SCOPED_TRACE(std::to_string(width) + " pixels at " + std::to_string(degrees) + " degrees");
      TRasterImage image(160, 160);
      const double angle = degrees * pi / 180.0;
      const TDevicePoint a{static_cast<int32_t>(std::lround(80 - 70 * std::cos(angle))),
                           static_cast<int32_t>(std::lround(80 - 70 * std::sin(angle)))};
      const TDevicePoint b{static_cast<int32_t>(std::lround(80 + 70 * std::cos(angle))),
                           static_cast<int32_t>(std::lround(80 + 70 * std::sin(angle)))};
      PaintSmoothLine(image, Plain(width, green), a, b);
      // The ends are rounded to pixels: the angle drawn is that of the ends.
      const double drawn = std::atan2(b.y - a.y, b.x - a.x);
      EXPECT_NEAR(LightAcross(image, (a.x + b.x) / 2.0, (a.y + b.y) / 2.0, drawn, 30.0), width, 0.03 * width);
    }
  }
}

TEST(SmoothLine, OpacityScalesTheLightAndAWholeCoverageIsTheColourItself) {
  const TColour white = MakeColour(255, 255, 255);
  TRasterImage full(40, 20), half(40, 20);
  PaintSmoothLine(full, Plain(2, white), {5, 10}, {35, 10});
  PaintSmoothLine(half, Plain(2, white), {5, 10}, {35, 10}, 128);
  // A horizontal line two wide between pixel centres covers rows 9.5 to 10.5 whole and half of
  // rows 9 and 11.
  EXPECT_EQ(full.Pixel(20, 10), white);
  EXPECT_EQ(full.Pixel(20, 8), 0u);
  EXPECT_NEAR(LinearLight(full.Pixel(20, 9) & 0xFF) / 65535.0, 0.5, 0.01);
  EXPECT_NEAR(LinearLight(half.Pixel(20, 10) & 0xFF) / 65535.0, 0.5, 0.01);
  // Over a colour already there the same colour changes nothing.
  PaintSmoothLine(full, Plain(2, white), {5, 10}, {35, 10});
  EXPECT_EQ(full.Pixel(20, 10), white);
}

TEST(SmoothLine, TheRampRunsFromOneEndToTheOther) {
  const TColour ramp[] = {MakeColour(255, 0, 0), MakeColour(0, 0, 255)};
  TLineStyle style = Plain(1, ramp[0]);
  style.ramp = ramp;
  style.count = 2;
  style.from = 0.0;
  style.to = 1.0;
  TRasterImage image(40, 10);
  PaintSmoothLine(image, style, {35, 5}, {5, 5});  // drawn from its right end
  EXPECT_EQ(image.Pixel(34, 5), ramp[0]);
  EXPECT_EQ(image.Pixel(6, 5), ramp[1]);
}

// The pixels of a line stay within SmoothLineReach of the box of its ends, at any slope, and a
// line far outside the image, or with ends at the limits of 32 bits, writes nothing outside it.
TEST(SmoothLine, ItsPixelsKeepWithinItsReachAndTheImage) {
  const TColour white = MakeColour(255, 255, 255);
  for (const int32_t width : {1, 2, 5, 16}) {
    for (const TDevicePoint b : {TDevicePoint{70, 41}, TDevicePoint{70, 70}, TDevicePoint{53, 70}, TDevicePoint{40, 40}}) {
      TRasterImage image(120, 120);
      PaintSmoothLine(image, Plain(width, white), {40, 40}, b);
      const int32_t reach = SmoothLineReach(width);
      for (int32_t y = 0; y < 120; ++y) {
        for (int32_t x = 0; x < 120; ++x) {
          if (image.Pixel(x, y) == 0) continue;
          ASSERT_TRUE(x >= 40 - reach && x <= b.x + reach && y >= 40 - reach && y <= b.y + reach)
              << width << " wide to " << b.x << "," << b.y << ": " << x << "," << y;
        }
      }
    }
  }
  TRasterImage image(50, 50);
  PaintSmoothLine(image, Plain(16, white), {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX});
  PaintSmoothLine(image, Plain(3, white), {INT_MIN, 25}, {INT_MAX, 25});
  PaintSmoothLine(image, Plain(3, white), {-500, -500}, {-100, -900});
  EXPECT_EQ(image.Pixel(10, 25), white);
}

// What is not under a line keeps its colour, however the run of pixels a column blends reaches
// past it: every pixel that changes lies within the line's half thickness and a pixel's half
// diagonal of the segment (its caps included).
TEST(SmoothLine, APixelItDoesNotCoverKeepsItsColour) {
  const TColour white = MakeColour(255, 255, 255);
  for (const int32_t width : {1, 2, 5}) {
    for (const TDevicePoint b : {TDevicePoint{70, 41}, TDevicePoint{70, 64}, TDevicePoint{53, 70}, TDevicePoint{72, 30}}) {
      SCOPED_TRACE(std::to_string(width) + " wide to " + std::to_string(b.x) + "," + std::to_string(b.y));
      const TDevicePoint a{20, 30};
      TRasterImage image(100, 100), before(100, 100);
      for (int32_t y = 0; y < 100; ++y) {  // every channel value, under and about the line
        for (int32_t x = 0; x < 100; ++x) image.Row(y)[x] = RasterPixel(MakeColour(x * 37 % 256, y * 53 % 256, (x + y) * 11 % 256));
      }
      before.CopyRect(image, {0, 0, 100, 100});
      PaintSmoothLine(image, Plain(width, white), a, b);
      const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
      int changed = 0;
      for (int32_t y = 0; y < 100; ++y) {
        for (int32_t x = 0; x < 100; ++x) {
          if (image.Pixel(x, y) == before.Pixel(x, y)) continue;
          ++changed;
          const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (length * length), 0.0, 1.0);
          const double distance = std::hypot(x - a.x - t * dx, y - a.y - t * dy);
          ASSERT_LE(distance, width * 0.5 * std::sqrt(2.0) + 0.7072) << x << "," << y;
        }
      }
      EXPECT_GT(changed, length * width * 0.8);
    }
  }
}

// The erase of a line (black again) takes every pixel its painting took, cut by the image's
// edges or not, at the limits of 32 bits too.
TEST(SmoothLine, ItsEraseTakesBackEveryPixelItPainted) {
  const TColour white = MakeColour(255, 255, 255);
  const struct {
    TDevicePoint a, b;
  } lines[] = {{{10, 10}, {70, 41}}, {{10, 10}, {41, 70}}, {{70, 10}, {10, 70}}, {{-30, 20}, {50, 75}},
               {{20, -30}, {45, 90}}, {{79, 5}, {79, 75}}, {{5, 0}, {75, 0}}, {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}},
               {{INT_MIN, 40}, {INT_MAX, 40}}, {{40, 40}, {40, 40}}};
  for (const int32_t width : {1, 2, 3, 8, 16}) {
    for (const auto& line : lines) {
      SCOPED_TRACE(std::to_string(width) + " wide from " + std::to_string(line.a.x) + "," + std::to_string(line.a.y));
      TRasterImage image(80, 80);
      PaintSmoothLine(image, Plain(width, white), line.a, line.b);
      EXPECT_FALSE(image == TRasterImage(80, 80));
      EraseSmoothLine(image, width, line.a, line.b);
      EXPECT_TRUE(image == TRasterImage(80, 80));
    }
  }
}

// Where the image's edge cuts a line, the pixels inside are those of the same line drawn whole
// in a larger image (each column is then followed another way), to a step of a channel.
TEST(SmoothLine, ALineCutByTheImagesEdgeKeepsThePixelsInside) {
  const TColour white = MakeColour(255, 255, 255);
  const struct {
    TDevicePoint a, b;
  } lines[] = {{{5, -4}, {45, 20}}, {{-6, 3}, {20, 44}}, {{10, 45}, {47, 12}}, {{-3, 30}, {30, 51}}};
  constexpr int32_t offset = 60;
  for (const int32_t width : {1, 2, 4}) {
    for (const auto& line : lines) {
      SCOPED_TRACE(std::to_string(width) + " wide from " + std::to_string(line.a.x) + "," + std::to_string(line.a.y));
      TRasterImage cut(50, 50), whole(200, 200);
      PaintSmoothLine(cut, Plain(width, white), line.a, line.b);
      PaintSmoothLine(whole, Plain(width, white), {line.a.x + offset, line.a.y + offset},
                      {line.b.x + offset, line.b.y + offset});
      int lit = 0;
      for (int32_t y = 0; y < 50; ++y) {
        for (int32_t x = 0; x < 50; ++x) {
          const int32_t inCut = cut.Pixel(x, y) & 0xFF, inWhole = whole.Pixel(x + offset, y + offset) & 0xFF;
          ASSERT_NEAR(inCut, inWhole, 1) << x << "," << y;
          lit += inCut > 0;
        }
      }
      EXPECT_GT(lit, 20 * width);
    }
  }
}

}  // namespace
