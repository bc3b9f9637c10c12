/*
 * Draws one frame into a window's back buffer and keeps the record needed to erase it next time.
 * DrawFrame erases the last frame with the reach of the pens that drew it, then sets up this
 * frame's pens and depth positions, and hands over to DrawPicture, which picks one way of drawing
 * from the scene's flags. Edges, segments and polygons drawn here turn vertices into device pixels
 * and grow the window's dirtyRect and drawnArea as they draw. Those two carry over to the next
 * frame, so whatever is drawn without growing them would not be covered by the next erase.
 */
#include "scene/Drawing.h"

#include <cmath>
#include <algorithm>
#include <limits>
#include <vector>

#include "linalg/PlaneRotation.h"
#include "platform/Platform.h"
#include "polytope/Polytope.h"
#include "scene/DepthColours.h"
#include "scene/Pens.h"
#include "scene/Scene.h"
#include "scene/SectionDrawing.h"
#include "scene/SeeThrough.h"
#include "scene/StereographicDrawing.h"
#include "scene/Stereo.h"
#include "scene/Visibility.h"

namespace {

// Whole pixels of a 32-bit device; a point beyond that range (near the eye's plane) is held at
// its edge, far outside any window.
int32_t ClampToDevice(double value) {
  // Both limits are exact as doubles, so the comparisons are exact and the cast below never sees a
  // value outside int32_t, which would be undefined behaviour.
  constexpr double low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
  if (!(value > low)) return std::numeric_limits<int32_t>::min();  // NaN included
  if (value >= high) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

// Halves go upwards on both sides of zero (2.5 gives 3, -2.5 gives -2), so the rounding step is
// even across the origin, where a plain cast would pull both sides towards 0.
int32_t ToDevice(double value) { return ClampToDevice(std::floor(value + 0.5)); }

// a + b, held within 32 bits.
int32_t Offset(int32_t a, int64_t b) { return ClampToDevice(static_cast<double>(int64_t{a} + b)); }

// ScaledPenStyle indexes this by pen value, so the entries must stand in the order of the TPen
// values. Static storage keeps a style's ramp pointer valid after the style is returned.
constexpr TColour penColours[] = {PenStyle(penNone).colour, PenStyle(penVisible).colour, PenStyle(penBack).colour,
                                   PenStyle(penHidden).colour, PenStyle(penFront).colour};

}  // namespace

TLineStyle ScaledPenStyle(TPen pen, int32_t scale) {
  TLineStyle style;
  style.width = PenStyle(pen).width * scale;
  // A one-colour ramp pointing into penColours; a pen value above penFront takes penNone's colour
  // instead of reading past the end.
  style.ramp = &penColours[pen <= penFront ? pen : penNone];
  style.count = 1;
  return style;
}

namespace {

// Three sweeps, as later lines paint over earlier ones: hidden edges at the bottom, the ordinary
// ones between, visible ones on top. An edge with penNone is drawn in none of them.
void DrawWireframe(TSurface& surface, TSaverWindow& window) {
  const uint32_t E = NumFaces(model, 1);
  for (uint32_t e = 0; e < E; ++e) {
    if (scene.edgePen[e] == penHidden) DrawEdge(surface, window, e);
  }
  // Ordinary edges back to front, in the order kept by OrderEdges.
  for (uint32_t k = 0; k < E; ++k) {
    const uint32_t e = scene.edgeOrder[k];
    const TPen pen = scene.edgePen[e];
    if (pen == penVisible || pen == penHidden || pen == penNone) continue;
    DrawEdge(surface, window, e);
  }
  for (uint32_t e = 0; e < E; ++e) {
    if (scene.edgePen[e] == penVisible) DrawEdge(surface, window, e);
  }
}

void DrawShadedFaces(TSurface& surface, TSaverWindow& window) {
  const TFaceList& facets = model.FL_[3];
  for (uint32_t c = 0; c < facets.size(); ++c) {
    if (!scene.frontFacet[c]) continue;
    for (uint32_t j = 0; j < NumFacets(facets[c]); ++j) {
      // FaceShade takes the face by its place j within facet c, while visibleFace and the drawing
      // take its index in FL_[2], hence the lookup.
      const uint32_t f = FaceIndex(model, 2, BoundaryFace(facets[c], j));
      if (!scene.visibleFace[f]) continue;
      const double shade = FaceShade(c, j);
      DrawFaceQuad(surface, window, f, scene.depthColours ? DepthFaceColour(f, shade) : FacetColour(c, shade));
    }
  }
}

// The order of the tests is the precedence: a section wins over the stereographic view, and both
// win over the opaque modes. seeThrough counts only while opaque is set.
void DrawPicture(TSurface& surface, TSaverWindow& window) {
  if (scene.section) {
    DrawSection(surface, window);
  } else if (scene.stereographic) {
    DrawStereographic(surface, window);
  } else if (scene.opaque && scene.seeThrough) {
    DrawSeeThroughFaces(surface, window);
  } else if (scene.opaque) {
    DrawShadedFaces(surface, window);
  } else {
    DrawWireframe(surface, window);
  }
}

// A face's edges drawn by coverage in its own colour over its fill, so that its rim blends into
// what lies around it.
void DrawSmoothOutline(TSurface& surface, TColour colour, int32_t opacity, const TDevicePoint* points, uint32_t count) {
  TLineStyle style;
  // The ramp points at this call's own parameter, so the style must not be kept beyond the call.
  style.ramp = &colour;
  style.count = 1;
  style.smooth = true;
  style.opacity = opacity;
  // The modulo joins the last point to the first, closing the outline.
  for (uint32_t n = 0; n < count; ++n) surface.StyledLine(style, points[n], points[(n + 1) % count]);
}

}  // namespace

TDevicePoint DevicePoint(const TSaverWindow& window, uint32_t v) {
  const TMatrix& p = scene.projected2d.V[v];
  return DevicePointAt(window, p.At(0), p.At(1));
}

TDevicePoint DevicePointAt(const TSaverWindow& window, double x, double y) {
  TDevicePoint d;
  d.x = ToDevice(x);
  // Mirrors y within the client rectangle: with top 0 and bottom 600, y = 10.4 rounds to 10 and
  // lands on row 590. Adding as doubles keeps the sum from overflowing 32 bits.
  const double flip = static_cast<double>(window.clientRect.bottom) + window.clientRect.top;
  d.y = ClampToDevice(flip - std::floor(y + 0.5));
  return d;
}

void GrowDirtyRect(TIntRect& r, const TDevicePoint& p) {
  if (r.left > r.right) {
    r.left = r.right = p.x;
    r.top = r.bottom = p.y;
    return;
  }
  // A rectangle that is not empty has left <= right, so a point can pass at most one of the two
  // sides and the second test can be skipped.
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
  // An edge's two boundary faces are its end vertices, and their anchor is the vertex number. The
  // tail goes first because the depth colours run from tail to head.
  const TDevicePoint from = DevicePoint(window, BoundaryFace(edge, 0).anchor);
  const TDevicePoint to = DevicePoint(window, BoundaryFace(edge, 1).anchor);
  if (scene.depthColours) {
    DrawStyledSegment(surface, window, DepthEdgeStyle(e, window.penScale), from, to);
  } else {
    DrawPenSegment(surface, window, scene.edgePen[e], from, to);
  }
}

void DrawPenSegment(TSurface& surface, TSaverWindow& window, TPen pen, const TDevicePoint& a, const TDevicePoint& b) {
  // The plain line serves only unscaled pens without smoothing; anything else needs a style.
  if (window.penScale > 1 || scene.smooth) {
    DrawStyledSegment(surface, window, ScaledPenStyle(pen, window.penScale), a, b);
    return;
  }
  // The box holds end points only; DrawFrame adds the pen's reach when it erases.
  GrowDirtyRect(window.dirtyRect, a);
  surface.Line(pen, a, b);
  window.drawnArea.AddSegment(a, b);
  GrowDirtyRect(window.dirtyRect, b);
}

void DrawStyledSegment(TSurface& surface, TSaverWindow& window, const TLineStyle& style, const TDevicePoint& a,
                       const TDevicePoint& b) {
  GrowDirtyRect(window.dirtyRect, a);
  TLineStyle drawn = style;
  // The scene's smoothing overrides the caller's, in step with the pen reach DrawFrame chose from
  // the same flag.
  drawn.smooth = scene.smooth;
  surface.StyledLine(drawn, a, b);
  window.drawnArea.AddSegment(a, b);
  GrowDirtyRect(window.dirtyRect, b);
}

bool FaceCorners(uint32_t f, std::vector<uint32_t>& corners) {
  const TFace& face = model.FL_[2][f];
  // Four corners at least: a triangle closes on its first corner again. A longer face has one
  // corner per edge.
  const uint32_t count = std::max(4u, NumFacets(face));
  std::vector<bool>& used = scene.faceWork.usedEdges;
  corners.assign(count, 0);
  used.assign(count, false);
  // Edge 0 supplies the first two corners in its own direction, which fixes the direction of the
  // whole walk.
  used[0] = true;
  corners[0] = BoundaryFace(BoundaryFace(face, 0), 0).anchor;
  corners[1] = BoundaryFace(BoundaryFace(face, 0), 1).anchor;
  // For a triangle count is 4 but only 3 edges exist, so the search stops at 3. Edges 1-2, 2-3 and
  // 3-1 give the corners 1, 2, 3, 1.
  const uint32_t entries = std::min(NumFacets(face), count);
  for (uint32_t n = 2; n < count; ++n) {
    bool found = false;
    for (uint32_t i = 1; i < entries && !found; ++i) {
      // The edge just walked also ends at the last corner; without this mark the walk would turn
      // straight back along it.
      if (used[i]) continue;
      const TFace& edge = BoundaryFace(face, i);
      const uint32_t tail = BoundaryFace(edge, 0).anchor;
      const uint32_t head = BoundaryFace(edge, 1).anchor;
      // Edges are stored in either direction, so whichever end matches the last corner, the other
      // end is the next one.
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
      return false;
    }
  }
  return true;
}

void DrawFaceQuad(TSurface& surface, TSaverWindow& window, uint32_t f, TColour colour, int32_t opacity) {
  // The corner and point lists are the scene's working memory, reused from face to face, so their
  // contents last only until the next face is drawn.
  std::vector<uint32_t>& corners = scene.faceWork.corners;
  if (!FaceCorners(f, corners)) return;
  const uint32_t count = static_cast<uint32_t>(corners.size());
  std::vector<TDevicePoint>& points = scene.faceWork.points;
  points.resize(count);
  for (uint32_t n = 0; n < count; ++n) points[n] = DevicePoint(window, corners[n]);
  DrawPolygon(surface, window, colour, opacity, points.data(), static_cast<int>(count));
}

void DrawPolygon(TSurface& surface, TSaverWindow& window, TColour colour, int32_t opacity, const TDevicePoint* points,
                 int count) {
  for (int n = 0; n < count; ++n) GrowDirtyRect(window.dirtyRect, points[n]);
  if (opacity < fullOpacity) {
    surface.TranslucentFace(colour, opacity, points, count);
  } else {
    surface.Face(colour, points, count);
  }
  // The outline comes after the fill and takes the same opacity. A triangle's repeated corner
  // merely adds a line of no length.
  if (scene.smooth) DrawSmoothOutline(surface, colour, opacity, points, static_cast<uint32_t>(count));
  window.drawnArea.AddPolygon(points, count);
}

void DrawFrame(TSaverWindow& window) {
  TMatrix& light = scene.lightDir;
  light = Vector3(scene.lightX, scene.lightY, scene.lightZ);
  // Scales the light to length 1: (0, 3, 4) has squared norm 25 and becomes (0, 0.6, 0.8). The
  // three components must not all be zero.
  light *= 1.0 / std::sqrt(SquaredNorm(light));

  TSurface* surface = window.BeginFrame();
  if (!surface) {
    // No back buffer to draw into: nothing is erased or drawn, the last box stays valid, and the
    // frame is still owed, so a later tick draws it once the surface can be had again.
    return;
  }

  TIntRect& dirty = window.dirtyRect;
  // The last frame's pens reach this far; this frame's may be wider or narrower.
  const int32_t reach = window.smoothDrawn ? SmoothPenReach(window.penScale) : ScaledPenReach(window.penScale);
  // A box from 100 to 200 with a reach of 3 is erased from 97 to 203. Offset holds the sums in
  // range, since points near the eye's plane may already sit at the 32-bit limits.
  const TIntRect erase = {Offset(dirty.left, -reach), Offset(dirty.top, -reach), Offset(dirty.right, reach),
                          Offset(dirty.bottom, reach)};
  surface->EraseLastFrame(window.drawnArea, erase);
  const TIntRect& client = window.clientRect;
  dirty = {client.right, client.bottom, client.left, client.top};  // empty until the first point
  // The erase turned the last frame's pixels black; this frame's are yet to come. Both changed.
  window.changedArea = window.drawnArea;
  window.drawnArea.Clear();
  // Only now may the pen scale and smoothing change: the erase above still needed the last frame's
  // values. The new reach has to be set before the first segment is added to drawnArea.
  window.penScale = PenScaleFor(window);
  window.smoothDrawn = scene.smooth;
  window.drawnArea.SetPenReach(scene.smooth ? SmoothPenReach(window.penScale) : ScaledPenReach(window.penScale));
  // Has to precede the drawing, which takes edge and face colours from these positions.
  if (scene.depthColours) FindDepthPositions();

  if (scene.stereo != stereoOff) {
    DrawStereoPictures(*surface, window, DrawPicture);
  } else {
    DrawPicture(*surface, window);
  }

  // The window is shown the union of both frames' areas, so pixels that were only erased are
  // refreshed along with the new ones.
  window.changedArea.Unite(window.drawnArea);
  window.needsRedraw = false;
  window.EndFrame(window.changedArea);
}
