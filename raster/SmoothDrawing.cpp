// The raster surface's smooth lines: painted by coverage, with what the back buffer keeps of its
// image brought up to date for pixels that reach further than a pen's square.
#include "raster/RasterSurface.h"
#include "raster/SmoothLine.h"
#include "raster/UniformTiles.h"

void TRasterSurface::SmoothLine(const TLineStyle& style, const TDevicePoint& a, const TDevicePoint& b) {
  if (style.width <= 0 || style.count <= 0 || !style.ramp) return;
  // Blending reads what lies under the line, which must be the frame's own picture by then.
  FlushBlends();
  if (owed && owed->Any()) MakeOwedBlack();
  const int32_t reach = SmoothLineReach(style.width);
  if (tiles) tiles->TouchSegment(a, b, reach + 1);
  // A square pen as wide as the line's reach on both sides covers every pixel it blends.
  const TStrokeRecord::TStroke cover{a.x, a.y, b.x, b.y, 2 * reach + 1, style.width};
  if (strokes) strokes->Add(cover);
  if (written) written->MarkLine(a.x, a.y, b.x, b.y, cover.width);
  PaintSmoothLine(Canvas(), style, OnCanvas(a), OnCanvas(b), style.opacity);
}
