#include "scene/Drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "linalg/PlaneRotation.h"
#include "platform/Platform.h"
#include "polytope/Polytope.h"
#include "scene/Pens.h"
#include "scene/Scene.h"
#include "scene/Visibility.h"

namespace {

int32_t ToDevice(double value) { return static_cast<int32_t>(std::floor(value + 0.5)); }

void DrawWireframe(TSurface& surface, TSaverWindow& window) {
  const uint32_t E = NumFaces(model, 1);
  surface.SelectPen(penHidden);
  for (uint32_t e = 0; e < E; ++e) {
    if (scene.edgePen[e] == penHidden) DrawEdge(surface, window, e);
  }
  // Ordinary edges back to front, in the order kept by OrderEdges.
  for (uint32_t k = 0; k < E; ++k) {
    const uint32_t e = scene.edgeOrder[k];
    const TPenHandle pen = scene.edgePen[e];
    if (pen == penVisible || pen == penHidden) continue;
    surface.SelectPen(pen);
    DrawEdge(surface, window, e);
  }
  surface.SelectPen(penVisible);
  for (uint32_t e = 0; e < E; ++e) {
    if (scene.edgePen[e] == penVisible) DrawEdge(surface, window, e);
  }
}

void DrawShadedFaces(TSurface& surface, TSaverWindow& window) {
  surface.SetAlternateFill();
  surface.SelectNullPen();
  const TFaceList& facets = model.FL_[3];
  for (uint32_t c = 0; c < facets.size(); ++c) {
    if (!scene.frontFacet[c]) continue;
    for (uint32_t j = 0; j < NumFacets(facets[c]); ++j) {
      const uint32_t f = FaceIndex(model, 2, BoundaryFace(facets[c], j));
      if (!scene.visibleFace[f]) continue;
      const TColour colour = FacetColour(c, FaceShade(c, j));
      const TBrushHandle brush = surface.CreateSolidBrush(colour);
      surface.SelectBrush(brush);
      DrawFaceQuad(surface, window, f);
      surface.SelectWhiteBrush();
      surface.DeleteBrush(brush);
    }
  }
}

// Fills box black where the last frame may have drawn: only in the tiles it drew in. A mask with
// no tile set, or every tile, tells nothing finer than the box itself.
void EraseLastFrame(TSurface& surface, const TTileMask& drawn, const TIntRect& box) {
  if (!drawn.Any() || drawn.All()) {
    surface.FillBlack(box);
    return;
  }
  // Clipped to the box, the tiles of rows one above the other often line up again: one fill each.
  std::vector<TIntRect> fills;
  for (const TIntRect& tiles : drawn.Rects()) {
    const TIntRect r = {std::max(tiles.left, box.left), std::max(tiles.top, box.top),
                        std::min(tiles.right, box.right), std::min(tiles.bottom, box.bottom)};
    if (r.left >= r.right || r.top >= r.bottom) continue;
    auto above = std::find_if(fills.begin(), fills.end(), [&](const TIntRect& f) {
      return f.left == r.left && f.right == r.right && f.bottom == r.top;
    });
    if (above != fills.end()) {
      above->bottom = r.bottom;
    } else {
      fills.push_back(r);
    }
  }
  surface.FillBlackRects(fills.data(), fills.size());
}

}  // namespace

TDevicePoint DevicePoint(const TSaverWindow& window, uint32_t v) {
  const TMatrix& p = scene.projected2d.V[v];
  TDevicePoint d;
  d.x = ToDevice(p.At(0));
  d.y = window.clientRect.bottom + window.clientRect.top - ToDevice(p.At(1));
  return d;
}

void GrowDirtyRect(TIntRect& r, const TDevicePoint& p) {
  if (r.left > r.right) {
    r.left = r.right = p.x;
    r.top = r.bottom = p.y;
    return;
  }
  if (p.x < r.left) {
    r.left = p.x;
  } else if (p.x > r.right) {
    r.right = p.x;
  }
  if (p.y < r.top) {
    r.top = p.y;
  } else if (p.y > r.bottom) {
    r.bottom = p.y;
  }
}

