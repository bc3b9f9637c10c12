#pragma once
// Draws one frame into a window's back buffer: erases what the window's last frame drew, then
// the wireframe or the shaded faces, recording the bounding box of this frame's drawing.
#include <cstdint>
#include <vector>

#include "scene/WindowRecord.h"
#include "scene/Surface.h"

void DrawFrame(TSaverWindow& window);
// Edge e of FL_[1] with the pen of its class (scaled, or in depth colours, where the scene says).
void DrawEdge(TSurface& surface, TSaverWindow& window, uint32_t e);
// 2-face f of FL_[2], walked into four corners (one per edge when it has more), filled with
// colour; a face whose edges do not close into a polygon requests the quit, beeps and is left
// unfilled. With opacity below fullOpacity (of 256) it is laid over what is drawn already.
constexpr int32_t fullOpacity = 256;
void DrawFaceQuad(TSurface& surface, TSaverWindow& window, uint32_t f, TColour colour,
                  int32_t opacity = fullOpacity);

// Vertex v of projected2d in device pixels (y down) of the window's client rectangle.
TDevicePoint DevicePoint(const TSaverWindow& window, uint32_t v);
// Widens r to hold p; a rectangle with left > right is empty and takes p as its only point.
void GrowDirtyRect(TIntRect& r, const TDevicePoint& p);
// Window pixels (x, y upwards, as projected2d holds them) in device pixels of the window.
TDevicePoint DevicePointAt(const TSaverWindow& window, double x, double y);

// The corners of 2-face f in walking order, as DrawFaceQuad fills them; a face whose edges do not
// close requests the quit, beeps and gives false.
bool FaceCorners(uint32_t f, std::vector<uint32_t>& corners);
// The style of pen's class with its width scaled by scale.
TLineStyle ScaledPenStyle(TPen pen, int32_t scale);
// A line from a to b with pen's class (scaled as the window's pens are), or in a style of its
// own; either grows the frame's box and drawn area to hold it.
void DrawPenSegment(TSurface& surface, TSaverWindow& window, TPen pen, const TDevicePoint& a, const TDevicePoint& b);
void DrawStyledSegment(TSurface& surface, TSaverWindow& window, const TLineStyle& style, const TDevicePoint& a,
                       const TDevicePoint& b);
// A polygon filled in colour, laid over what is drawn already below fullOpacity; it grows the
// frame's box and drawn area too.
void DrawPolygon(TSurface& surface, TSaverWindow& window, TColour colour, int32_t opacity, const TDevicePoint* points,
                 int count);
