#pragma once
// A saver window drawn for a page's canvas: the raster back buffer, and beside it the picture in
// the byte order of the canvas's image data (red, green, blue, alpha), into which each frame
// copies the tiles it changed, less those that hold the same one colour as before.
#include <cstdint>
#include <vector>

#include "raster/RasterBackBuffer.h"
#include "raster/RasterImage.h"
#include "scene/WindowRecord.h"

class TCanvasWindow final : public TSaverWindow {
 public:
  // The window that moves the animation (monitor index 0), width x height device pixels, at
  // least 1 x 1. Its picture is black until the first frame.
  TCanvasWindow(int32_t width, int32_t height);

  TIntRect QueryClientRect() const override { return {0, 0, width, height}; }
  TSurface* BeginFrame() override { return buffer.BeginFrame(); }
  void EndFrame(const TTileMask& changed) override;

  // width * height pixels, rows top to bottom, each pixel the bytes red, green, blue and 255.
  const uint32_t* Picture() const { return picture.data(); }
  // What the frames since the last call copied into the picture (the whole picture before the
  // first call), as one rectangle for each band of rows of tiles with the same runs, from the
  // band's first run to its last, top to bottom; none when they copied nothing. Valid until the
  // next call.
  const std::vector<TIntRect>& TakeChangedBands();
  const TRasterImage& BackBuffer() const { return image; }

 private:
  TRasterImage image;
  TRasterBackBuffer buffer;  // on image
  std::vector<uint32_t> picture;
  TTileMask copied;  // since the last TakeChangedBands
  std::vector<TIntRect> bands;
};

// A raster pixel in the canvas's byte order, read as a little-endian word.
inline constexpr uint32_t CanvasPixel(TRasterPixel pixel) { return ColourOf(pixel) | 0xFF000000u; }
