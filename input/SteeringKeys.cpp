#include "input/SteeringKeys.h"

#include "input/SettingChange.h"
#include "scene/Scene.h"
#include "scene/WindowRecord.h"

namespace {

// The F key stops at 6 degrees a tick, below the top of the table.
constexpr int32_t fastestKeySpeedIndex = 11;

constexpr const TSettingRow& speedRow = SettingRow("speed");

// The keys that turn a setting over, through the one change path.
struct TSettingKey {
  char key;
  const TSettingRow& row;
};
constexpr TSettingKey settingKeys[] = {
    {'3', SettingRow("3d")},     {'A', SettingRow("smooth")},      {'E', SettingRow("stereo")},
    {'G', SettingRow("colours")}, {'M', SettingRow("motion")},     {'O', SettingRow("opaque")},
    {'P', SettingRow("stereographic")},
    {'T', SettingRow("transparent")},
    {'X', SettingRow("section")},
};

// The keys that steer the motion and the light, which are not settings.
bool ApplyMotionKey(uintptr_t virtualKey) {
  switch (virtualKey) {
    case 'B':
      ReverseDirection();
      return true;
    case 'C':
      scene.changeRotation = true;
      return true;
    case 'D':
      scene.lightY -= 1.0;
      return true;
    case 'F':
      if (scene.speedIndex < fastestKeySpeedIndex) ChangeSetting(speedRow, scene.speedIndex + 1);
      return true;
    case 'H':
      scene.holdRotation = !scene.holdRotation;
      return true;
    case 'L':
      scene.lightX -= 1.0;
      return true;
    case 'R':
      scene.lightX += 1.0;
      return true;
    case 'S':
      if (scene.speedIndex > 0) ChangeSetting(speedRow, scene.speedIndex - 1);
      return true;
    case 'U':
      scene.lightY += 1.0;
      return true;
    default:
      return false;
  }
}

}  // namespace

const TSettingRow* SteeringKeyRow(uintptr_t virtualKey) {
  for (const TSettingKey& key : settingKeys) {
    if (static_cast<uintptr_t>(key.key) == virtualKey) return &key.row;
  }
  return nullptr;
}

bool ApplySteeringKey(uintptr_t virtualKey) {
  if (const TSettingRow* row = SteeringKeyRow(virtualKey)) {
    // A key whose setting has no effect as things are turns on what it needs, and the setting.
    if (!SettingHasEffect(*row, scene)) {
      ChangeSetting(*FindSettingRow(row->needs), 1);
      ChangeSetting(*row, 1);
    } else {
      ToggleSetting(*row);
    }
    return true;
  }
  if (!ApplyMotionKey(virtualKey)) return false;
  WakeWindows();
  return true;
}
