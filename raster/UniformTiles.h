#pragma once
// Which tiles of a raster back buffer hold one colour throughout, as far as the drawing that made
// them tells: a fill that covers a whole tile leaves it that colour; any other pixel drawn in a
// tile leaves it unknown. A tile that held one colour at the end of the last frame and holds the
// same one now did not change, however much was drawn over it, and the screen need not get it
// again (the inside of a face that kept its shade); a fill need not even write there.
//
// The fills come in as spans, one fill (one colour) after another; each fill's spans run top to
// bottom, at most one to a row, as a rectangle's or a convex polygon's do. Anything else (two
// spans in a row, a row above the last) only makes the tiles concerned unknown.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "raster/RasterImage.h"
#include "scene/TileMask.h"

class TUniformTiles {
 public:
  // Tiles of tileSize pixels over client (whose left and top are 0, as the image's), none known.
  void Reset(const TIntRect& client, int32_t tileSize);

  // The spans that follow, up to the next BeginFill, are one fill.
  void BeginFill();
  // Pixels x0 to x1 - 1 of row y (inside the client, x0 < x1) were filled with pixel.
  void Span(int32_t y, int32_t x0, int32_t x1, TRasterPixel pixel);
  // Calls fill(from, to) for the parts of pixels x0 to x1 - 1 of row y (inside the client, x0 < x1)
  // that do not lie in tiles known to hold pixel throughout already: the rest would not change.
  template <typename Fill>
  void PartsToFill(int32_t y, int32_t x0, int32_t x1, TRasterPixel pixel, Fill fill) const;
  // Pixels x0 to x1 - 1 of row y (inside the client, x0 < x1) were drawn apart from any fill.
  void Touch(int32_t y, int32_t x0, int32_t x1);
  // The same for pixels drawn under the span of the current fill that comes next in row y: the
  // fill goes on, and tiles it covers whole still take its colour.
  void TouchUnder(int32_t y, int32_t x0, int32_t x1);
  // Pixels within margin (on each axis) of the segment from a to b were drawn apart from any fill:
  // a smooth line's, blended about it.
  void TouchSegment(const TDevicePoint& a, const TDevicePoint& b, int32_t margin);
  // From now to the end of the frame, anything may be drawn anywhere: no tile is known. Lines
  // (a wireframe) come as single pixels, too many to follow one by one for what they would save.
  void Forget();

  // Leaves out of changed the tiles that hold the same one colour as at the end of the last
  // frame, and keeps what is known now for the next frame. A mask of another grid is left whole.
  // Whether it left any tile out.
  bool EndFrame(TTileMask& changed);

 private:
  struct TTile {
    bool known = false;
    TRasterPixel colour = 0;
  };
  // The rows of one row of tiles that the current fill has covered so far.
  struct TBand {
    int32_t row = -1;  // of tiles; -1: none open
    int32_t lastY = 0;
    int32_t rows = 0;
    bool single = true;  // one span a row, downwards
    int32_t fullFrom = 0, fullTo = 0;    // pixels every row covered
    int32_t touchFrom = 0, touchTo = 0;  // pixels any row covered
    TRasterPixel pixel = 0;
  };

  void CloseBand();

  TIntRect client;
  int32_t tileSize = 1;
  int32_t columns = 0;
  int32_t rows = 0;
  std::vector<TTile> tiles, last;
  TBand band;
  bool forgotten = false;  // Forget was called this frame
  bool anyKnown = false;   // whether a tile may be known to hold one colour
};

// A fill's own tiles are brought up to date when its band closes; until then, a tile it has begun
// to cover still tells what it held before, which is the fill's pixel wherever the fill has been.
template <typename Fill>
void TUniformTiles::PartsToFill(int32_t y, int32_t x0, int32_t x1, TRasterPixel pixel, Fill fill) const {
  if (forgotten) {
    fill(x0, x1);
    return;
  }
  // The bounds in locals: the fill's writes could alias the members and have them read again.
  const int32_t size = tileSize, last = (x1 - 1) / size;
  const TTile* line = &tiles[static_cast<size_t>(y / size) * columns];
  int32_t from = x0;
  for (int32_t c = x0 / size; c <= last; ++c) {
    if (!line[c].known || line[c].colour != pixel) continue;
    const int32_t left = std::max(c * size, x0), right = std::min((c + 1) * size, x1);
    if (from < left) fill(from, left);
    from = right;
  }
  if (from < x1) fill(from, x1);
}
