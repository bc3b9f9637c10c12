#pragma once
// A drawing surface on a raster image, for builds and tools without GDI. It paints what GDI
// paints for the calls a frame makes, without anti-aliasing: width-1 lines leave out their
// last pixel, width-2 lines are two pixels thick with round ends, polygons are filled with the
// alternate (even-odd) rule and leave out their right and bottom edges, as FillRect does.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "raster/CellCover.h"
#include "raster/PenTable.h"
#include "raster/PendingBlack.h"
#include "raster/RasterImage.h"
#include "raster/StrokeRecord.h"
#include "scene/Surface.h"

class TRasterPenFactory final : public TPenFactory, public TPenTable {
 public:
  TPenHandle CreateSolidPen(int width, TColour colour) override;
  void DeletePen(TPenHandle pen) override;

  bool Find(TPenHandle pen, TRasterPen& out) const override;
  int LivePens() const;

 private:
  struct TSlot {
    TRasterPen pen;
    bool live = false;
  };
  std::vector<TSlot> slots;  // handle = position + 1
};

class TUniformTiles;

class TRasterSurface final : public TSurface {
 public:
  // With tiles (not owned, set up for the image's size), every pixel drawn is reported to it, and
  // the black fills made before anything else are put off until Finish, to be made only where
  // the rest of the frame has not painted; the image is complete after Finish. With strokes (not
  // owned, the record of this image), the surface keeps it up to date, and where it tells that
  // the image is black but for its strokes, black put off under a frame's lines is made by
  // stroking them again in black. The pens are found in pens (not owned), which must outlive the
  // surface.
  TRasterSurface(TRasterImage& image, const TPenTable& pens, TUniformTiles* tiles = nullptr,
                 TStrokeRecord* strokes = nullptr);
  ~TRasterSurface() override { Finish(); }
  void Finish();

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

  // Brushes made on this surface and not yet deleted.
  int LiveBrushes() const;

 private:
  void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, TRasterPixel pixel);
  // Pixels x0 to x1 - 1 of row y, clipped to the image, as one span of the current fill.
  void FillSpan(int32_t y, int32_t x0, int32_t x1, TRasterPixel pixel);
  void Stroke(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
  void DrawLine(const TStrokeRecord::TStroke& line, TRasterPixel colour);
  // The black put off, made where the image is black but for the recorded strokes.
  void RestrokeBlack();
  // False when a pixel of line in the image lies outside the black owed.
  bool RestrokeInBlack(const TStrokeRecord::TStroke& line);
  void FillPolygon(const TDevicePoint* points, int count, TRasterPixel pixel);
  static constexpr int walkedCorners = 8;  // at most, for FillWalked
  void FillWalked(const TDevicePoint* points, int count, int32_t top, int32_t bottom, TRasterPixel pixel);
  void MakePendingBlack();
  void MadePendingBlack();

  TRasterImage& image;
  const TPenTable& pens;
  TUniformTiles* tiles;
  TStrokeRecord* strokes;
  const bool putsOffBlack;
  bool drawn = false;  // anything but black fills so far
  bool filled = false;  // a polygon
  bool blackensAll = false;  // the black put off covers the image
  TPendingBlack pendingBlack;
  TCellCover owedCells;  // of pendingBlack, while it is stroked away
  bool hasPen = true;  // a new device context holds a black width-1 pen, as pen starts
  TRasterPen pen;
  TRasterPixel brush = RasterPixel(MakeColour(255, 255, 255));  // a new device context holds the white brush
  int32_t currentX = 0;
  int32_t currentY = 0;
  struct TBrushSlot {
    TRasterPixel pixel = 0;
    bool live = false;
  };
  std::vector<TBrushSlot> brushes;  // handle = position + 1
};
