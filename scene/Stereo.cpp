#include "scene/Stereo.h"

#include <cmath>

#include "scene/Projection.h"
#include "scene/Scene.h"

namespace {

constexpr TColour cyanChannels = MakeColour(0, 255, 255), redChannel = MakeColour(255, 0, 0);

void ProjectFor(TCamera& camera) {
  ProjectTo3D(scene.projected3d, camera);
  ProjectToWindow(scene.projected2d, camera);
}

bool SideBySide() { return scene.stereo == stereoSideBySide || scene.stereo == stereoCrossEyed; }

// The half of the client that the picture of one eye (side -1 the left, +1 the right) takes.
TIntRect EyeHalf(const TSaverWindow& window, int side) {
  const TIntRect& c = window.clientRect;
  const int32_t middle = c.left + (c.right - c.left) / 2;
  const bool onLeft = (side < 0) == (scene.stereo == stereoSideBySide);
  return onLeft ? TIntRect{c.left, c.top, middle, c.bottom} : TIntRect{middle, c.top, c.right, c.bottom};
}

// The picture of one eye, drawn with the eye's camera as the window's (the stereographic arcs
// and the section are projected as they are drawn), and in its half when the pictures lie side
// by side: a shape larger than its half (near the camera, or the stereographic view's outer
// cells) is cut at the half's edge rather than drawn into the other eye's picture.
void DrawEye(TSurface& surface, TSaverWindow& window, int side, void (*drawPictures)(TSurface&, TSaverWindow&)) {
  const TCamera own = window.camera;
  window.camera = EyeCamera(window, side);
  ProjectFor(window.camera);
  if (SideBySide()) surface.SetClip(EyeHalf(window, side));
  drawPictures(surface, window);
  if (SideBySide()) surface.ResetClip();
  window.camera = own;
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
  if (SideBySide()) {
    const TIntRect half = EyeHalf(window, side);
    if (scene.keepProportions) camera.window = ProportionalWindow(half);
    camera.viewport = TRect(half.left, half.top, half.right, half.bottom);
    camera.UpdateMapping();
  }
  return camera;
}

// Whether the frame draws only the pens' lines and opaque faces, which a surface can draw into
// channels at once.
bool PensAndFacesOnly(const TSaverWindow& window) {
  return !scene.section && !scene.stereographic && !scene.smooth && !scene.depthColours && window.penScale <= 1 &&
         !(scene.opaque && scene.seeThrough);
}

void DrawStereoPictures(TSurface& surface, TSaverWindow& window, void (*drawPictures)(TSurface&, TSaverWindow&)) {
  const bool anaglyph = scene.stereo == stereoRedCyan;
  // With the anaglyph, each eye's picture straight into its channels where it can be; else the
  // right eye's picture first, its green and blue set aside while the left eye's is drawn on
  // black.
  const bool direct = anaglyph && PensAndFacesOnly(window) && surface.DrawInChannels(cyanChannels, 0);
  DrawEye(surface, window, 1, drawPictures);
  if (direct) {
    surface.DrawInChannels(redChannel, cyanChannels);
  } else if (anaglyph) {
    // Every pixel either picture paints lies in the frame's drawn tiles; all else is black.
    surface.SetAsideBrightness(window.drawnArea);
  }
  DrawEye(surface, window, -1, drawPictures);
  if (direct) {
    surface.EndChannels();
  } else if (anaglyph) {
    surface.TakeBackChannels(window.drawnArea, cyanChannels);
  }
  ProjectFor(window.camera);
}
