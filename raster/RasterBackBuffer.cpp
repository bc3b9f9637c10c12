#include "raster/RasterBackBuffer.h"

void TRasterBackBuffer::Bind(TRasterImage& newImage) {
  Unbind();
  image = &newImage;
  const TIntRect client{0, 0, image->Width(), image->Height()};
  uniform.Reset(client, TileSizeFor(client));
  strokes.Forget();
}

void TRasterBackBuffer::Unbind() {
  surface.reset();
  image = nullptr;
}

TRasterSurface* TRasterBackBuffer::BeginFrame(const TPenTable& pens, bool followTiles) {
  if (!image) return nullptr;
  surface.reset();
  surface.emplace(*image, pens, followTiles ? &uniform : nullptr, &strokes);
  return &*surface;
}

const TTileMask& TRasterBackBuffer::EndFrame(const TTileMask& changed) {
  surface.reset();  // the image is complete once its surface is done
  toSend = changed;
  uniform.EndFrame(toSend);
  return toSend;
}
