#pragma once
// The black fills that open a frame (the erase of the last one), put off until the rest of the
// frame is drawn, so that the pixels the frame paints anyway are not filled twice. They lie under
// everything drawn after them: when they are made, each row gets black only where nothing was
// painted since.
#include <cstdint>
#include <memory>
#include <vector>

#include "scene/Surface.h"

class TPendingBlack {
 public:
  // For an image of width x height; the rows' memory is made at the first Add and kept.
  void Reset(int32_t width, int32_t height);

  bool Any() const { return !rects.empty(); }
  void Add(const TIntRect& r);  // clipped to the image
  const std::vector<TIntRect>& Rects() const { return rects; }  // as added, clipped
  // Pixels x0 to x1 - 1 of row y (inside the image, x0 < x1) are painted over the fills. False
  // when the row holds too many separate pieces to keep: its black must be made now (MakeRow),
  // before the span is painted.
  bool Cover(int32_t y, int32_t x0, int32_t x1);

  // Calls fill(y, x0, x1) for each span of black still owed in row y, or in every row, and
  // forgets it.
  template <typename Fill>
  void MakeRow(int32_t y, Fill fill);
  template <typename Fill>
  void Make(Fill fill);
  // Forgets the black owed, which the caller has made in another way.
  void Clear();

 private:
  static constexpr uint8_t pieces = 4;  // kept for a row
  static constexpr uint8_t made = 255;  // the row's black is made
  struct TPiece {
    int32_t from, to;
  };
  template <typename Fill>
  void Gaps(int32_t y, int32_t left, int32_t right, Fill fill) const;

  int32_t width = 0, height = 0;
  std::vector<TIntRect> rects;
  std::vector<uint8_t> count;    // a row's pieces, or made
  // Pieces of row y from y * pieces, sorted, apart; only the first count[y] are set, so the
  // memory is left as it comes, not cleared for every frame.
  std::unique_ptr<TPiece[]> covered;
};

template <typename Fill>
void TPendingBlack::Gaps(int32_t y, int32_t left, int32_t right, Fill fill) const {
  const TPiece* piece = &covered[static_cast<size_t>(y) * pieces];
  int32_t x = left;
  for (uint8_t i = 0; i < count[y] && x < right; ++i) {
    if (piece[i].to <= x) continue;
    if (piece[i].from >= right) break;
    if (piece[i].from > x) fill(y, x, piece[i].from);
    x = piece[i].to;
  }
  if (x < right) fill(y, x, right);
}

template <typename Fill>
void TPendingBlack::MakeRow(int32_t y, Fill fill) {
  if (count[y] == made) return;
  for (const TIntRect& r : rects) {
    if (y >= r.top && y < r.bottom) Gaps(y, r.left, r.right, fill);
  }
  count[y] = made;
}

template <typename Fill>
void TPendingBlack::Make(Fill fill) {
  for (const TIntRect& r : rects) {
    for (int32_t y = r.top; y < r.bottom; ++y) {
      if (count[y] != made) Gaps(y, r.left, r.right, fill);
    }
  }
  Clear();
}
