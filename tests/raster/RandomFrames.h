#pragma once
// Random frames drawn as the scene draws them: the erase of what the last frame drew (its tiles
// and its box grown by the pen's reach), then faces (some of them where the last frame had them,
// so that tiles keep their colour, some with two spans to a row) and lines, some running off the
// image. Smooth faces have their outlines drawn smooth over them, as the scene draws them.
#include <cstdint>

#include "TestRandom.h"
#include "scene/Surface.h"
#include "scene/TileMask.h"

// What the scene keeps of a window's last frame for the next one's erase.
struct TLastFrame {
  TTileMask drawn;
  TIntRect box;
  int32_t reach = penReach;  // of its pens beyond drawn's segments and the box
  // As a window's camera set-up leaves it: anything may be anywhere in width x height.
  void Reset(int32_t width, int32_t height);
};

enum class TFrameKind { lines, faces, mixed, smoothFaces };

// Draws one frame on surface and makes last this frame's.
void DrawRandomFrame(TSurface& surface, TRandom next, TFrameKind kind, int32_t width, int32_t height,
                     TLastFrame& last);
