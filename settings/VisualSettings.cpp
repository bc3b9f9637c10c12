#include "settings/VisualSettings.h"

#include <cstdint>

#include "input/StoredSettings.h"
#include "scene/Scene.h"
#include "scene/SceneSetup.h"
#include "settings/SettingsStore.h"

namespace {

uint32_t loadCount = 0;

}  // namespace

void ReadVisualSettings() {
  TStoredVisual stored;
  stored.opaque = StoreReadValue("opaque", storedWordSize);
  stored.shape = StoreReadValue("shape", maxStoredTextSize);
  stored.cube = StoreReadValue("cube", storedWordSize);
  stored.rotate3d = StoreReadValue("3d", storedWordSize);
  stored.speed = StoreReadValue("speed", storedWordSize);
  const TVisualSettings settings = DecodeVisualSettings(stored);
  scene.opaque = settings.opaque;
  scene.shape = settings.shape;
  scene.rotate3d = settings.rotate3d;
  scene.speedIndex = settings.speedIndex;
  scene.speed = settings.speed;
}

void LoadVisualSettings() {
  ++loadCount;
  if (loadCount > 1) return;
  ReadVisualSettings();
  SetupScene();
}
