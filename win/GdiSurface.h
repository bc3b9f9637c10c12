#pragma once
// The scene's drawing target bound to GDI: a surface over a device context, and the pen factory
// over CreatePen and DeleteObject.
#include <windows.h>

#include <vector>

#include "scene/Surface.h"

class TGdiSurface final : public TSurface {
 public:
  // Binds the surface to a device context for one frame; the objects selected into it while
  // bound are put back by Unbind, so the context can be deleted holding only its own.
  void Bind(HDC dc);
  void Unbind();

  void FillBlack(const TIntRect& r) override;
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

 private:
  HDC dc = nullptr;
  HGDIOBJ originalPen = nullptr;
  HGDIOBJ originalBrush = nullptr;
  std::vector<POINT> corners;  // reused from frame to frame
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
