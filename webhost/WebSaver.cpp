/*
 * Runs the scene in one window at a time, with the window list and the halt flag shared with the
 * rest of the program. Start or Resize has to make a window before ShapeChanged, Advance or
 * RunDrawn use it. Only Start sets the tick count back, so a resize keeps it.
 */
#include "webhost/WebSaver.h"

#include <algorithm>
#include <boost/make_shared.hpp>
#include <cmath>

#include "polytope/Polytope.h"
#include "scene/FrameTick.h"
#include "scene/ShapeTour.h"
#include "scene/SceneSetup.h"
#include "scene/Surface.h"

TWebSaver::TWebSaver() : platform(Platform()), previous(SetPlatform(&platform)) {}

TWebSaver::~TWebSaver() {
  windowList.clear();
  SetPlatform(previous);
}

void TWebSaver::NewWindow(int32_t width, int32_t height) {
  windowList.clear();
  window = boost::make_shared<TCanvasWindow>(width, height);
  window->dpiScale = dpiScale;
  windowList.push_back(window);
  SetUpWindowCamera(*window);
}

void TWebSaver::Start(int32_t width, int32_t height) {
  EndShapeTour();  // its clock, the ticks, starts again
  SetUpAgain();
  NewWindow(width, height);
  ticks = 0;
}

void TWebSaver::SetUpAgain() {
  platform.quitRequested = false;
  haltAnimation = false;
  SetupScene();
}

void TWebSaver::Resize(int32_t width, int32_t height) {
  // Without this test a call with an unchanged size would replace the picture with a black one.
  if (window && width == window->width && height == window->height) return;
  NewWindow(width, height);
}

void TWebSaver::ShapeChanged() {
  SetUpAgain();
  SetUpWindowCamera(*window);
}

// With 3 ticks due, two are skipped and the third is drawn, and the count goes up by 3 unless the
// scene stops.
void TWebSaver::Advance(int64_t due) {
  // The page's ticks keep to its clock: the tour counts them.
  if (StepShapeTour((ticks + due) * 20)) SetUpWindowCamera(*window);
  for (int64_t i = 1; i < due && !Stopped(); ++i, ++ticks) SkipFrameTick(*window);
  if (due > 0) RunDrawn(1);
}

void TWebSaver::RunDrawn(int64_t count) {
  for (int64_t i = 0; i < count && !Stopped(); ++i, ++ticks) FrameTick(*window);
}

void TWebSaver::SetPixelRatio(double ratio) {
  // NaN fails the comparison and gives 1. The cap comes before the rounding, so a huge ratio
  // cannot overflow it.
  const int32_t scale = ratio >= 1 ? static_cast<int32_t>(std::lround(std::min(ratio, double(largestPenScale)))) : 1;
  if (scale == dpiScale) return;
  dpiScale = scale;
  if (!window) return;
  window->dpiScale = scale;
  window->needsRedraw = true;
  window->Wake();
}

bool TWebSaver::Stopped() const { return haltAnimation || platform.quitRequested; }
