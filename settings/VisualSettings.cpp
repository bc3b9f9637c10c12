/*
 * Moves the scene's visual settings to and from the store by walking the setting table. Reading
 * collects the raw values in table order and decodes them in one go; writing picks the store call
 * by row type.
 */
#include "settings/VisualSettings.h"

#include <cstdint>

#include "input/SettingTable.h"
#include "input/ShapeWord.h"
#include "input/StoredSettings.h"
#include "scene/Scene.h"
#include "scene/SceneSetup.h"
#include "settings/SettingsStore.h"

namespace {

uint32_t loadCount = 0;

}  // namespace

void ReadVisualSettings() {
  TStoredVisual stored;
  for (size_t i = 0; i < settingCount; ++i) {
    stored.values[i] = StoreReadValue(settingTable[i].storedName, StoredSizeLimit(settingTable[i]));
  }
  // Assigns only the TVisualSettings part of the scene; its other members keep their values.
  static_cast<TVisualSettings&>(scene) = DecodeVisualSettings(stored);
}

void WriteVisualSettings() {
  for (const TSettingRow& row : settingTable) {
    const int32_t value = SettingValue(row, scene);
    switch (row.type) {
      case TSettingType::Flag:
        // A flag row without a flag of its own is not written.
        if (row.flag) StoreWriteBool(row.storedName, value != 0);
        break;
      case TSettingType::Index:
        StoreWriteInt(row.storedName, value);
        break;
      case TSettingType::Shape:
        StoreWriteString(row.storedName, ShapeWord(value));
        break;
      case TSettingType::ShapeSwitch:
        break;
    }
  }
}

void LoadVisualSettings() {
  ++loadCount;
  // Later calls return here, so settings changed in the scene since the first load are not
  // overwritten.
  if (loadCount > 1) return;
  ReadVisualSettings();
  SetupScene();
}
