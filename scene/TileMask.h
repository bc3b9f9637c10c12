#pragma once
// Where a frame may have painted, as a mask of square tiles over a window's client rectangle.
// A frame's lines and polygons set the tiles their pixels can fall in; the union of two frames'
// masks is what changed between them, and the only part of the window the screen needs again.
#include <cstdint>
#include <vector>

#include "scene/Surface.h"

class TTileMask {
 public:
  // The widest pen's reach of the lines added from now on (penReach unless set; wider pens are
  // scaled ones).
  void SetPenReach(int32_t reach) { margin = reach + 1; }

  // Covers client (device pixels, right and bottom exclusive) with tiles tileSize pixels wide,
  // none set. An empty client gives an empty mask.
  void Reset(const TIntRect& client, int32_t tileSize);
  void Clear();
  void SetAll();

  // Sets the tiles that the pixels of a line from a to b may fall in.
  void AddSegment(const TDevicePoint& a, const TDevicePoint& b);
  // Sets the tiles that a filled (and outlined) polygon's pixels may fall in.
  void AddPolygon(const TDevicePoint* points, int count);
  // this := this or other; a mask of another client or tile size sets everything.
  void Unite(const TTileMask& other);
  // Clears the tile in that column and row of tiles (from 0 at the client's left and top).
  void ClearTile(int32_t column, int32_t row);

  bool Any() const;
  bool All() const;
  bool Covers(int32_t x, int32_t y) const;  // whether pixel (x, y) lies in a set tile
  // Share of the client area in set tiles, 0 to 1.
  double Share() const;
  // Non-overlapping rectangles, clipped to the client, that cover exactly the set tiles: runs of
  // tiles in a row, merged with the same run of the rows below; top to bottom, then left to right.
  // Valid until the mask changes or is asked again.
  const std::vector<TIntRect>& Rects() const;
  // The same tiles as bands, as X's YXBanded clip lists and GDI's regions hold them: rows of tiles
  // with the same runs make one band, and a band's rectangles share its top and bottom and run
  // left to right without touching. Valid until the mask changes or is asked again.
  const std::vector<TIntRect>& Bands() const;

  const TIntRect& Client() const { return client; }
  int32_t TileSize() const { return tileSize; }

 private:
  // Sets the tiles near a closed (polygon) or open (line) chain of points.
  void AddChain(const TDevicePoint* points, int count, bool closed);
  void SetRun(int32_t row, double fromX, double toX);

  // Pixels a painted pixel may lie from the ideal line or outline it was drawn along: the pen's
  // reach, and one more for the walk's steps, which keep within half a pixel of the ideal line.
  int32_t margin = penReach + 1;
  TIntRect client;
  int32_t tileSize = 1;
  int32_t columns = 0;
  int32_t rows = 0;
  std::vector<uint8_t> tiles;  // row by row, 1 where set

  // Reused by Rects from call to call.
  struct TRun {
    int32_t first, end, topRow;  // columns first to end - 1, open since topRow (-1: closed)
  };
  mutable std::vector<TIntRect> rects;
  mutable std::vector<TRun> open, next;
};

// The tile size for a client rectangle: 32 pixels at every size. Smaller tiles fit a wireframe
// more tightly, but the many more rectangles they give cost GDI more to clip, erase and
// copy than the pixels they save (measured under Wine from 1024x768 to 3840x2160).
int32_t TileSizeFor(const TIntRect& client);

// The x range of the part of segment a-b whose y lies in [low, high]; false when there is none.
bool ClipToBand(const TDevicePoint& a, const TDevicePoint& b, double low, double high, double& fromX, double& toX);
