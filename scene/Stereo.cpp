#include "scene/Stereo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "scene/Projection.h"
#include "scene/Scene.h"

namespace {

constexpr TColour cyanChannels = MakeColour(0, 255, 255);

void ProjectFor(TCamera& camera) {
  ProjectTo3D(scene.projected3d, camera);
  ProjectToWindow(scene.projected2d, camera);
}

// The box of everything drawn so far in this frame, as far as its pens reach.
TIntRect DrawnBox(const TSaverWindow& window) {
  const TIntRect& d = window.dirtyRect;
  if (d.left > d.right) return {0, 0, 0, 0};
  const int32_t reach = (scene.smooth ? SmoothPenReach(window.penScale) : ScaledPenReach(window.penScale)) + 1;
  auto grow = [](int32_t v, int32_t by) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{v} + by, INT32_MIN, INT32_MAX));
  };
  return {grow(d.left, -reach), grow(d.top, -reach), grow(d.right, reach + 1), grow(d.bottom, reach + 1)};
}

}  // namespace

TCamera EyeCamera(const TSaverWindow& window, int side) {
  TCamera camera = window.camera;
  const TPoint3 right{camera.view[0][0], camera.view[0][1], camera.view[0][2]};
  const double dx = camera.eye.x - camera.lookAt.x, dy = camera.eye.y - camera.lookAt.y,
               dz = camera.eye.z - camera.lookAt.z;
  const double shift = side * 0.5 * eyeSeparation * std::sqrt(dx * dx + dy * dy + dz * dz);
  camera.eye = {camera.eye.x + right.x * shift, camera.eye.y + right.y * shift, camera.eye.z + right.z * shift};
  camera.UpdateView();
  if (scene.stereo == stereoSideBySide || scene.stereo == stereoCrossEyed) {
    const TIntRect& c = window.clientRect;
    const int32_t middle = c.left + (c.right - c.left) / 2;
    const bool onLeft = (side < 0) == (scene.stereo == stereoSideBySide);
    const TIntRect half = onLeft ? TIntRect{c.left, c.top, middle, c.bottom} : TIntRect{middle, c.top, c.right, c.bottom};
    if (scene.keepProportions) camera.window = ProportionalWindow(half);
    camera.viewport = TRect(half.left, half.top, half.right, half.bottom);
    camera.UpdateMapping();
  }
  return camera;
}

void DrawStereoPictures(TSurface& surface, TSaverWindow& window, void (*drawPictures)(TSurface&, TSaverWindow&)) {
  // The right eye's picture first: with the anaglyph its green and blue are set aside while the
  // left eye's is drawn on black.
  TCamera right = EyeCamera(window, 1);
  ProjectFor(right);
  drawPictures(surface, window);
  const TIntRect rightBox = DrawnBox(window);
  if (scene.stereo == stereoRedCyan) surface.SetAsideChannels(rightBox, cyanChannels);
  TCamera left = EyeCamera(window, -1);
  ProjectFor(left);
  drawPictures(surface, window);
  if (scene.stereo == stereoRedCyan) {
    const TIntRect box = DrawnBox(window);  // the dirty box grows over both pictures
    surface.TakeBackChannels(box, cyanChannels);
  }
  ProjectFor(window.camera);
}
