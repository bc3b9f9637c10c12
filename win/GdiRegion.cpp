#include "win/GdiRegion.h"

namespace {

// ExtCreateRegion adds its rectangles one at a time, each union walking the region built so far:
// its cost grows with the square of the count. Groups of this many at most are made that way.
constexpr size_t rectsPerGroup = 32;

TRegion CreateGroupRegion(const TIntRect* rects, size_t count, std::vector<char>& buffer) {
  const size_t bytes = count * sizeof(RECT);
  buffer.resize(sizeof(RGNDATAHEADER) + bytes);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  data->rdh.dwSize = sizeof(RGNDATAHEADER);
  data->rdh.iType = RDH_RECTANGLES;
  data->rdh.nCount = static_cast<DWORD>(count);
  data->rdh.nRgnSize = static_cast<DWORD>(bytes);
  SetRectEmpty(&data->rdh.rcBound);
  auto* out = reinterpret_cast<RECT*>(data->Buffer);
  for (size_t i = 0; i < count; ++i) {
    out[i] = {rects[i].left, rects[i].top, rects[i].right, rects[i].bottom};
    UnionRect(&data->rdh.rcBound, &data->rdh.rcBound, &out[i]);
  }
  return TRegion(ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()), data));
}

}  // namespace

// Larger sets are split in halves and their regions united, a cost of the count times its log.
TRegion CreateRectsRegion(const TIntRect* rects, size_t count, std::vector<char>& buffer) {
  if (count == 0) return TRegion();
  if (count <= rectsPerGroup) return CreateGroupRegion(rects, count, buffer);
  const size_t half = count / 2;
  TRegion first = CreateRectsRegion(rects, half, buffer);
  const TRegion second = CreateRectsRegion(rects + half, count - half, buffer);
  if (first && second && CombineRgn(first.get(), first.get(), second.get(), RGN_OR) != ERROR) return first;
  return TRegion();
}
