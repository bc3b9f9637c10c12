#include "settings/VisualSettings.h"

#include <cstdint>
#include <string>

#include "scene/Scene.h"
#include "scene/SceneSetup.h"
#include "settings/SettingsStore.h"
#include "scene/SpeedTable.h"
#include "win/TextCompare.h"

namespace {

uint32_t loadCount = 0;

int32_t ShapeFromSetting(const std::string& name) {
  if (EqualsIgnoringAsciiCase(name, "simplex")) return 2;
  if (EqualsIgnoringAsciiCase(name, "brick")) return 1;
  // Older versions kept only a cube/simplex switch.
  return StoreReadBool("cube", true) ? 0 : 2;
}

}  // namespace

void ReadVisualSettings() {
  scene.opaque = StoreReadBool("opaque", true);
  scene.shape = ShapeFromSetting(StoreReadString("shape", "cube"));
  scene.rotate3d = StoreReadBool("3d", true);
  int32_t speedIndex = StoreReadInt("speed", 6);
  if (static_cast<uint32_t>(speedIndex) >= static_cast<uint32_t>(speedCount)) speedIndex = 6;
  scene.speedIndex = speedIndex;
  scene.speed = SpeedTable[speedIndex];
}

void LoadVisualSettings() {
  ++loadCount;
  if (loadCount > 1) return;
  ReadVisualSettings();
  SetupScene();
}

const char* ShapeSettingName(int shape) {
  switch (shape) {
    case 2:
      return "simplex";
    case 1:
      return "brick";
    default:
      return "cube";
  }
}
