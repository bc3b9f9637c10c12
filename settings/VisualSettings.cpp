#include "settings/VisualSettings.h"

#include <cstdint>

#include "input/SettingChange.h"
#include "input/SettingTable.h"
#include "input/ShapeFileLoad.h"
#include "input/StoredSettings.h"
#include "scene/Scene.h"
#include "settings/SettingsStore.h"
#include "win/Trace.h"

namespace {

uint32_t loadCount = 0;

}  // namespace

std::string& ShapeFilePath() {
  static std::string path;
  return path;
}

TVisualSettings StoredVisualSettings() {
  TStoredVisual stored;
  for (size_t i = 0; i < settingCount; ++i) {
    stored.values[i] = StoreReadValue(settingTable[i].storedName, StoredSizeLimit(*settingTable[i].kind));
  }
  stored.cube = StoreReadValue(legacyCubeName, storedWordSize);
  return DecodeVisualSettings(stored);
}

void ReadVisualSettings() { static_cast<TVisualSettings&>(scene) = StoredVisualSettings(); }

void WriteVisualSettings() {
  for (const TSettingRow& row : settingTable) {
    const int32_t value = SettingValue(row, scene);
    switch (row.kind->storedForm) {
      case TStoredForm::OnOff:
        StoreWriteBool(row.storedName, value != 0);
        break;
      case TStoredForm::Number:
        StoreWriteInt(row.storedName, value);
        break;
      case TStoredForm::Word:
        StoreWriteString(row.storedName, SettingWord(row, value));
        break;
    }
  }
  StoreWriteString(shapeFileStoredName, ShapeFilePath());
}

void LoadVisualSettings() {
  ++loadCount;
  if (loadCount > 1) return;
  ShapeFilePath() = StoreReadString(shapeFileStoredName, "");
  const std::string problem = StartSceneWithShapeFile(StoredVisualSettings(), ShapeFilePath());
  if (!problem.empty()) TraceLine(problem.c_str());
}
