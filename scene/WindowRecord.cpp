#include "scene/WindowRecord.h"

#include "scene/Scene.h"

std::vector<boost::shared_ptr<TSaverWindow>> windowList;

TSaverWindow::TSaverWindow(int32_t monitorIndex) : monitorIndex(monitorIndex) {}

void SetUpWindowCamera(TSaverWindow& window) {
  window.camera.eye = scene.cameraEye;
  window.camera.UpdateView();
  window.camera.focal = 5.0;
  window.camera.UpdateView();
  window.camera.window = TRect(-1, -1, 1, 1);
  window.camera.UpdateMapping();
  window.clientRect = window.QueryClientRect();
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

void WakeWindows() {
  for (const auto& window : windowList) {
    if (window) window->Wake();
  }
}
