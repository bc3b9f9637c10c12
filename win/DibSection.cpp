/*
 * Fills in the bitmap header and returns the bitmap and its pixel pointer together, or neither of
 * them.
 */
#include "win/DibSection.h"

#include "win/PlatformCalls.h"

HBITMAP CreateTopDownDib(HDC dc, int32_t width, int32_t height, TRasterPixel*& bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // negative: the first row is the top one
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* memory = nullptr;
  HBITMAP bitmap = platformCalls.createDIBSection(dc, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
  // bits is written on both paths, so the caller's old pointer does not survive a failed call.
  bits = bitmap ? static_cast<TRasterPixel*>(memory) : nullptr;
  if (bitmap && !bits) {
    DeleteObject(bitmap);
    bitmap = nullptr;
  }
  return bitmap;
}
