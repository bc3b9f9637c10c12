#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "raster/RasterSurface.h"
#include "scene/Pens.h"

namespace {

using TPixels = std::set<std::pair<int, int>>;

const TColour white = MakeColour(255, 255, 255);

TPixels PixelsOf(const TRasterImage& image, TColour colour) {
  TPixels found;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.Pixel(x, y) == colour) found.insert({x, y});
    }
  }
  return found;
}

TPixels Box(int left, int top, int right, int bottom) {
  TPixels box;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) box.insert({x, y});
  }
  return box;
}

// The thin pen (width 1, red) and a wide one (width 2, white).
constexpr TPen thin = penBack, wide = penVisible;

class RasterSurface : public ::testing::Test {
 protected:
  TRasterImage image{40, 30};
  TRasterSurface surface{image};
  const TColour red = MakeColour(255, 0, 0);

  TPixels Line(TPen pen, int x0, int y0, int x1, int y1) {
    image.Fill(0);
    surface.Line(pen, {x0, y0}, {x1, y1});
    return PixelsOf(image, PenStyle(pen).colour);
  }
};

TEST_F(RasterSurface, FillBlackLeavesOutTheRightAndBottomEdgesAndClips) {
  const struct {
    TIntRect r;
    TPixels black;
  } cases[] = {
      {{2, 3, 5, 7}, Box(2, 3, 5, 7)},
      {{-5, -5, 3, 2}, Box(0, 0, 3, 2)},
      {{38, 28, 50, 50}, Box(38, 28, 40, 30)},
      {{5, 5, 5, 9}, {}},
      {{799, 599, 1, 1}, {}},  // an empty box grown by one
  };
  for (const auto& c : cases) {
    image.Fill(white);
    surface.FillBlack({c.r});
    EXPECT_EQ(PixelsOf(image, 0), c.black)
        << c.r.left << "," << c.r.top << "," << c.r.right << "," << c.r.bottom;
  }
}

TEST_F(RasterSurface, ThinLinesLeaveOutTheirLastPixel) {
  EXPECT_EQ(Line(thin, 1, 1, 5, 1), (TPixels{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
  EXPECT_EQ(Line(thin, 3, 6, 3, 2), (TPixels{{3, 6}, {3, 5}, {3, 4}, {3, 3}}));
  EXPECT_EQ(Line(thin, 0, 0, 3, 3), (TPixels{{0, 0}, {1, 1}, {2, 2}}));
  EXPECT_EQ(Line(thin, 10, 10, 10, 10), TPixels{});
  // A long shallow line: one pixel per column, never more than half a pixel off the line.
  const TPixels shallow = Line(thin, 2, 3, 37, 14);
  EXPECT_EQ(shallow.size(), 35u);
  for (const auto& p : shallow) {
    const double y = 3 + (p.first - 2) * 11.0 / 35.0;
    EXPECT_LE(std::fabs(p.second - y), 0.5) << p.first;
  }
}

TEST_F(RasterSurface, WideLinesAreTwoPixelsThickWithRoundEnds) {
  // Centres within one pixel of the segment: the rows and columns either side of it.
  EXPECT_EQ(Line(wide, 2, 5, 8, 5), Box(1, 4, 9, 6));
  EXPECT_EQ(Line(wide, 6, 9, 6, 3), Box(5, 2, 7, 10));
  EXPECT_EQ(Line(wide, 4, 4, 4, 4), Box(3, 3, 5, 5));
}

TEST_F(RasterSurface, LinesStayWithinOnePixelOfTheirEndsAndLeaveNoGaps) {
  unsigned state = 7;
  auto next = [&](int range) {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 8) % range);
  };
  for (int i = 0; i < 200; ++i) {
    const int x0 = next(40), y0 = next(30), x1 = next(40), y1 = next(30);
    for (TPen pen : {thin, wide}) {
      const TPixels pixels = Line(pen, x0, y0, x1, y1);
      const int grow = pen == wide ? 1 : 0;
      const double dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
      for (const auto& p : pixels) {
        EXPECT_GE(p.first, std::min(x0, x1) - grow);
        EXPECT_LE(p.first, std::max(x0, x1) + grow);
        EXPECT_GE(p.second, std::min(y0, y1) - grow);
        EXPECT_LE(p.second, std::max(y0, y1) + grow);
      }
      if (pen != wide || length2 == 0) continue;
      // The pixel under every point of the segment has its centre within 0.71 of the axis.
      for (int step = 0; step <= 100; ++step) {
        const double cx = x0 + step * dx / 100.0, cy = y0 + step * dy / 100.0;
        EXPECT_EQ(
            pixels.count({static_cast<int>(std::floor(cx)), static_cast<int>(std::floor(cy))}), 1u)
            << x0 << "," << y0 << " to " << x1 << "," << y1 << " at step " << step;
      }
    }
  }
}

// Lines along, on and just past the image's edges, and from one corner to the other: in an image
// with gaps between its rows, they draw what the same lines draw in a larger image around it, and
// never write beyond the rows.
TEST(RasterSurfaceEdges, LinesAtTheEdgesDrawTheirPartOfTheSameLineInALargerImage) {
  constexpr int32_t width = 20, height = 12, stride = 23, margin = 4;
  constexpr TRasterPixel untouched = 0xA5A5A5A5;
  const struct {
    int32_t x0, y0, x1, y1;
  } lines[] = {
      {0, 0, width - 1, 0},           {0, height - 1, width - 1, height - 1},
      {0, 0, 0, height - 1},          {width - 1, 0, width - 1, height - 1},
      {0, 0, width - 1, height - 1},  {width - 1, 0, 0, height - 1},
      {-1, 3, width, 3},              {5, -1, 5, height},
      {-3, -2, width + 2, height + 1}, {2, height, width - 2, height},
      {width, 1, width, 8},           {0, 0, width, height},
      {1, 1, width - 1, height - 1},  {7, 5, 7, 5},
  };
  for (const TPen pen : {thin, wide}) {
    for (const auto& l : lines) {
      SCOPED_TRACE(std::to_string(l.x0) + "," + std::to_string(l.y0) + " to " + std::to_string(l.x1) + "," +
                   std::to_string(l.y1) + ", pen " + std::to_string(pen));
      std::vector<TRasterPixel> memory(static_cast<size_t>(stride) * height, untouched);
      TRasterImage image(memory.data(), width, height, stride * sizeof(TRasterPixel));
      image.Fill(0);
      TRasterImage larger(width + 2 * margin, height + 2 * margin);
      {
        TRasterSurface surface(image), around(larger);
        surface.Line(pen, {l.x0, l.y0}, {l.x1, l.y1});
        around.Line(pen, {l.x0 + margin, l.y0 + margin}, {l.x1 + margin, l.y1 + margin});
      }
      for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
          ASSERT_EQ(image.Pixel(x, y), larger.Pixel(x + margin, y + margin)) << x << "," << y;
        }
        for (int32_t x = width; x < stride; ++x) ASSERT_EQ(memory[y * stride + x], untouched) << x << "," << y;
      }
    }
  }
}

