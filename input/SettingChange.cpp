#include "input/SettingChange.h"

#include "scene/Motion.h"
#include "scene/Scene.h"
#include "scene/SceneSetup.h"
#include "scene/ShapeTour.h"
#include "scene/WindowRecord.h"

namespace {

void (*sceneRebuild)() = SetupScene;

void DoEffects(uint8_t effects) {
  // A new scene is the settings' own: a tour's pick ends, and its period starts again. A new
  // tour alone builds the scene again only when its pick was on show.
  if (effects & (TSettingEffect::newScene | TSettingEffect::newTour)) {
    const int32_t shown = ShownShape();
    EndShapeTour();
    if (ShownShape() != shown) effects |= TSettingEffect::newScene;
  }
  if (effects & TSettingEffect::newScene) sceneRebuild();
  if (effects & TSettingEffect::newMotion) CarryOnMotion();
  for (const auto& window : windowList) {
    if (!window) continue;
    if (effects & TSettingEffect::newCamera) SetUpWindowCamera(*window);
    // A still preview (speed 0, no 3D rotation) draws no new frame by itself; the next tick must.
    if (effects & TSettingEffect::redraw) window->needsRedraw = true;
  }
}

}  // namespace

void ChangeSetting(const TSettingRow& row, int32_t value, TSpeedDirection direction) {
  SetSetting(row, value, scene, direction == TSpeedDirection::Forward ? 1.0 : scene.direction);
  DoEffects(row.effects);
  WakeWindows();
}

void ToggleSetting(const TSettingRow& row) {
  const int32_t value = SettingValue(row, scene);
  ChangeSetting(row, value >= row.minValue && value < row.maxValue ? value + 1 : row.minValue);
}

void ReverseDirection() {
  scene.direction = -scene.direction;
  ChangeSetting(SettingRow("speed"), scene.speedIndex);
}

void StartScene(const TVisualSettings& settings) {
  static_cast<TVisualSettings&>(scene) = settings;
  SetSetting(SettingRow("speed"), scene.speedIndex, scene);
  SetupScene();
}

void SetSceneRebuild(void (*rebuild)()) { sceneRebuild = rebuild ? rebuild : SetupScene; }
