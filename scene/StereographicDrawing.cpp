#include "scene/StereographicDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "polytope/Polytope.h"
#include "scene/DepthColours.h"
#include "scene/Drawing.h"
#include "scene/Projection.h"
#include "scene/Scene.h"
#include "scene/SeeThrough.h"
#include "scene/Stereographic.h"
#include "scene/Visibility.h"

namespace {

// Points nearer the camera's plane than this (in camera space, where the shape lies some six
// units off) are cut away: beyond it an arc through the pole would swing round behind the camera.
constexpr double nearest = 0.01;

// Every edge's arc as a polyline, this frame: its points from tail to head.
struct TArcs {
  std::vector<TPoint3> space;       // camera space
  std::vector<TPoint2> window;      // window pixels, y upwards (meaningless where cut away)
  std::vector<double> depth;        // ramp positions, with depth colours
  std::vector<uint32_t> start;      // by edge, and one past the last
};

TArcs arcs;

void Corner(uint32_t v, double (&p)[4]) {
  const TMatrix& m = scene.rotated4d.V[v];
  for (uint32_t k = 0; k < 4; ++k) p[k] = m.At(k);
}

bool InFront(const TPoint3& p) { return p.z < -nearest; }

double SphereRadius() {
  double largest = 0.0;
  for (const TMatrix& v : scene.rotated4d.V) largest = std::max(largest, SquaredNorm(v));
  return std::sqrt(largest);
}

TPoint2 Window(const TPoint3& p, const TCamera& camera) { return ProjectPointToWindow(p, camera); }

// The camera's model and view transforms, both affine, as one: the images of the origin and
// of the three unit vectors.
struct TAffine {
  TPoint3 origin, axes[3];
  explicit TAffine(const TCamera& camera) {
    origin = ToCameraSpace({0.0, 0.0, 0.0}, camera);
    const TPoint3 units[3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    for (int k = 0; k < 3; ++k) {
      const TPoint3 p = ToCameraSpace(units[k], camera);
      axes[k] = {p.x - origin.x, p.y - origin.y, p.z - origin.z};
    }
  }
  TPoint3 operator()(const TPoint3& q) const {
    return {origin.x + q.x * axes[0].x + q.y * axes[1].x + q.z * axes[2].x,
            origin.y + q.x * axes[0].y + q.y * axes[1].y + q.z * axes[2].y,
            origin.z + q.x * axes[0].z + q.y * axes[1].z + q.z * axes[2].z};
  }
};

// How far on the screen the middle of the arc from a to b lies off its chord; a point cut away
// counts as far.
double ScreenBulge(const double (&a)[4], const double (&b)[4], double radius, double eye, const TAffine& toCamera,
                   const TCamera& camera) {
  TPoint2 w[3];
  for (int i = 0; i < 3; ++i) {
    double p[4];
    ArcPoint(a, b, 0.5 * i, radius, p);
    const TPoint3 q = toCamera(StereographicImage(p, radius, eye));
    if (!InFront(q)) return HUGE_VAL;
    w[i] = Window(q, camera);
  }
  const double cx = w[2].x - w[0].x, cy = w[2].y - w[0].y;
  const double chord = std::hypot(cx, cy);
  const double mx = w[1].x - w[0].x, my = w[1].y - w[0].y;
  // An arc whose ends meet on the screen bulges as far as its middle lies from them.
  return chord > 0.0 ? std::fabs(mx * cy - my * cx) / chord : std::hypot(mx, my);
}

void TraceArcs(const TCamera& camera) {
  const TFaceList& edges = model.FL_[1];
  const double radius = SphereRadius(), eye = scene.eye4d.At(3);
  const TAffine toCamera(camera);
  arcs.space.clear();
  arcs.window.clear();
  arcs.depth.clear();
  arcs.start.assign(edges.size() + 1, 0);
  for (uint32_t e = 0; e < edges.size(); ++e) {
    arcs.start[e] = static_cast<uint32_t>(arcs.space.size());
    double a[4], b[4];
    Corner(BoundaryFace(edges[e], 0).anchor, a);
    Corner(BoundaryFace(edges[e], 1).anchor, b);
    const int32_t n = ArcSegments(ScreenBulge(a, b, radius, eye, toCamera, camera));
    for (int32_t i = 0; i <= n; ++i) {
      double p[4];
      ArcPoint(a, b, static_cast<double>(i) / n, radius, p);
      const TPoint3 q = toCamera(StereographicImage(p, radius, eye));
      arcs.space.push_back(q);
      arcs.window.push_back(InFront(q) ? Window(q, camera) : TPoint2{});
      if (scene.depthColours) arcs.depth.push_back(DepthPositionAt(p));
    }
  }
  arcs.start[edges.size()] = static_cast<uint32_t>(arcs.space.size());
}

// The part of the segment from p to q in front of the camera's near plane; false for none.
bool CutToFront(TPoint3& p, TPoint3& q, double& from, double& to) {
  const bool pIn = InFront(p), qIn = InFront(q);
  if (pIn && qIn) return true;
  if (!pIn && !qIn) return false;
  const double t = (-nearest * 1.0001 - p.z) / (q.z - p.z);
  const TPoint3 cut{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z)};
  const double at = from + t * (to - from);
  if (pIn) {
    q = cut;
    to = at;
  } else {
    p = cut;
    from = at;
  }
  return true;
}

void DrawArc(TSurface& surface, TSaverWindow& window, uint32_t e, TPen pen) {
  for (uint32_t i = arcs.start[e]; i + 1 < arcs.start[e + 1]; ++i) {
    TPoint3 p = arcs.space[i], q = arcs.space[i + 1];
    double from = scene.depthColours ? arcs.depth[i] : 0.0, to = scene.depthColours ? arcs.depth[i + 1] : 0.0;
    const bool whole = InFront(p) && InFront(q);
    if (!CutToFront(p, q, from, to)) continue;
    const TPoint2 a = whole ? arcs.window[i] : Window(p, window.camera);
    const TPoint2 b = whole ? arcs.window[i + 1] : Window(q, window.camera);
    const TDevicePoint da = DevicePointAt(window, std::floor(a.x + 0.5), std::floor(a.y + 0.5));
    const TDevicePoint db = DevicePointAt(window, std::floor(b.x + 0.5), std::floor(b.y + 0.5));
    if (!scene.depthColours) {
      DrawPenSegment(surface, window, pen, da, db);
      continue;
    }
    TLineStyle style = ScaledPenStyle(pen, window.penScale);
    style.ramp = depthRamp;
    style.count = depthRampSize;
    style.from = from;
    style.to = to;
    DrawStyledSegment(surface, window, style, da, db);
  }
}

void DrawWireframe(TSurface& surface, TSaverWindow& window) {
  const uint32_t E = NumFaces(model, 1);
  // Edges that lie only in back facets first, under those of the front facets.
  for (const bool front : {false, true}) {
    for (uint32_t e = 0; e < E; ++e) {
      const bool inFront = scene.edgePen[e] != penBack;
      if (inFront == front) DrawArc(surface, window, e, front ? penFront : penBack);
    }
  }
}

// A face to fill: the facet it is drawn for (a front one where it has one) and its outline.
struct TArcFace {
  uint32_t face = 0, facet = 0;
  bool given = false;
  double depth = 0.0;
  double shade = 0.0;
};

// The outline of 2-face f along its arcs, in camera space and window pixels; false where part of
// it lies behind the camera.
bool Outline(uint32_t f, std::vector<TPoint3>& space, std::vector<TPoint2>& points) {
  static std::vector<uint32_t> corners;
  space.clear();
  points.clear();
  if (!FaceCorners(f, corners)) return false;
  const TFace& face = model.FL_[2][f];
  for (size_t n = 0; n < corners.size(); ++n) {
    const uint32_t from = corners[n], to = corners[(n + 1) % corners.size()];
    if (from == to) continue;
    for (uint32_t i = 0; i < NumFacets(face); ++i) {
      const TFace& edge = BoundaryFace(face, i);
      const uint32_t tail = BoundaryFace(edge, 0).anchor, head = BoundaryFace(edge, 1).anchor;
      if (!((tail == from && head == to) || (tail == to && head == from))) continue;
      const uint32_t e = FaceIndex(model, 1, edge);
      const uint32_t first = arcs.start[e], last = arcs.start[e + 1] - 1;
      // All but the arc's last point, which the next arc begins with.
      for (uint32_t k = 0; k < last - first; ++k) {
        const uint32_t at = tail == from ? first + k : last - k;
        if (!InFront(arcs.space[at])) return false;
        space.push_back(arcs.space[at]);
        points.push_back(arcs.window[at]);
      }
      break;
    }
  }
  return points.size() >= 3;
}

void DrawFaces(TSurface& surface, TSaverWindow& window, bool all) {
  const TFaceList& facets = model.FL_[3];
  static std::vector<TArcFace> faces;
  static std::vector<uint32_t> order;
  faces.assign(NumFaces(model, 2), TArcFace{});
  for (uint32_t c = 0; c < facets.size(); ++c) {
    if (!all && !scene.frontFacet[c]) continue;
    for (uint32_t j = 0; j < NumFacets(facets[c]); ++j) {
      TArcFace& face = faces[FaceIndex(model, 2, BoundaryFace(facets[c], j))];
      if (face.given && !(scene.frontFacet[c] && !scene.frontFacet[face.facet])) continue;
      face.facet = c;
      face.given = true;
    }
  }
  static std::vector<TPoint3> space;
  static std::vector<TPoint2> outline;
  static std::vector<TDevicePoint> points;
  static std::vector<std::vector<TDevicePoint>> shapes;
  shapes.resize(faces.size());
  order.clear();
  const TMatrix& light = scene.lightDir;
  for (uint32_t f = 0; f < faces.size(); ++f) {
    TArcFace& face = faces[f];
    if (!face.given || !Outline(f, space, outline)) continue;
    // The normal from the outline (Newell's sum), turned to the camera: lit on the side seen.
    TPoint3 normal, centre;
    for (size_t i = 0; i < space.size(); ++i) {
      const TPoint3 &a = space[i], &b = space[(i + 1) % space.size()];
      normal = {normal.x + (a.y - b.y) * (a.z + b.z), normal.y + (a.z - b.z) * (a.x + b.x),
                normal.z + (a.x - b.x) * (a.y + b.y)};
      centre = {centre.x + a.x, centre.y + a.y, centre.z + a.z};
    }
    const double towards = scene.parallel3d ? normal.z : -(normal.x * centre.x + normal.y * centre.y + normal.z * centre.z);
    const double length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    const double d = length > 0.0 ? (normal.x * light.At(0) + normal.y * light.At(1) + normal.z * light.At(2)) / length : 0.0;
    face.shade = std::clamp(towards < 0.0 ? -d : d, -1.0, 1.0);
    face.depth = centre.z / static_cast<double>(space.size());
    if (face.depth != face.depth) face.depth = -HUGE_VAL;
    shapes[f].resize(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) {
      shapes[f][i] = DevicePointAt(window, std::floor(outline[i].x + 0.5), std::floor(outline[i].y + 0.5));
    }
    order.push_back(f);
  }
  std::stable_sort(order.begin(), order.end(), [](uint32_t a, uint32_t b) { return faces[a].depth < faces[b].depth; });
  const int32_t opacity = all ? SeeThroughOpacity(NumFaces(model, 2)) : fullOpacity;
  for (const uint32_t f : order) {
    const TArcFace& face = faces[f];
    const TColour colour = scene.depthColours ? DepthFaceColour(f, face.shade) : FacetColour(face.facet, face.shade);
    DrawPolygon(surface, window, colour, opacity, shapes[f].data(), static_cast<int>(shapes[f].size()));
  }
}

}  // namespace

void DrawStereographic(TSurface& surface, TSaverWindow& window) {
  TraceArcs(window.camera);
  if (scene.opaque) {
    DrawFaces(surface, window, scene.seeThrough);
  } else {
    DrawWireframe(surface, window);
  }
}
