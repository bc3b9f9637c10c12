// The black put off under a frame's lines, made by stroking the last frames' lines again in black
// where the image is known to hold only those on black, leaves the pixels that filling it leaves:
// whether the fills cover the last lines whole, in part or not at all, with lines that run off the
// image, polygons that make the image unknown and erases of the whole image that make it known.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "raster/RasterSurface.h"
#include "raster/StrokeRecord.h"
#include "raster/UniformTiles.h"
#include "TestRandom.h"

namespace {

struct TLine {
  int32_t x0, y0, x1, y1;
  int pen;
};

// One frame: the erase (around each of the last lines, mostly; now and then a random box or the
// whole image), then lines, and sometimes a polygon among them.
void DrawFrame(TSurface& surface, TRandom next, const std::vector<TLine>& last, std::vector<TLine>& lines,
               int32_t width, int32_t height, const TPenHandle (&penList)[2]) {
  if (next(12) == 0) {
    surface.FillBlack({-1, -1, width + 1, height + 1});
  } else {
    for (const TLine& l : last) {
      if (next(6) == 0) continue;  // this one is left in the image
      const int grow = next(4) == 0 ? 0 : 1;  // not always wide enough for the wide pen
      surface.FillBlack({std::min(l.x0, l.x1) - grow, std::min(l.y0, l.y1) - grow, std::max(l.x0, l.x1) + grow + 1,
                         std::max(l.y0, l.y1) + grow + 1});
    }
    if (next(3) == 0) surface.FillBlack({next(width), next(height), next(width) + 20, next(height) + 20});
  }
  lines.clear();
  const int count = 1 + next(6);
  const int polygonAt = next(10) == 0 ? next(count + 1) : -1;  // before the line of that number
  for (int k = 0; k <= count; ++k) {
    if (k == polygonAt) {
      const TBrushHandle brush = surface.CreateSolidBrush(MakeColour(0, 120, 0));
      surface.SelectBrush(brush);
      const int cx = next(width), cy = next(height);
      const TDevicePoint square[] = {{cx - 6, cy - 5}, {cx + 7, cy - 6}, {cx + 6, cy + 8}, {cx - 5, cy + 7}};
      surface.Polygon(square, 4);
      surface.SelectWhiteBrush();
      surface.DeleteBrush(brush);
    }
    if (k == count) break;
    const int margin = 8;
    TLine l{next(width + 2 * margin) - margin, next(height + 2 * margin) - margin, 0, 0, next(2)};
    l.x1 = std::clamp(l.x0 + next(41) - 20, -margin, width + margin);
    l.y1 = std::clamp(l.y0 + next(41) - 20, -margin, height + margin);
    surface.SelectPen(penList[l.pen]);
    surface.MoveTo(l.x0, l.y0);
    surface.LineTo(l.x1, l.y1);
    lines.push_back(l);
  }
}

TEST(StrokeRecord, StrokingTheLastLinesAwayLeavesWhatTheFillsLeave) {
  const struct {
    int32_t width, height, tileSize;
  } sizes[] = {{64, 48, 16}, {71, 53, 32}, {150, 90, 32}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    TRasterImage image(size.width, size.height), plain(size.width, size.height);
    image.Fill(MakeColour(1, 2, 3));  // what an image of unknown pixels may hold
    plain.Fill(MakeColour(1, 2, 3));
    TUniformTiles uniform;
    uniform.Reset({0, 0, size.width, size.height}, size.tileSize);
    TStrokeRecord record;
    TRasterPenFactory pens;
    const TPenHandle penList[] = {pens.CreateSolidPen(1, MakeColour(200, 0, 0)),
                                  pens.CreateSolidPen(2, MakeColour(0, 0, 200))};
    TRandom next{static_cast<unsigned>(size.width)};
    std::vector<TLine> last, lines;
    int restroked = 0;
    for (int frame = 0; frame < 600; ++frame) {
      const TRandom seed{static_cast<unsigned>(next(1 << 20))};
      restroked += record.Known() && !record.Strokes().empty();
      {
        TRasterSurface surface(image, pens, &uniform, &record);
        DrawFrame(surface, seed, last, lines, size.width, size.height, penList);
      }
      {
        TRasterSurface surface(plain, pens);
        DrawFrame(surface, seed, last, lines, size.width, size.height, penList);
      }
      ASSERT_TRUE(image == plain) << "frame " << frame;
      TTileMask changed;
      changed.Reset({0, 0, size.width, size.height}, size.tileSize);
      uniform.EndFrame(changed);
      last = lines;
    }
    EXPECT_GT(restroked, 150);  // frames whose erase went by the strokes
  }
}

}  // namespace
