#pragma once
// The drawing target of the scene: what a frame needs of a device context on a window's back
// buffer. The Windows build binds it to GDI, the native build to a raster image.
#include <cstddef>
#include <cstdint>

using TColour = uint32_t;        // red in the low byte, then green, then blue
using TPenHandle = uintptr_t;    // 0 is the null handle
using TBrushHandle = uintptr_t;  // 0 is the null handle

struct TDevicePoint {
  int32_t x = 0, y = 0;
};

struct TIntRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

inline constexpr TColour MakeColour(uint32_t red, uint32_t green, uint32_t blue) {
  return red | (green << 8) | (blue << 16);
}

// Makes and deletes the long-lived pens (solid, width 1 or 2).
class TPenFactory {
 public:
  virtual ~TPenFactory() = default;
  virtual TPenHandle CreateSolidPen(int width, TColour colour) = 0;
  virtual void DeletePen(TPenHandle pen) = 0;
};

// One frame's device context on a back buffer.
class TSurface {
 public:
  virtual ~TSurface() = default;
  virtual void FillBlack(const TIntRect& r) = 0;  // right and bottom exclusive, as FillRect
  // The same for count rectangles that do not overlap, in one go where the surface can.
  virtual void FillBlackRects(const TIntRect* rects, size_t count) {
    for (size_t i = 0; i < count; ++i) FillBlack(rects[i]);
  }
  virtual void SelectPen(TPenHandle pen) = 0;     // a pen made by the frame's pen factory
  virtual void SelectNullPen() = 0;
  virtual void MoveTo(int32_t x, int32_t y) = 0;
  virtual void LineTo(int32_t x, int32_t y) = 0;  // from the current position, which moves to (x, y)
  virtual void SetAlternateFill() = 0;
  virtual TBrushHandle CreateSolidBrush(TColour colour) = 0;
  virtual void SelectBrush(TBrushHandle brush) = 0;
  virtual void SelectWhiteBrush() = 0;
  virtual void DeleteBrush(TBrushHandle brush) = 0;
  virtual void Polygon(const TDevicePoint* points, int count) = 0;  // filled, outlined by the pen
};
