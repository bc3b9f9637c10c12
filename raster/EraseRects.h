#pragma once
// The black fills that erase the last frame: its box, where it lies in the tiles the frame drew
// in, as few rectangles as the tiles allow, clipped to an image of width x height.
#include <cstdint>
#include <vector>

#include "scene/Surface.h"
#include "scene/TileMask.h"

// Replaces the contents of fills (whose memory is kept from frame to frame). A mask with no tile
// set, or every tile, tells nothing finer than the box itself.
void EraseRects(const TTileMask& drawn, const TIntRect& box, int32_t width, int32_t height,
                std::vector<TIntRect>& fills);
