#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "raster/BlendRun.h"
#include "raster/RasterSurface.h"
#include "scene/Pens.h"
#include "TestRandom.h"

namespace {

// One channel of a blended towards b, as the surface defines it.
uint32_t Channel(TRasterPixel a, TRasterPixel b, uint32_t opacity, int shift) {
  return (((a >> shift) & 0xFF) * (256 - opacity) + ((b >> shift) & 0xFF) * opacity) >> 8;
}

// Spans of every length from every offset, so that each width of lanes and the pixels left over
// after them all take their part.
TEST(BlendSpans, EveryPixelOfASpanGetsTheSameBlendWhateverLanesItFallsIn) {
  TRandom random{7};
  for (const uint32_t opacity : {1u, 31u, 115u, 255u, 256u}) {
    for (int32_t count = 0; count <= 40; ++count) {
      for (int32_t offset = 0; offset < 3; ++offset) {
        std::vector<TRasterPixel> row(64), before;
        for (TRasterPixel& p : row) p = RasterPixel(MakeColour(random(256), random(256), random(256)));
        before = row;
        const TRasterPixel pixel = RasterPixel(MakeColour(random(256), random(256), random(256)));
        TRasterImage image(row.data(), 64, 1, 64);
        const TBlendSpan span{0, offset, offset + count};
        BlendSpans(image, &span, 1, pixel, opacity);
        for (int32_t x = 0; x < 64; ++x) {
          const TRasterPixel a = before[x];
          const bool inside = x >= offset && x < offset + count;
          const TRasterPixel expected =
              inside ? Channel(a, pixel, opacity, 0) | Channel(a, pixel, opacity, 8) << 8 | Channel(a, pixel, opacity, 16) << 16
                     : a;
          ASSERT_EQ(row[x], expected) << "count " << count << " offset " << offset << " x " << x;
        }
      }
    }
  }
}

// Faces seen through are held back and blended a band of rows at a time; the picture is the same
// as blending each face as it comes, and what is drawn after them lies over them.
TEST(BlendQueue, FacesHeldBackGiveThePictureOfEachFaceBlendedAtOnce) {
  const int32_t width = 90, height = 1100;  // taller than a band of rows
  TRasterImage held(width, height), atOnce(width, height);
  TRasterSurface heldSurface(held);
  TRandom random{3};
  for (int face = 0; face < 40; ++face) {
    TDevicePoint points[5];
    const int count = 3 + random(3);
    for (int i = 0; i < count; ++i) points[i] = {random(width + 40) - 20, random(height + 40) - 20};
    const TColour colour = MakeColour(random(256), random(256), random(256));
    const int32_t opacity = 20 + random(200);
    heldSurface.TranslucentFace(colour, opacity, points, count);
    TRasterSurface once(atOnce);
    once.TranslucentFace(colour, opacity, points, count);  // blended when the surface ends
  }
  const TDevicePoint a{0, 5}, b{width, height - 5};
  heldSurface.Line(penBack, a, b);
  heldSurface.Finish();
  TRasterSurface(atOnce).Line(penBack, a, b);
  EXPECT_TRUE(held == atOnce);
  bool onTop = false;  // the line's colour, not blended under the faces
  for (int32_t x = 0; x < width; ++x) onTop = onTop || held.Pixel(x, height / 2) == PenStyle(penBack).colour;
  EXPECT_TRUE(onTop);
}

}  // namespace
