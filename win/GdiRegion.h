#pragma once
// A GDI region made of rectangles in one call, for painting or invalidating many at once.
#include <windows.h>

#include <cstddef>
#include <vector>

#include "scene/Surface.h"
#include "win/OwnedHandle.h"

// A region that is deleted when its holder goes.
using TRegion = TOwnedHandle<HRGN, &DeleteObject>;

// A region of count non-overlapping rectangles (right and bottom exclusive), or null when there
// are none or it cannot be made. buffer is scratch space, kept by the caller from call to call.
TRegion CreateRectsRegion(const TIntRect* rects, size_t count, std::vector<char>& buffer);
