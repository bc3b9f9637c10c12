#include "raster/RasterBackBuffer.h"

#include "raster/EraseRects.h"

void TRasterBackBuffer::Bind(TRasterImage& newImage) {
  Unbind();
  image = &newImage;
  const TIntRect client{0, 0, image->Width(), image->Height()};
  uniform.Reset(client, TileSizeFor(client));
  strokes.Forget();
  owed.Reset(image->Width(), image->Height());
}

void TRasterBackBuffer::Unbind() {
  surface.reset();
  image = nullptr;
}

TRasterSurface* TRasterBackBuffer::BeginFrame(bool follow) {
  if (!image) return nullptr;
  surface.reset();
  followTiles = follow;
  surface.emplace(*image, *this, followTiles ? &uniform : nullptr, strokes, owed);
  return &*surface;
}

const TTileMask& TRasterBackBuffer::EndFrame(const TTileMask& changed) {
  surface.reset();  // the image is complete once its surface is done
  toSend = changed;
  uniform.EndFrame(toSend);
  return toSend;
}

void TRasterBackBuffer::EraseLastFrame(TRasterSurface& frame, const TTileMask& drawn, const TIntRect& box) {
  if (strokes.Known()) {
    frame.StrokeBlack(strokes.Strokes());
  } else {
    EraseRects(drawn, box, image->Width(), image->Height(), fills);
    if (followTiles) {
      frame.OweBlack(fills);
    } else {
      frame.FillBlack(fills);
    }
  }
  strokes.Blacken();
}
