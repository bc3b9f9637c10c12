#pragma once
// What a raster image holds from frame to frame while only lines and black fills are drawn in it:
// black but for the pixels of the strokes listed. The erase that opens a wireframe frame can then
// stroke the last frame's lines again in black, a few thousand pixels, where filling the tiles
// they crossed would write a good part of the image. Kept by the back buffer with its image; the
// frames' raster surfaces keep it up to date.
#include <cstddef>
#include <cstdint>
#include <vector>

class TStrokeRecord {
 public:
  struct TStroke {
    int32_t x0, y0, x1, y1;  // from (x0, y0) to (x1, y1), as drawn
    int32_t width;           // of the pen, or of a square pen that covers a smooth line's pixels
    int32_t smoothWidth = 0;  // a smooth line's width (raster/SmoothLine.h), 0 for a pen's line
  };
  // Strokes kept at most; past that the image is taken as unknown. Past a few hundred lines,
  // stroking them again costs more than filling the tiles they cross.
  static constexpr size_t maxStrokes = 256;

  // Whether the image is black but for the strokes listed. A new record knows nothing.
  bool Known() const { return known; }
  // Anything may be anywhere: a new or resized image, or a fill in a colour.
  void Forget();
  // The whole image is black.
  void Blacken();
  // A line drawn over the image.
  void Add(const TStroke& stroke);
  const std::vector<TStroke>& Strokes() const { return strokes; }

 private:
  bool known = false;
  std::vector<TStroke> strokes;
};
