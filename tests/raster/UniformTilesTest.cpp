// The record of one-colour tiles and the erase put off under the frame: whatever is drawn (fills
// that cover tiles whole or in part, polygons with two spans to a row, lines, a client whose last
// tiles are cut short), the picture is the plain surface's and the tiles left out hold it.
#include <gtest/gtest.h>

#include <cstdint>

#include "raster/RasterSurface.h"
#include "raster/UniformTiles.h"
#include "TestRandom.h"

namespace {

// One frame of random drawing: an erase, then filled squares (one often in the same place) and bow
// ties (two spans to a row near the waist), some outlined, and sometimes a line.
void DrawFrame(TSurface& surface, TRandom next, int32_t width, int32_t height, const TPenHandle (&penList)[2]) {
  const TColour palette[] = {MakeColour(90, 90, 90), MakeColour(0, 120, 0)};
  const int x = next(width), y = next(height);
  surface.FillBlack({x - 30, y - 30, x + next(60), y + next(60)});
  if (next(3) == 0) surface.FillBlack({next(width), next(height), width, height});
  surface.SelectNullPen();
  if (next(3) != 0) {  // a square that stays where it is, so that tiles keep their colour
    const TBrushHandle brush = surface.CreateSolidBrush(palette[0]);
    surface.SelectBrush(brush);
    const TDevicePoint still[] = {{3, 2}, {37, 2}, {37, 39}, {3, 39}};
    surface.Polygon(still, 4);
    surface.SelectWhiteBrush();
    surface.DeleteBrush(brush);
  }
  for (int k = next(4); k > 0; --k) {
    const TBrushHandle brush = surface.CreateSolidBrush(palette[next(2)]);
    surface.SelectBrush(brush);
    if (next(4) == 0) surface.SelectPen(penList[next(2)]);
    const int cx = next(width), cy = next(height), r = 10 + next(40);
    const TDevicePoint square[] = {{cx - r, cy - r + next(5)}, {cx + r, cy - r}, {cx + r - next(5), cy + r},
                                   {cx - r, cy + r}};
    const TDevicePoint bowTie[] = {{cx - r, cy - r}, {cx + r, cy + r}, {cx + r, cy - r}, {cx - r, cy + r}};
    surface.Polygon(next(4) == 0 ? bowTie : square, 4);
    surface.SelectNullPen();
    surface.SelectWhiteBrush();
    surface.DeleteBrush(brush);
  }
  if (next(4) == 0) {
    surface.SelectPen(penList[next(2)]);
    surface.MoveTo(next(width), next(height));
    surface.LineTo(next(width), next(height));
  }
}

// The surface that puts its erase off and reports to the record draws what a plain one draws, and a
// screen that gets only the tiles the record does not leave out shows it.
TEST(UniformTiles, LeftOutTilesAlwaysHoldWhatTheScreenShows) {
  const struct {
    int32_t width, height, tileSize;
  } sizes[] = {{64, 48, 16}, {71, 53, 16}, {40, 40, 7}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    TRasterImage image(size.width, size.height), plain(size.width, size.height), screen(size.width, size.height);
    const TIntRect client{0, 0, size.width, size.height};
    TUniformTiles uniform;
    uniform.Reset(client, size.tileSize);
    TRasterPenFactory pens;
    const TPenHandle penList[] = {pens.CreateSolidPen(1, MakeColour(200, 0, 0)),
                                  pens.CreateSolidPen(2, MakeColour(0, 0, 200))};
    TRandom next{static_cast<unsigned>(size.width)};
    int leftOut = 0;
    for (int frame = 0; frame < 400; ++frame) {
      const TRandom seed{static_cast<unsigned>(next(1 << 20))};
      {
        TRasterSurface surface(image, pens, &uniform);
        DrawFrame(surface, seed, size.width, size.height, penList);
      }
      {
        TRasterSurface surface(plain, pens);
        DrawFrame(surface, seed, size.width, size.height, penList);
      }
      ASSERT_TRUE(image == plain) << "frame " << frame;
      TTileMask changed;
      changed.Reset(client, size.tileSize);
      changed.SetAll();
      uniform.EndFrame(changed);
      for (const TIntRect& r : changed.Rects()) screen.CopyRect(image, r);
      ASSERT_TRUE(screen == image) << "frame " << frame;
      leftOut += changed.Share() < 1.0;
    }
    EXPECT_GT(leftOut, 20);  // frames that kept some tiles back
  }
}

TEST(UniformTiles, AMaskOfAnotherGridIsLeftWhole) {
  TUniformTiles uniform;
  uniform.Reset({0, 0, 64, 64}, 16);
  for (int frame = 0; frame < 2; ++frame) {
    uniform.BeginFill();
    for (int32_t y = 0; y < 64; ++y) uniform.Span(y, 0, 64, 0);
    TTileMask changed;
    changed.Reset({0, 0, 64, 64}, frame == 0 ? 16 : 32);
    changed.SetAll();
    uniform.EndFrame(changed);
    EXPECT_TRUE(changed.All()) << "frame " << frame;
  }
}

}  // namespace
