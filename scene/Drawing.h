#pragma once
// Draws one frame into a window's back buffer: erases what the window's last frame drew, then
// the wireframe or the shaded faces, recording the bounding box of this frame's drawing.
#include <cstdint>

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
