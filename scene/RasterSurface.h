#pragma once
// A drawing surface on an RGB image in memory, for builds and tools without GDI. It paints what
// GDI paints for the calls a frame makes, without anti-aliasing: width-1 lines leave out their
// last pixel, width-2 lines are two pixels thick with round ends, polygons are filled with the
// alternate (even-odd) rule and leave out their right and bottom edges, as FillRect does.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/Surface.h"

// 8 bits per channel, rows from top to bottom, starting black.
class TRasterImage {
 public:
  TRasterImage(int32_t width, int32_t height);

  int32_t Width() const { return width; }
  int32_t Height() const { return height; }
  TColour Pixel(int32_t x, int32_t y) const;            // black outside the image
  void SetPixel(int32_t x, int32_t y, TColour colour);  // points outside are left out
  void Fill(TColour colour);
  // Pixels x0 to x1 - 1 of row y, clipped to the image.
  void FillSpan(int32_t y, int32_t x0, int32_t x1, TColour colour);
  // The pixels of r (right and bottom exclusive) from an image of the same size, clipped to it.
  void CopyRect(const TRasterImage& from, const TIntRect& r);
  bool operator==(const TRasterImage& other) const {
    return width == other.width && height == other.height && rgb == other.rgb;
  }
  const uint8_t* Row(int32_t y) const { return &rgb[static_cast<size_t>(y) * width * 3]; }

 private:
  int32_t width;
  int32_t height;
  std::vector<uint8_t> rgb;
};

class TRasterPenFactory final : public TPenFactory {
 public:
  TPenHandle CreateSolidPen(int width, TColour colour) override;
  void DeletePen(TPenHandle pen) override;

  struct TPen {
    int width = 0;
    TColour colour = 0;
  };
  // The pen behind a live handle; false for null, deleted or foreign handles.
  bool Find(TPenHandle pen, TPen& out) const;
  int LivePens() const;

 private:
  struct TSlot {
    TPen pen;
    bool live = false;
  };
  std::vector<TSlot> slots;  // handle = position + 1
};

class TRasterSurface final : public TSurface {
 public:
  TRasterSurface(TRasterImage& image, const TRasterPenFactory& pens);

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
  void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, TColour colour);
  void Stroke(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
  void FillPolygon(const TDevicePoint* points, int count, TColour colour);

  TRasterImage& image;
  const TRasterPenFactory& pens;
  bool hasPen = true;  // a new device context holds a black width-1 pen
  TRasterPenFactory::TPen pen{1, 0};
  TColour brush = MakeColour(255, 255, 255);  // a new device context holds the white brush
  int32_t currentX = 0;
  int32_t currentY = 0;
  struct TBrushSlot {
    TColour colour = 0;
    bool live = false;
  };
  std::vector<TBrushSlot> brushes;  // handle = position + 1
};
