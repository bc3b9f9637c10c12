#pragma once
// The four pens of the wireframe, one per edge class: width in pixels and colour.
#include <cstdint>

#include "scene/Surface.h"

struct TPenStyle {
  int32_t width = 0;
  TColour colour = 0;
};

inline constexpr TPenStyle PenStyle(TPen pen) {
  switch (pen) {
    case penVisible:
      return {2, MakeColour(255, 255, 255)};  // white: edges of visible silhouette faces
    case penBack:
      return {1, MakeColour(255, 0, 0)};  // red: edges that lie only in back facets
    case penHidden:
      return {2, MakeColour(0, 0, 180)};  // dark blue: edges of silhouette faces turned away
    case penFront:
      return {2, MakeColour(200, 200, 160)};  // pale yellow-grey: other edges of front facets
    default:
      return {};
  }
}

static_assert(PenStyle(penVisible).width <= widestPen && PenStyle(penBack).width <= widestPen &&
                  PenStyle(penHidden).width <= widestPen && PenStyle(penFront).width <= widestPen,
              "the erase box and the tile mask reach only as far as the widest pen");
