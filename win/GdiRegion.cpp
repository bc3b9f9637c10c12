#include "win/GdiRegion.h"

HRGN CreateRectsRegion(const TIntRect* rects, size_t count, std::vector<char>& buffer) {
  if (count == 0) return nullptr;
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
  return ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()), data);
}
