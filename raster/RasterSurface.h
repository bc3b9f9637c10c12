#pragma once
// The scene's surface on a raster image: it paints what GDI would for the same drawing, without
// anti-aliasing: width-1 lines leave out their last pixel, width-2 lines are two pixels thick
// with round ends, faces are filled with the alternate (even-odd) rule and leave out their right
// and bottom edges, as a rectangle fill does.
#include <cstdint>
#include <optional>
#include <vector>

#include "raster/BlendQueue.h"
#include "raster/ChangedBlocks.h"
#include "raster/PendingBlack.h"
#include "raster/RasterImage.h"
#include "raster/StrokeRecord.h"
#include "scene/Surface.h"
#include "scene/TileMask.h"

class TRasterBackBuffer;
class TUniformTiles;

class TRasterSurface final : public TSurface {
 public:
  // A surface on image (not owned) alone: the erase is filled at once and nothing is followed.
  explicit TRasterSurface(TRasterImage& image);
  // The surface of a frame of buffer (not owned), on its image: the buffer decides how the last
  // frame is erased, and what it keeps of the image is kept up to date: every pixel drawn is
  // reported to tiles (when not null), black owed is made only where the rest of the frame has
  // not painted, the stroke record follows the lines, and every pixel written is marked in
  // written (when not null).
  TRasterSurface(TRasterImage& image, TRasterBackBuffer& buffer, TUniformTiles* tiles, TStrokeRecord& strokes,
                 TPendingBlack& owed, TChangedBlocks* written = nullptr);
  ~TRasterSurface() override { Finish(); }
  TRasterSurface(const TRasterSurface&) = delete;
  TRasterSurface& operator=(const TRasterSurface&) = delete;
  // Makes the black still owed: the image is complete.
  void Finish();

  void EraseLastFrame(const TTileMask& drawn, const TIntRect& box) override;
  void Line(TPen pen, const TDevicePoint& a, const TDevicePoint& b) override;
  void Face(TColour colour, const TDevicePoint* points, int count) override;
  // In raster/StyledDrawing.cpp: lines of any width with their colour along a ramp, and faces
  // blended over the image.
  void StyledLine(const TLineStyle& style, const TDevicePoint& a, const TDevicePoint& b) override;
  void TranslucentFace(TColour colour, int32_t opacity, const TDevicePoint* points, int count) override;
  // In raster/SmoothDrawing.cpp: a style's line drawn by coverage.
  void SmoothLine(const TLineStyle& style, const TDevicePoint& a, const TDevicePoint& b);
  // In raster/SurfaceClip.cpp: lines are painted in the clip's part of the image, a view of
  // it, with their ends moved by its corner; fills and blends keep to the clip's rows and spans.
  void SetClip(const TIntRect& r) override;
  void ResetClip() override;
  // In raster/ChannelComposition.cpp. The pens' lines and the opaque faces are drawn in channels
  // at once; the other drawing is made one by the passes of SetAsideBrightness and
  // TakeBackChannels.
  bool DrawInChannels(TColour own, TColour keep) override;
  void EndChannels() override;
  void SetAsideBrightness(const TTileMask& area) override;
  void TakeBackChannels(const TTileMask& area, TColour channels) override;

  // The ways of an erase. Black fills made at once, or owed (made when the frame is done, where
  // it has not painted); lines stroked again in black.
  void FillBlack(const std::vector<TIntRect>& rects);
  void OweBlack(const std::vector<TIntRect>& rects);
  void StrokeBlack(const std::vector<TStrokeRecord::TStroke>& strokes);

 private:
  void FillRect(const TIntRect& r, TRasterPixel pixel);
  // Pixels x0 to x1 - 1 of row y, clipped to the image, as one span of the current fill.
  void FillSpan(int32_t y, int32_t x0, int32_t x1, TRasterPixel pixel);
  void DrawLine(const TStrokeRecord::TStroke& line, TRasterPixel colour);
  void FillPolygon(const TDevicePoint* points, int count, TRasterPixel pixel);
  void FillWalked(const TDevicePoint* points, int count, int32_t top, int32_t bottom, TRasterPixel pixel);
  void MakeOwedBlack();
  // The image lines are painted in (the clip's part of it), and a point of the image there.
  TRasterImage& Canvas() { return clipView ? *clipView : image; }
  TDevicePoint OnCanvas(const TDevicePoint& p) const;
  TStrokeRecord::TStroke OnCanvas(const TStrokeRecord::TStroke& line) const;
  // The faces seen through held back so far, blended: before anything else is drawn over them.
  void FlushBlends();
  TBlendQueue& Blends();
  // The pixels of line, each as colourAt(x, y) of its walk point gives it.
  template <typename ColourAt>
  void Stroke(TRasterImage& canvas, const TStrokeRecord::TStroke& line, ColourAt colourAt);
  // Pixels x0 to x1 - 1 of row y (inside the image) blended towards pixel by blendOpacity.
  void BlendSpan(int32_t y, int32_t x0, int32_t x1, TRasterPixel pixel);
  // Pixels x0 to x1 - 1 of row y (inside the image, x0 < x1) as pixel, marked as written.
  void WritePixels(int32_t y, int32_t x0, int32_t x1, TRasterPixel pixel);
  // The same pixels given pixel's channels, keeping channelKeep's as they are, marked as written.
  void KeepChannels(int32_t y, int32_t x0, int32_t x1, TRasterPixel pixel);
  // The pixel a colour of the picture is drawn as: itself, or while drawing in channels its
  // brightness in channelOwn.
  TRasterPixel ChannelPixel(TRasterPixel pixel) const;

  TRasterImage& image;
  TRasterBackBuffer* buffer = nullptr;
  TUniformTiles* tiles = nullptr;
  TStrokeRecord* strokes = nullptr;
  TPendingBlack* owed = nullptr;
  TChangedBlocks* written = nullptr;
  std::vector<TIntRect> fills;  // of the erase, without a buffer
  TBlendQueue ownBlends;        // without a buffer
  int32_t blendOpacity = 0;     // while a translucent face is filled, 1 to 256; else 0
  TTileMask asideArea;          // where the brightness set aside was taken from
  bool inChannels = false;      // from DrawInChannels to EndChannels
  TRasterPixel channelOwn = 0, channelKeep = 0;
  TIntRect clip;                // inside the image; all of it but from SetClip to ResetClip
  std::optional<TRasterImage> clipView;  // of clip's pixels, while it is not all the image
};
