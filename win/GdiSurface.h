#pragma once
// The scene's drawing target bound to GDI: a surface over a device context, and the pen factory
// over CreatePen and DeleteObject.
#include <windows.h>

#include <vector>

#include "scene/Surface.h"

class TGdiSurface final : public TSurface {
 public:
  ~TGdiSurface() override;
  TGdiSurface() = default;
  TGdiSurface(const TGdiSurface&) = delete;
  TGdiSurface& operator=(const TGdiSurface&) = delete;

  // Binds the surface to a device context; the objects selected into it while bound are put back
  // by Unbind, so the context can be deleted holding only its own.
  void Bind(HDC dc);
  void Unbind();
  // Deletes the kept brushes; none may be selected into a context then (Unbind first).
  void ReleaseBrushes();

  // A rectangle whose left is not below its right, or top below its bottom, fills nothing.
  void FillBlack(const TIntRect& r) override;
  void FillBlackRects(const TIntRect* rects, size_t count) override;  // one region fill
  void SelectPen(TPenHandle pen) override;
  void SelectNullPen() override;
  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void SetAlternateFill() override;
  TBrushHandle CreateSolidBrush(TColour colour) override;
  void SelectBrush(TBrushHandle brush) override;
  void SelectWhiteBrush() override;
  void DeleteBrush(TBrushHandle brush) override;
  void Polygon(const TDevicePoint* points, int count) override;

  // Brushes are kept by colour, since a face's shade takes few values from one frame to the
  // next: CreateSolidBrush hands out a kept brush of that colour, and DeleteBrush keeps it. At
  // most this many are kept; the one used longest ago makes room for a new colour.
  static constexpr size_t keptBrushes = 32;
  size_t KeptBrushCount() const { return brushes.size(); }

 private:
  struct TKeptBrush {
    TColour colour;
    HBRUSH brush;
    uint32_t lastUse;
  };

  HDC dc = nullptr;
  HGDIOBJ originalPen = nullptr;
  HGDIOBJ originalBrush = nullptr;
  std::vector<POINT> corners;      // reused from frame to frame
  std::vector<char> regionBuffer;  // the same
  std::vector<TKeptBrush> brushes;
  uint32_t uses = 0;
};

class TGdiPenFactory final : public TPenFactory {
 public:
  TPenHandle CreateSolidPen(int width, TColour colour) override;
  void DeletePen(TPenHandle pen) override;
};

// The scene's four pens for the life of the program: made by the constructor, deleted by the
// destructor.
class TGdiScenePens {
 public:
  TGdiScenePens();
  ~TGdiScenePens();
  TGdiScenePens(const TGdiScenePens&) = delete;
  TGdiScenePens& operator=(const TGdiScenePens&) = delete;

 private:
  TGdiPenFactory factory;
};
