// The stereographic view: where the sphere's points go, the arcs between corners, how finely
// they are drawn, and that the drawn edges of the 120-cell follow their arcs, off their chords.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "SceneFixture.h"
#include "polytope/Polytope.h"
#include "scene/Drawing.h"
#include "scene/FrameTick.h"
#include "scene/Projection.h"
#include "scene/Scene.h"
#include "scene/Stereographic.h"

namespace {

using Stereographic = SceneTest;

// A point at angle t from the near point (w = +R) has to land R / eye * tan(t / 2) from the
// centre. With R = 2 and eye = 3 the equator, where tan(45 degrees) is 1, lands at 2/3, and angle
// 3.0, close to the pole, at about 9.4.
TEST(StereographicImage, TakesTheNearPointToTheCentreKeepsTheEquatorAndHalvesAnglesOnTheWay) {
  constexpr double R = 2.0, eye = 3.0;
  const double near[4] = {0, 0, 0, R}, equator[4] = {R, 0, 0, 0};
  const TPoint3 centre = StereographicImage(near, R, eye), side = StereographicImage(equator, R, eye);
  EXPECT_EQ(centre.x, 0.0);
  EXPECT_EQ(centre.z, 0.0);
  EXPECT_DOUBLE_EQ(side.x, R / eye);
  for (const double angle : {0.3, 1.0, 2.0, 3.0}) {
    const double p[4] = {0, R * std::sin(angle), 0, R * std::cos(angle)};
    EXPECT_NEAR(StereographicImage(p, R, eye).y, R / eye * std::tan(angle / 2), 1e-12) << angle;
  }
  // The pole itself is held far out, but finite.
  const double pole[4] = {1e-9, 0, 0, -R};
  // The projection divides by the distance from the pole along w, which is zero here; isfinite
  // rejects both an infinity and a NaN.
  EXPECT_TRUE(std::isfinite(StereographicImage(pole, R, eye).x));
}

// The ends are a quarter circle apart, so t = 0.5 gives 2 * cos(45 degrees) = sqrt(2) in both
// coordinates. The chord's middle, (1, 0, 0, 1), has length sqrt(2) instead of 2 and would fail
// the radius check.
TEST(ArcPoint, RunsAlongTheSphereFromOneEndToTheOther) {
  const double a[4] = {2, 0, 0, 0}, b[4] = {0, 0, 0, 2};
  for (const double t : {0.0, 0.25, 0.5, 1.0}) {
    double p[4];
    ArcPoint(a, b, t, 2.0, p);
    EXPECT_NEAR(std::hypot(p[0], p[3]), 2.0, 1e-12) << t;
    if (t == 0.0) EXPECT_EQ(p[0], 2.0);
    if (t == 1.0) EXPECT_EQ(p[3], 2.0);
    if (t == 0.5) EXPECT_NEAR(p[0], std::sqrt(2.0), 1e-12);
  }
}

// The finite cases fit ceil(2 * sqrt(bulge)), held between 1 and 256: n segments cut the bulge by
// n * n, so 100 needs 20 to leave 0.25. An infinite or NaN bulge must also end at the cap.
TEST(ArcSegments, FollowTheBulgeOnTheScreen) {
  const struct {
    double bulge;
    int32_t segments;
  } cases[] = {{0.0, 1},   {0.25, 1},  {0.26, 2},    {1.0, 2},   {4.0, 4},  {100.0, 20},
               {1e6, 256}, {HUGE_VAL, 256}, {std::numeric_limits<double>::quiet_NaN(), 256}};
  for (const auto& c : cases) EXPECT_EQ(ArcSegments(c.bulge), c.segments) << c.bulge;
}

// The recorded lines of one frame as segments.
struct TSegment {
  double x0, y0, x1, y1;
};

std::vector<TSegment> Segments(const TRecordingSurface& surface) {
  std::vector<TSegment> segments;
  for (const std::string& call : surface.calls) {
    int pen = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Only a call with all five numbers counts; the pen is read just to reach the coordinates.
    if (std::sscanf(call.c_str(), "Line(%d,%d,%d,%d,%d)", &pen, &x0, &y0, &x1, &y1) == 5) {
      segments.push_back({double(x0), double(y0), double(x1), double(y1)});
    }
  }
  return segments;
}

// Clamps the foot of the perpendicular to the segment: from (13, 4) to (0,0)-(10,0) t becomes 1
// and the distance 5. A segment of no length is measured from its start.
double DistanceToSegment(double x, double y, const TSegment& s) {
  const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, length = dx * dx + dy * dy;
  const double t = length > 0 ? std::fmax(0.0, std::fmin(1.0, ((x - s.x0) * dx + (y - s.y0) * dy) / length)) : 0.0;
  return std::hypot(x - s.x0 - t * dx, y - s.y0 - t * dy);
}

TDevicePoint ImageOf(const TSaverWindow& window, const double (&p)[4], double radius) {
  const TPoint3 q = ToCameraSpace(StereographicImage(p, radius, scene.eye4d.At(3)), window.camera);
  const TPoint2 w = ProjectPointToWindow(q, window.camera);
  return DevicePointAt(window, std::floor(w.x + 0.5), std::floor(w.y + 0.5));
}

TEST_F(Stereographic, TheEdgesOfThe120CellAreDrawnAlongTheirArcsOffTheirChords) {
  Setup(6, false, false, 1.0);
  scene.stereographic = true;
  TRecordingWindow window(0, {0, 0, 1024, 768});
  SetUpWindowCamera(window);
  FrameTick(window);
  // The expected points below are computed from scene.rotated4d and window.camera as this tick
  // leaves them, so no other tick may come between.
  const std::vector<TSegment> drawn = Segments(window.surface);
  const double radius = std::sqrt(SquaredNorm(model.V[0]));
  int curved = 0, followed = 0;
  for (const TFace& edge : model.FL_[1]) {
    double a[4], b[4], middle[4];
    for (uint32_t k = 0; k < 4; ++k) {
      a[k] = scene.rotated4d.V[BoundaryFace(edge, 0).anchor].At(k);
      b[k] = scene.rotated4d.V[BoundaryFace(edge, 1).anchor].At(k);
    }
    ArcPoint(a, b, 0.5, radius, middle);
    const TDevicePoint pa = ImageOf(window, a, radius), pb = ImageOf(window, b, radius);
    const TDevicePoint pm = ImageOf(window, middle, radius);
    if (pm.x < 0 || pm.y < 0 || pm.x >= 1024 || pm.y >= 768) continue;
    const TSegment chord{double(pa.x), double(pa.y), double(pb.x), double(pb.y)};
    // An edge this close to its chord proves nothing. From 3 pixels on, a straight line drawn in
    // place of the arc misses the 1.5 pixel tolerance below.
    if (DistanceToSegment(pm.x, pm.y, chord) < 3.0) continue;
    ++curved;
    for (const TSegment& s : drawn) {
      if (DistanceToSegment(pm.x, pm.y, s) <= 1.5) {
        ++followed;
        break;
      }
    }
  }
  // Without this minimum, a view with no curved edges would pass as 0 == 0.
  EXPECT_GT(curved, 100);
  EXPECT_EQ(followed, curved);
}

}  // namespace