TEST_F(RasterSurface, PolygonsAreFilledWithTheAlternateRule) {
  const TColour green = MakeColour(0, 200, 0);

  const TDevicePoint rectangle[] = {{2, 2}, {6, 2}, {6, 5}, {2, 5}};
  surface.Face(green, rectangle, 4);
  EXPECT_EQ(PixelsOf(image, green), Box(2, 2, 6, 5));

  // A triangle given with its first corner repeated.
  image.Fill(0);
  const TDevicePoint triangle[] = {{0, 0}, {8, 0}, {0, 8}, {0, 0}};
  surface.Face(green, triangle, 4);
  TPixels expected;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x + y < 7; ++x) expected.insert({x, y});  // centres on the slope are out
  }
  EXPECT_EQ(PixelsOf(image, green), expected);

  // A five-pointed star: under the alternate rule its centre stays empty, its points are filled.
  image.Fill(0);
  const TDevicePoint star[] = {{20, 0}, {32, 28}, {2, 10}, {38, 10}, {8, 28}};
  surface.Face(green, star, 5);
  EXPECT_EQ(image.Pixel(20, 15), 0u);
  EXPECT_EQ(image.Pixel(20, 4), green);
  EXPECT_EQ(image.Pixel(6, 11), green);
  EXPECT_EQ(image.Pixel(29, 25), green);
  EXPECT_EQ(PixelsOf(image, white), TPixels{});  // faces have no outline
}

// Each edge class has its pen's width and colour; an unclassified edge draws nothing.
TEST_F(RasterSurface, EachPenHasTheWidthAndColourOfItsEdgeClass) {
  const struct {
    TPen pen;
    int width;
    TColour colour;
  } cases[] = {
      {penVisible, 2, MakeColour(255, 255, 255)},
      {penBack, 1, MakeColour(255, 0, 0)},
      {penHidden, 2, MakeColour(0, 0, 180)},
      {penFront, 2, MakeColour(200, 200, 160)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.pen));
    const TPixels drawn = Line(c.pen, 5, 5, 15, 5);
    EXPECT_EQ(drawn, c.width == 1 ? Box(5, 5, 15, 6) : Box(4, 4, 16, 6));
  }
  image.Fill(0);
  surface.Line(penNone, {5, 5}, {15, 5});
  EXPECT_EQ(PixelsOf(image, 0).size(), 40u * 30u);
}

