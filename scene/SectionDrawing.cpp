/*
 * Cuts the turned shape at the current sweep level and draws the resulting solid into a window.
 * DrawSection fills two shared objects in a fixed order: CutSection writes section, SeePoints
 * projects its points into view, and SeeFaces derives normals, depths and visibility from those
 * projected points. The drawing functions only read both, using the same point and face numbers in
 * each, so none of them may run before these steps. The settings then choose see-through faces,
 * opaque faces or edges alone.
 */
#include "scene/SectionDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "polytope/Polytope.h"
#include "scene/DepthColours.h"
#include "scene/Drawing.h"
#include "scene/Projection.h"
#include "scene/Scene.h"
#include "scene/SeeThrough.h"
#include "scene/Visibility.h"

namespace {

// Kept between calls so that its vectors reuse their memory; each DrawSection overwrites it, for
// whichever window is being drawn.
TSection section;

// A section face as this frame sees it.
struct TSeenSectionFace {
  TPoint3 normal;  // unit, pointing out of the solid, in camera space
  double depth = 0.0;
  bool visible = false;
};

struct TSectionView {
  std::vector<TPoint3> space;           // camera space, by point
  std::vector<TDevicePoint> device;     // by point
  std::vector<double> depthPosition;    // by point, with depth colours
  std::vector<TSeenSectionFace> faces;  // by face
  std::vector<int32_t> faceOfCell;      // -1 for a cell the hyperplane misses
};

TSectionView view;

// The shape's own edges, faint: where the section lies within it.
constexpr TColour frameColour = MakeColour(72, 72, 72);

TPoint3 Minus(const TPoint3& a, const TPoint3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const TPoint3& a, const TPoint3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

void SeePoints(TSaverWindow& window) {
  const size_t n = section.points.size();
  view.space.resize(n);
  view.device.resize(n);
  view.depthPosition.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const double p[4] = {section.points[i][0], section.points[i][1], section.points[i][2], section.points[i][3]};
    view.space[i] = ProjectPointTo3D(p, window.camera);
    const TPoint2 w = ProjectPointToWindow(view.space[i], window.camera);
    // Rounds to the nearest pixel with halves going up: 2.5 becomes 3 and -2.5 becomes -2.
    view.device[i] = DevicePointAt(window, std::floor(w.x + 0.5), std::floor(w.y + 0.5));
    if (scene.depthColours) view.depthPosition[i] = DepthPositionAt(p);
  }
}

// Each face's outward normal (from the corners around it, turned away from the solid's
// centroid), whether the camera sees its outer side, and the depth of its centre.
void SeeFaces() {
  TPoint3 centroid;
  for (const TPoint3& p : view.space) centroid = {centroid.x + p.x, centroid.y + p.y, centroid.z + p.z};
  // At least 1, so an empty section doesn't divide by zero.
  const double n = std::max<double>(1.0, static_cast<double>(view.space.size()));
  centroid = {centroid.x / n, centroid.y / n, centroid.z / n};
  view.faces.assign(section.faces.size(), TSeenSectionFace{});
  view.faceOfCell.assign(model.FL_[3].size(), -1);
  for (size_t f = 0; f < section.faces.size(); ++f) {
    const TSectionFace& face = section.faces[f];
    view.faceOfCell[face.cell] = static_cast<int32_t>(f);
    TPoint3 normal, centre;
    for (uint32_t i = 0; i < face.count; ++i) {
      const TPoint3& a = view.space[section.corners[face.first + i]];
      const TPoint3& b = view.space[section.corners[face.first + (i + 1) % face.count]];
      // Newell's sum over the face's edges: coinciding corners, which a cut through a vertex can
      // produce, add nothing, and no three corners have to be picked as a reliable plane.
      normal.x += (a.y - b.y) * (a.z + b.z);
      normal.y += (a.z - b.z) * (a.x + b.x);
      normal.z += (a.x - b.x) * (a.y + b.y);
      centre = {centre.x + a.x, centre.y + a.y, centre.z + a.z};
    }
    centre = {centre.x / face.count, centre.y / face.count, centre.z / face.count};
    // The corners may run round the face either way, so the sum's sign is arbitrary. The solid is
    // convex and its centroid lies inside, so a normal pointing towards the centroid is flipped.
    if (Dot(normal, Minus(centre, centroid)) < 0.0) normal = {-normal.x, -normal.y, -normal.z};
    const double length = std::sqrt(Dot(normal, normal));
    // A face shrunk to no area keeps its zero normal, which passes either visibility test below
    // and shades as 0.
    if (length > 0.0) normal = {normal.x / length, normal.y / length, normal.z / length};
    TSeenSectionFace& seen = view.faces[f];
    seen.normal = normal;
    // A NaN depth, the one value unequal to itself, would break the ordering that the sort in
    // DrawSeeThrough needs, so it becomes the farthest depth. In the perspective test below the
    // eye is the origin, which makes centre itself the line of sight to the face.
    seen.depth = centre.z == centre.z ? centre.z : -HUGE_VAL;
    // A face seen edge on counts as seen, as the shape's own faces do.
    seen.visible = scene.parallel3d ? normal.z >= 0.0 : Dot(normal, centre) <= 0.0;
  }
}

// With both vectors of unit length, d is the cosine of the angle between normal and light. The
// inner side takes the opposite sign, so 0.6 outside is -0.6 inside; the clamp removes rounding
// beyond 1 or -1.
double Shade(const TSeenSectionFace& face, bool outside) {
  const TMatrix& light = scene.lightDir;
  const double d = face.normal.x * light.At(0) + face.normal.y * light.At(1) + face.normal.z * light.At(2);
  return std::clamp(outside ? d : -d, -1.0, 1.0);
}

TColour FaceColour(size_t f, double shade) {
  if (!scene.depthColours) return FacetColour(section.faces[f].cell, shade);
  const TSectionFace& face = section.faces[f];
  // The face takes a single colour, from the mean depth position of its corners.
  double sum = 0.0;
  for (uint32_t i = 0; i < face.count; ++i) sum += view.depthPosition[section.corners[face.first + i]];
  return DepthColourAt(sum / face.count, shade);
}

void FillFace(TSurface& surface, TSaverWindow& window, size_t f, TColour colour, int32_t opacity) {
  static std::vector<TDevicePoint> points;
  const TSectionFace& face = section.faces[f];
  points.resize(face.count);
  for (uint32_t i = 0; i < face.count; ++i) points[i] = view.device[section.corners[face.first + i]];
  DrawPolygon(surface, window, colour, opacity, points.data(), static_cast<int>(face.count));
}

// No sorting is needed: the faces of a convex solid that are turned to the camera don't cover one
// another.
void DrawFaces(TSurface& surface, TSaverWindow& window) {
  for (size_t f = 0; f < section.faces.size(); ++f) {
    if (view.faces[f].visible) FillFace(surface, window, f, FaceColour(f, Shade(view.faces[f], true)), fullOpacity);
  }
}

void DrawSeeThrough(TSurface& surface, TSaverWindow& window) {
  static std::vector<size_t> order;
  order.resize(section.faces.size());
  for (size_t f = 0; f < order.size(); ++f) order[f] = f;
  // More negative is farther, so ascending order paints from back to front. Equal depths keep
  // their face order: -5, -2, -5 is drawn as 0, 2, 1.
  std::stable_sort(order.begin(), order.end(), [](size_t a, size_t b) { return view.faces[a].depth < view.faces[b].depth; });
  const int32_t opacity = SeeThroughOpacity(static_cast<uint32_t>(order.size()));
  for (const size_t f : order) {
    const TSeenSectionFace& face = view.faces[f];
    FillFace(surface, window, f, FaceColour(f, Shade(face, face.visible)), opacity);
  }
}

// An edge is seen when a face on either side of it is. The index is -1 for a cell whose face
// WalkFace left out, and such a cell doesn't count.
bool EdgeSeen(const TSectionEdge& edge) {
  for (const uint32_t cell : edge.cells) {
    const int32_t f = view.faceOfCell[cell];
    if (f >= 0 && view.faces[static_cast<size_t>(f)].visible) return true;
  }
  return false;
}

void DrawEdges(TSurface& surface, TSaverWindow& window) {
  // The edges turned away first, under those the camera sees.
  for (const bool seen : {false, true}) {
    for (const TSectionEdge& edge : section.edges) {
      if (EdgeSeen(edge) != seen) continue;
      const TPen pen = seen ? penVisible : penHidden;
      if (!scene.depthColours) {
        DrawPenSegment(surface, window, pen, view.device[edge.a], view.device[edge.b]);
        continue;
      }
      TLineStyle style = ScaledPenStyle(pen, window.penScale);
      style.ramp = depthRamp;
      style.count = depthRampSize;
      style.from = view.depthPosition[edge.a];
      style.to = view.depthPosition[edge.b];
      DrawStyledSegment(surface, window, style, view.device[edge.a], view.device[edge.b]);
    }
  }
}

void DrawFrameAround(TSurface& surface, TSaverWindow& window) {
  TLineStyle style;
  style.width = window.penScale;
  // A ramp of one entry gives the whole line one colour.
  style.ramp = &frameColour;
  style.count = 1;
  const TFaceList& edges = model.FL_[1];
  for (const TFace& edge : edges) {
    DrawStyledSegment(surface, window, style, DevicePoint(window, BoundaryFace(edge, 0).anchor),
                      DevicePoint(window, BoundaryFace(edge, 1).anchor));
  }
}

}  // namespace

// The 4D turning angle serves as the phase of the sweep. With w running from -1 to 1, an angle of
// 0 gives -0.96, 90 gives 0 and 180 gives 0.96.
double SectionLevel() {
  double low = 0.0, high = 0.0;
  ExtentAlongW(scene.rotated4d.V, low, high);
  return SweepLevel(low, high, scene.angle4d);
}

void DrawSection(TSurface& surface, TSaverWindow& window) {
  CutSection(scene.rotated4d.V, SectionLevel(), section);
  SeePoints(window);
  SeeFaces();
  // Drawn before the section, so that the solid's faces and edges lie over the faint frame.
  if (scene.sectionFrame) DrawFrameAround(surface, window);
  if (scene.opaque && scene.seeThrough) {
    DrawSeeThrough(surface, window);
  } else if (scene.opaque) {
    DrawFaces(surface, window);
  } else {
    DrawEdges(surface, window);
  }
}

// Refers to the shared section itself, so what the caller sees changes with the next DrawSection.
const TSection& LastSection() { return section; }
