// Drawn frames of shapes built from their vertices that are not centred on the origin or not
// regular. Each frame is also written to the test's temporary folder as
// vornix-<case>.png, to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "linalg/PlaneRotation.h"
#include "polytope/Polytope.h"
#include "raster/RasterWindow.h"
#include "tools/render/PngFile.h"
#include "scene/Drawing.h"
#include "scene/FrameTick.h"
#include "scene/Pens.h"
#include "scene/Scene.h"

namespace {

using OffCentreFrame = SceneTest;

struct TPoint {
  double x, y;
};

double Cross(const TPoint& o, const TPoint& a, const TPoint& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex hull of the points, counter-clockwise in window coordinates (y down), by the
// monotone chain.
std::vector<TPoint> HullOf(std::vector<TPoint> p) {
  std::sort(p.begin(), p.end(), [](const TPoint& a, const TPoint& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<TPoint> hull(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  hull.resize(k - 1);
  return hull;
}

// The least distance from q inward to the hull's sides: negative outside.
double DepthInside(const std::vector<TPoint>& hull, const TPoint& q) {
  double depth = 1e300;
  for (size_t i = 0; i < hull.size(); ++i) {
    const TPoint& a = hull[i];
    const TPoint& b = hull[(i + 1) % hull.size()];
    depth = std::min(depth, Cross(a, b, q) / std::hypot(b.x - a.x, b.y - a.y));
  }
  return depth;
}

struct TFrameCase {
  std::string name;
  std::vector<TMatrix> vertices;
  bool opaque;
};

std::vector<TFrameCase> FrameCases() {
  const std::vector<TMatrix> offCube = OffCentreHypercube();
  const std::vector<TMatrix> prism = ScalenePrismPrism(Vector4(0.3, 0, 0, 0.4));
  return {{"off-centre-hypercube-opaque", offCube, true},
          {"off-centre-hypercube-wireframe", offCube, false},
          {"triangular-prism-prism-opaque", prism, true},
          {"triangular-prism-prism-wireframe", prism, false}};
}

}  // namespace

// An opaque frame fills exactly the outline of the projected vertices (the picture of a convex
// shape is convex); a wireframe draws within it, out to its corners, in the pens of the outline
// and of the edges behind.
TEST_F(OffCentreFrame, FillsTheShapesOutlineAndDrawsEveryPen) {
  for (const TFrameCase& c : FrameCases()) {
    SCOPED_TRACE(c.name);
    Setup(0, c.opaque, false, 40.0);
    BuildFromVertices(c.vertices, c.name.c_str());
    UseBuiltModel();
    TRasterWindow window(0, 640, 480);
    SetUpWindowCamera(window);
    for (int tick = 0; tick < 3; ++tick) FrameTick(window);
    std::string error;
    EXPECT_TRUE(WritePng(::testing::TempDir() + "vornix-" + c.name + ".png", window.image, error)) << error;

    std::vector<TPoint> corners;
    for (uint32_t v = 0; v < NumFaces(model, 0); ++v) {
      const TDevicePoint p = DevicePoint(window, v);
      corners.push_back({p.x + 0.5, p.y + 0.5});
    }
    const std::vector<TPoint> outline = HullOf(corners);
    std::set<TColour> colours;
    int blackInside = 0, paintedOutside = 0, nearCorners = 0;
    for (int y = 0; y < window.image.Height(); ++y) {
      for (int x = 0; x < window.image.Width(); ++x) {
        const TColour pixel = window.image.Pixel(x, y);
        const double depth = DepthInside(outline, {x + 0.5, y + 0.5});
        colours.insert(pixel);
        if (pixel == 0 && depth > 2.5 && c.opaque) ++blackInside;
        if (pixel != 0 && depth < -2.5) ++paintedOutside;
      }
    }
    // Each corner of the outline is drawn, within the two pixels a fill or a pen leaves out.
    for (const TPoint& corner : outline) {
      bool drawn = false;
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          const int x = static_cast<int>(corner.x) + dx, y = static_cast<int>(corner.y) + dy;
          drawn = drawn || (x >= 0 && y >= 0 && x < window.image.Width() && y < window.image.Height() &&
                            window.image.Pixel(x, y) != 0);
        }
      }
      nearCorners += drawn;
    }
    EXPECT_EQ(blackInside, 0);
    EXPECT_EQ(paintedOutside, 0);
    EXPECT_EQ(nearCorners, static_cast<int>(outline.size()));
    // The outline in white, the hidden outline in blue and the back edges in red; no edge here
    // lies only between front facets, which the fourth pen would mark.
    if (!c.opaque) {
      EXPECT_EQ(colours, (std::set<TColour>{0, PenStyle(penVisible).colour, PenStyle(penHidden).colour,
                                            PenStyle(penBack).colour}));
    }
  }
}