// Corners far outside the image (a point near the eye's plane projects there) draw the part of
// the shape that lies in it, and overflow nothing on the way (the sanitizer build checks).
TEST_F(RasterSurface, FarOutCornersDrawTheirPartInTheImage) {
  constexpr int32_t low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
  const int32_t edges[] = {(1 << 20) + 1, 1 << 30, high};
  for (const int32_t far : edges) {
    SCOPED_TRACE(far);
    const int32_t near = far == high ? low : -far;
    const TColour green = MakeColour(0, 200, 0);
    image.Fill(0);
    const TDevicePoint around[] = {{near, near}, {far, near}, {far, far}, {near, far}};
    surface.Face(green, around, 4);
    EXPECT_EQ(PixelsOf(image, green), Box(0, 0, 40, 30));
    // Half of the image: the corners' crossings lie far apart from the image's columns.
    image.Fill(0);
    const TDevicePoint half[] = {{near, 15}, {far, 15}, {far, far}, {near, far}};
    surface.Face(green, half, 4);
    EXPECT_EQ(PixelsOf(image, green), Box(0, 15, 40, 30));
    // A polygon of more corners than the integer walk takes, over the same half.
    image.Fill(0);
    const TDevicePoint many[] = {{near, 15}, {0, 15}, {far, 15}, {far, far}, {0, far},
                                 {near, far}, {near, far / 2}, {near, 20}, {near, 16}};
    surface.Face(green, many, 9);
    EXPECT_EQ(PixelsOf(image, green), Box(0, 15, 40, 30));
    for (const TPen pen : {thin, wide}) {
      const TPixels across = Line(pen, near, 5, far, 5);
      EXPECT_EQ(across, pen == thin ? Box(0, 5, 40, 6) : Box(0, 4, 40, 6));
      const TPixels down = Line(pen, 7, far, 7, near);
      EXPECT_EQ(down, pen == thin ? Box(7, 0, 8, 30) : Box(6, 0, 8, 30));
      EXPECT_EQ(Line(pen, near, near, near, far), TPixels{});
      EXPECT_EQ(Line(pen, far, far, far, far), TPixels{});
    }
  }
}

// An image on memory it does not own (an X image's rows, wider than the picture) draws what an
// image of its own draws, holds 0x00RRGGBB words, and never writes between the rows.
TEST(RasterImage, OnForeignRowsDrawsTheSamePixelsAndLeavesTheGapsBetweenRowsAlone) {
  constexpr int32_t width = 23, height = 17, stride = 29;  // stride in pixels
  constexpr TRasterPixel untouched = 0xA5A5A5A5;
  std::vector<TRasterPixel> memory(static_cast<size_t>(stride) * height, untouched);
  TRasterImage foreign(memory.data(), width, height, stride * sizeof(TRasterPixel));
  TRasterImage own(width, height);
  for (TRasterImage* image : {&foreign, &own}) {
    TRasterSurface surface(*image);
    surface.FillBlack({{-4, -4, 40, 40}});
    const TDevicePoint across[] = {{-6, 3}, {30, -2}, {26, 20}, {2, 14}};  // past every side
    surface.Face(MakeColour(0xAB, 0xCD, 0xEF), across, 4);
    surface.Line(penFront, {-3, 16}, {25, 8});
  }
  EXPECT_TRUE(foreign == own);
  EXPECT_EQ(foreign.Row(5), memory.data() + 5 * stride);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = width; x < stride; ++x) ASSERT_EQ(memory[y * stride + x], untouched) << x << "," << y;
  }
  EXPECT_EQ(memory[10 * stride + 10], 0xABCDEFu);
  EXPECT_EQ(foreign.Pixel(10, 10), MakeColour(0xAB, 0xCD, 0xEF));
  foreign.SetPixel(0, 1, MakeColour(1, 2, 3));
  EXPECT_EQ(memory[stride], 0x010203u);
  EXPECT_FALSE(foreign == own);
}

}  // namespace

// A styled line's colour at each point is the ramp's entry nearest its share of the way, however
// the line is drawn: a line of one depth takes the rounded entry throughout, and a line clipped
// by the image takes at each pixel the entry the same line unclipped takes there.
TEST(StyledLines, TheRampEntryIsRoundedForLinesOfOneDepthAndClippedLines) {
  TColour ramp[8];
  for (int i = 0; i < 8; ++i) ramp[i] = MakeColour(10 + 30 * i, 0, 0);
  // The two-pixel pen is left out of the clipped comparison: unclipped, each point's square of
  // four is written whole, so a pixel two points share takes the later point's entry, where
  // clipped it takes its own.
  for (int32_t width : {1, 2, 3}) {
    SCOPED_TRACE(width);
    // One depth: 2.6 is nearer entry 3 than entry 2.
    {
      TRasterImage image(60, 20);
      TRasterSurface surface(image);
      surface.StyledLine({width, ramp, 8, 2.6, 2.6}, {5, 10}, {50, 10});
      surface.Finish();
      EXPECT_EQ(image.Pixel(20, 10), ramp[3]);
    }
    if (width == 2) continue;
    // Clipped on the left against the same line moved into a larger image whole.
    const int shift = 200;
    TRasterImage clipped(160, 40), whole(160 + shift, 40);
    {
      TRasterSurface a(clipped), b(whole);
      a.StyledLine({width, ramp, 8, 0.3, 6.9}, {-150, 5}, {150, 31});
      b.StyledLine({width, ramp, 8, 0.3, 6.9}, {-150 + shift, 5}, {150 + shift, 31});
      a.Finish();
      b.Finish();
    }
    int compared = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 155; ++x) {
        EXPECT_EQ(clipped.Pixel(x, y), whole.Pixel(x + shift, y)) << x << "," << y;
        compared += clipped.Pixel(x, y) != 0;
      }
    }
    EXPECT_GE(compared, 150);
  }
}
