#pragma once
// A window's back buffer drawn by raster surfaces, with what is known of it from one frame to the
// next: which tiles hold one colour (so a frame sends less) and which lines it holds on black (so
// a wireframe frame erases less). Each frame gets a fresh surface, which starts with the default
// pen and brush as a new device context does.
#include <optional>

#include "raster/PenTable.h"
#include "raster/RasterImage.h"
#include "raster/RasterSurface.h"
#include "raster/StrokeRecord.h"
#include "scene/TileMask.h"
#include "raster/UniformTiles.h"

class TRasterBackBuffer {
 public:
  // Draws into image from now on (not owned; it must stay until Unbind or another Bind), of which
  // nothing is known yet.
  void Bind(TRasterImage& image);
  // Ends a frame being drawn and lets go of the image.
  void Unbind();
  TRasterImage* Image() { return image; }

  // The surface of a new frame on the bound image, with pens (not owned, alive until EndFrame);
  // null when no image is bound. followTiles off draws as a plain surface does, every fill
  // written and the erase made at once.
  TRasterSurface* BeginFrame(const TPenTable& pens, bool followTiles = true);
  TRasterSurface* Surface() { return surface ? &*surface : nullptr; }
  // Completes the image; of changed (the tiles the frame and the last one drew in), the tiles to
  // send to the screen: all but those that still hold the same one colour. Valid until the next
  // EndFrame.
  const TTileMask& EndFrame(const TTileMask& changed);

 private:
  TRasterImage* image = nullptr;
  TUniformTiles uniform;  // of image
  TStrokeRecord strokes;  // of image
  std::optional<TRasterSurface> surface;
  TTileMask toSend;
};
