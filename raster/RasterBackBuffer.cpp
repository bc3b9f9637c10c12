/*
 * Carries what is known of one image across frames and lends it to the surface of each frame. The
 * order is Bind, BeginFrame, the erase and the drawing, then EndFrame. The surface points into
 * this object's members, so it is ended before they are reset or read for the result.
 */
#include "raster/RasterBackBuffer.h"

#include "raster/EraseRects.h"

void TRasterBackBuffer::Bind(TRasterImage& newImage) {
  // Must come before the resets: ending a surface writes the black it still owes into the old
  // image, using the old records.
  Unbind();
  image = &newImage;
  const TIntRect client{0, 0, image->Width(), image->Height()};
  uniform.Reset(client, TileSizeFor(client));
  strokes.Forget();
  owed.Reset(image->Width(), image->Height());
  written.Reset(image->Width(), image->Height());
}

void TRasterBackBuffer::Unbind() {
  surface.reset();
  image = nullptr;
}

TRasterSurface* TRasterBackBuffer::BeginFrame(bool follow, bool markWrites) {
  if (!image) return nullptr;
  surface.reset();
  followTiles = follow;
  marking = follow && markWrites;
  surface.emplace(*image, *this, followTiles ? &uniform : nullptr, strokes, owed, marking ? &written : nullptr);
  return &*surface;
}

const TTileMask& TRasterBackBuffer::EndFrame(const TTileMask& changed) {
  surface.reset();  // the image is complete once its surface is done
  toSend = changed;
  if (!uniform.EndFrame(toSend) || !marking) return toSend;
  // What was written in a tile that holds the same one colour as before changed nothing.
  const int32_t size = toSend.TileSize();
  const TIntRect& client = toSend.Client();
  for (int32_t y = client.top; y < client.bottom; y += size) {
    for (int32_t x = client.left; x < client.right; x += size) {
      // Only tiles dropped from changed lose their marks; tiles outside changed keep theirs.
      if (changed.Covers(x, y) && !toSend.Covers(x, y)) written.Unmark({x, y, x + size, y + size});
    }
  }
  return toSend;
}

const std::vector<TIntRect>& TRasterBackBuffer::TakeWrittenRects(const TBlockJoin& join) {
  const std::vector<TIntRect>& rects = written.Rects(join);
  written.Clear();
  return rects;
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
  // Comes after the strokes have been used, because StrokeBlack reads the record's own list by
  // reference.
  strokes.Blacken();
}
