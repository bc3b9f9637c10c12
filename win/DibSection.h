#pragma once
// A bitmap whose pixels the program writes itself: a top-down 32-bit BI_RGB DIB section, whose
// bits are 0x00RRGGBB words in rows from the top, 4 * width bytes apart (the raster image's
// layout). BitBlt converts them to the screen's format on the way out.
#include <windows.h>

#include <cstdint>

#include "raster/RasterImage.h"

// A DIB section of width x height (at least 1 each) for use with dc, made through platformCalls;
// bits receives its first row. Null (bits null) when it cannot be made. The bitmap is the
// caller's to delete, and the bits go with it. GDI may still be drawing into the bitmap or
// reading from it until GdiFlush: call that before touching the bits.
HBITMAP CreateTopDownDib(HDC dc, int32_t width, int32_t height, TRasterPixel*& bits);
