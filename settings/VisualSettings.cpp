#include "settings/VisualSettings.h"

#include <cstdint>
#include <string>

#include "scene/Scene.h"
#include "scene/SceneSetup.h"
#include "settings/SettingsStore.h"
#include "scene/SpeedTable.h"

namespace {

uint32_t loadCount = 0;

bool EqualsIgnoringCase(const std::string& text, const char* word) {
  size_t i = 0;
  for (; i < text.size() && word[i]; ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return i == text.size() && word[i] == '\0';
}

int32_t ShapeFromSetting(const std::string& name) {
  if (EqualsIgnoringCase(name, "simplex")) return 2;
  if (EqualsIgnoringCase(name, "brick")) return 1;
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
