/*
 * Draws one frame and records, while drawing, what the next call has to erase. Each shape goes
 * through one of two helpers, which draw it on the surface, grow the box by its corners and mark
 * its tiles, so the record cannot miss a shape. The record passes from call to call and has to be
 * reset for the image's size before the first.
 */
#include "RandomFrames.h"

#include <algorithm>

#include "scene/Drawing.h"
#include "scene/Pens.h"

void TLastFrame::Reset(int32_t width, int32_t height) {
  box = {0, 0, width, height};
  drawn.Reset(box, TileSizeFor(box));
  drawn.SetAll();
}

namespace {

struct TFrameDrawing {
  TSurface& surface;
  TLastFrame& frame;
  bool smooth;

  void Face(TColour colour, const TDevicePoint (&points)[4]) {
    for (const TDevicePoint& p : points) GrowDirtyRect(frame.box, p);
    surface.Face(colour, points, 4);
    // The ramp is this single colour, so the outline blends in the face's own colour; n = 3 joins
    // the last corner to the first.
    if (smooth) {
      TLineStyle style;
      style.ramp = &colour;
      style.count = 1;
      style.smooth = true;
      for (int n = 0; n < 4; ++n) surface.StyledLine(style, points[n], points[(n + 1) % 4]);
    }
    frame.drawn.AddPolygon(points, 4);
  }
  void Line(TPen pen, const TDevicePoint& a, const TDevicePoint& b) {
    GrowDirtyRect(frame.box, a);
    GrowDirtyRect(frame.box, b);
    surface.Line(pen, a, b);
    frame.drawn.AddSegment(a, b);
  }
};

}  // namespace

void DrawRandomFrame(TSurface& surface, TRandom next, TFrameKind kind, int32_t width, int32_t height,
                     TLastFrame& last) {
  const TIntRect& b = last.box;
  const int32_t r = last.reach;
  // Runs before the record is overwritten below: b refers to last.box, and r is the reach of the
  // pens that drew the old frame, which may differ from this one's.
  surface.EraseLastFrame(last.drawn, {b.left - r, b.top - r, b.right + r, b.bottom + r});
  const bool smooth = kind == TFrameKind::smoothFaces;
  // Left starts past right and top past bottom, so a frame without shapes leaves an empty box.
  last.box = {width, height, 0, 0};
  last.drawn.Clear();
  last.reach = smooth ? SmoothPenReach(1) : penReach;
  last.drawn.SetPenReach(last.reach);
  TFrameDrawing draw{surface, last, smooth};
  const TColour palette[] = {MakeColour(90, 90, 90), MakeColour(0, 120, 0)};
  const TPen pens[] = {penBack, penVisible, penHidden, penFront};
  const bool faces = kind != TFrameKind::lines, lines = kind == TFrameKind::lines || kind == TFrameKind::mixed;
  if (faces && next(3) != 0) {  // a face that stays where it is, so that tiles keep their colour
    const int32_t right = width * 2 / 3, bottom = height * 2 / 3;
    draw.Face(palette[0], {{0, 0}, {right, 0}, {right, bottom}, {0, bottom}});
  }
  // Frames with lines get 1 to 6 shapes; the others get 0 to 3.
  const int count = lines ? 1 + next(6) : next(4);
  for (int k = 0; k < count; ++k) {
    if (faces && (!lines || next(3) == 0)) {
      const int cx = next(width), cy = next(height), r = 4 + next(16);
      // With centre 20,20 and r = 4, row 18 is filled from 16 to 18 and from 22 to 24.
      if (next(4) == 0) {  // a bow tie: two spans to a row near the waist
        draw.Face(palette[next(2)], {{cx - r, cy - r}, {cx + r, cy + r}, {cx + r, cy - r}, {cx - r, cy + r}});
      } else {
        draw.Face(palette[next(2)],
                  {{cx - r, cy - r + next(5)}, {cx + r, cy - r}, {cx + r - next(5), cy + r}, {cx - r, cy + r}});
      }
      continue;
    }
    if (!lines) continue;
    const int margin = 8;
    // Starts lie up to 8 pixels outside the image; ends lie at most 20 away on each axis, clamped
    // to that margin.
    const TDevicePoint a{next(width + 2 * margin) - margin, next(height + 2 * margin) - margin};
    const TDevicePoint to{std::clamp(a.x + next(41) - 20, -margin, width + margin),
                          std::clamp(a.y + next(41) - 20, -margin, height + margin)};
    draw.Line(pens[next(4)], a, to);
  }
}
