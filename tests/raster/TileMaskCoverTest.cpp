#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "raster/RasterSurface.h"
#include "scene/Pens.h"
#include "scene/TileMask.h"

namespace {

const TIntRect client = {0, 0, 200, 120};

// Every painted pixel of the image lies in a set tile.
void ExpectCovered(const TRasterImage& image, const TTileMask& mask) {
  for (int32_t y = 0; y < image.Height(); ++y) {
    for (int32_t x = 0; x < image.Width(); ++x) {
      if (image.Pixel(x, y) != 0) {
        ASSERT_TRUE(mask.Covers(x, y)) << x << "," << y;
      }
    }
  }
}

TEST(TileMask, HoldsEveryPixelOfLinesOfBothWidthsAndOfPolygons) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int32_t> x(-30, 230), y(-30, 150);
  for (int32_t tileSize : {1, 5, 16, 64}) {
    for (int round = 0; round < 60; ++round) {
      SCOPED_TRACE(testing::Message() << "tiles of " << tileSize << ", round " << round);
      TRasterImage image(client.right, client.bottom);
      TRasterSurface surface(image);
      TTileMask mask;
      mask.Reset(client, tileSize);
      // Lines with both pens, among them level, upright and single-point ones.
      for (int i = 0; i < 6; ++i) {
        TDevicePoint a{x(random), y(random)};
        TDevicePoint b{x(random), y(random)};
        if (i == 1) b.y = a.y;
        if (i == 2) b.x = a.x;
        if (i == 3) b = a;
        surface.Line(i % 2 ? penBack : penVisible, a, b);
        mask.AddSegment(a, b);
      }
      // A filled quadrilateral (convex or not) outlined with the wide pen, and a triangle with
      // its first corner repeated, as the Simplex gives.
      TDevicePoint quad[4];
      for (TDevicePoint& p : quad) p = {x(random), y(random)};
      surface.Face(MakeColour(0, 200, 0), quad, 4);
      for (int i = 0; i < 4; ++i) surface.Line(penVisible, quad[i], quad[(i + 1) % 4]);
      mask.AddPolygon(quad, 4);
      TDevicePoint triangle[4] = {{x(random), y(random)}, {x(random), y(random)}, {x(random), y(random)}};
      triangle[3] = triangle[0];
      surface.Face(MakeColour(0, 200, 0), triangle, 4);
      mask.AddPolygon(triangle, 4);
      ExpectCovered(image, mask);
    }
  }
}

}  // namespace