void DrawEdge(TSurface& surface, TSaverWindow& window, uint32_t e) {
  const TFace& edge = model.FL_[1][e];
  TDevicePoint from;
  for (uint32_t i = 0; i < NumFacets(edge); ++i) {
    const TDevicePoint p = DevicePoint(window, BoundaryFace(edge, i).anchor);
    if (i == 0) {
      surface.MoveTo(p.x, p.y);
    } else {
      surface.LineTo(p.x, p.y);
      window.drawnArea.AddSegment(from, p);
    }
    from = p;
    GrowDirtyRect(window.dirtyRect, p);
  }
}

void DrawFaceQuad(TSurface& surface, TSaverWindow& window, uint32_t f) {
  const TFace& face = model.FL_[2][f];
  // Four corners at least: a triangle closes on its first corner again. A longer face has one
  // corner per edge.
  const uint32_t count = std::max(4u, NumFacets(face));
  static std::vector<uint32_t> corners;
  static std::vector<bool> used;
  corners.assign(count, 0);
  used.assign(count, false);
  used[0] = true;
  corners[0] = BoundaryFace(BoundaryFace(face, 0), 0).anchor;
  corners[1] = BoundaryFace(BoundaryFace(face, 0), 1).anchor;
  const uint32_t entries = std::min(NumFacets(face), count);
  for (uint32_t n = 2; n < count; ++n) {
    bool found = false;
    for (uint32_t i = 1; i < entries && !found; ++i) {
      if (used[i]) continue;
      const TFace& edge = BoundaryFace(face, i);
      const uint32_t tail = BoundaryFace(edge, 0).anchor;
      const uint32_t head = BoundaryFace(edge, 1).anchor;
      if (tail == corners[n - 1]) {
        corners[n] = head;
      } else if (head == corners[n - 1]) {
        corners[n] = tail;
      } else {
        continue;
      }
      used[i] = true;
      found = true;
    }
    if (!found) {
      Platform().PostQuit(0);
      Platform().Beep(TBeep::Error);
      return;
    }
  }
  static std::vector<TDevicePoint> points;
  points.resize(count);
  for (uint32_t n = 0; n < count; ++n) {
    points[n] = DevicePoint(window, corners[n]);
    GrowDirtyRect(window.dirtyRect, points[n]);
  }
  surface.Polygon(points.data(), static_cast<int>(count));
  window.drawnArea.AddPolygon(points.data(), static_cast<int>(count));
}

void DrawFrame(TSaverWindow& window) {
  TMatrix& light = scene.lightDir;
  light = Vector3(scene.lightX, scene.lightY, scene.lightZ);
  light *= 1.0 / std::sqrt(SquaredNorm(light));

  TSurface* surface = window.BeginFrame();
  if (!surface) {
    // No back buffer to draw into: nothing is erased or drawn, the last box stays valid, and the
    // frame is still owed, so a later tick draws it once the surface can be had again.
    return;
  }

  TIntRect& dirty = window.dirtyRect;
  const TIntRect erase = {dirty.left - 1, dirty.top - 1, dirty.right + 1, dirty.bottom + 1};
  EraseLastFrame(*surface, window.drawnArea, erase);
  const TIntRect& client = window.clientRect;
  dirty = {client.right, client.bottom, client.left, client.top};  // empty until the first point
  // The erase turned the last frame's pixels black; this frame's are yet to come. Both changed.
  window.changedArea = window.drawnArea;
  window.drawnArea.Clear();

  if (scene.opaque) {
    DrawShadedFaces(*surface, window);
  } else {
    DrawWireframe(*surface, window);
  }

  window.changedArea.Unite(window.drawnArea);
  window.needsRedraw = false;
  window.EndFrame(surface, window.changedArea);
}
