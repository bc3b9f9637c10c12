#include "scene/Stereo.h"

#include <cmath>

#include "scene/Projection.h"
#include "scene/Scene.h"

namespace {

constexpr TColour cyanChannels = MakeColour(0, 255, 255);

void ProjectFor(TCamera& camera) {
  ProjectTo3D(scene.projected3d, camera);
  ProjectToWindow(scene.projected2d, camera);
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
  // Each eye's picture is drawn with the window's camera made that eye's, since the passes that
  // project points of their own (the section's solid, the stereographic arcs) read it there.
  const TCamera shared = window.camera;
  const TCamera right = EyeCamera(window, 1), left = EyeCamera(window, -1);
  // The right eye's picture first: with the anaglyph its green and blue are set aside while the
  // left eye's is drawn on black.
  window.camera = right;
  ProjectFor(window.camera);
  drawPictures(surface, window);
  // Every pixel either picture paints lies in the frame's drawn tiles; all else is black.
  if (scene.stereo == stereoRedCyan) surface.SetAsideBrightness(window.drawnArea);
  window.camera = left;
  ProjectFor(window.camera);
  drawPictures(surface, window);
  if (scene.stereo == stereoRedCyan) surface.TakeBackChannels(window.drawnArea, cyanChannels);
  window.camera = shared;
  ProjectFor(window.camera);
}
