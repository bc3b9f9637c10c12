#include "scene/WindowRecord.h"

#include <algorithm>
#include <cmath>

#include "scene/Scene.h"

std::vector<boost::shared_ptr<TSaverWindow>> windowList;

TRect ProportionalWindow(const TIntRect& client) {
  const double width = std::max(client.right - client.left, 1);
  const double height = std::max(client.bottom - client.top, 1);
  const double x = width > height ? width / height : 1.0;
  const double y = height > width ? height / width : 1.0;
  return TRect(-x, -y, x, y);
}

TSaverWindow::TSaverWindow(int32_t monitorIndex) : monitorIndex(monitorIndex) {}

void SetUpWindowCamera(TSaverWindow& window) {
  window.camera.eye = scene.cameraEye;
  window.camera.UpdateView();
  window.camera.focal = 5.0;
  window.camera.UpdateView();
  window.camera.window = TRect(-1, -1, 1, 1);
  window.camera.UpdateMapping();
  window.clientRect = window.QueryClientRect();
  if (scene.keepProportions) window.camera.window = ProportionalWindow(window.clientRect);
  window.dirtyRect = window.clientRect;
  // The first frame erases everything, so all of it reaches the screen.
  const int32_t tileSize = TileSizeFor(window.clientRect);
  window.drawnArea.Reset(window.clientRect, tileSize);
  window.drawnArea.SetAll();
  window.changedArea.Reset(window.clientRect, tileSize);
  const TIntRect& c = window.clientRect;
  window.camera.viewport = TRect(c.left, c.top, c.right, c.bottom);
  window.camera.UpdateMapping();
  window.needsRedraw = true;
  ++window.cameraSetUps;
  window.Wake();
}

int32_t PenScaleFor(const TSaverWindow& window) {
  if (!scene.scaledLines) return 1;
  const double rows = std::max(window.clientRect.bottom - window.clientRect.top, 0);
  const auto byRows = static_cast<int32_t>(std::lround(rows / 1080.0));
  return std::clamp(std::max(byRows, window.dpiScale), 1, largestPenScale);
}

void WakeWindows() {
  for (const auto& window : windowList) {
    if (window) window->Wake();
  }
}
