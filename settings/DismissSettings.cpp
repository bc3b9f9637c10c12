#include "settings/DismissSettings.h"

#include <windows.h>

#include "win/SystemLibrary.h"

int32_t passwordDelay = 15;
int32_t passwordDelayIndex = 0;
int32_t mouseThreshold = 50;
int32_t mouseThresholdIndex = 0;
bool passwordPromptOpen = false;

namespace {

const char screenSaversKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Screen Savers";

struct TDismissValue {
  const char* name;
  int32_t* variable;
};

const TDismissValue dismissValues[] = {
    {"Password Delay", &passwordDelay},
    {"Password Delay Index", &passwordDelayIndex},
    {"Mouse Threshold", &mouseThreshold},
    {"Mouse Threshold Index", &mouseThresholdIndex},
};

// Tells the Plus! System Agent, when it is installed, that the saver's settings changed.
void NotifySystemAgent() {
  HMODULE agent = LoadSystemLibrary("sage.dll");
  if (!agent) agent = LoadSystemLibrary("scrhots.dll");
  if (!agent) return;
  using TScreenSaverChanged = void(WINAPI*)();
  if (const auto changed = LibraryFunction<TScreenSaverChanged>(agent, "Screen_Saver_Changed")) changed();
  FreeLibrary(agent);
}

}  // namespace

void LoadDismissSettings() {
  passwordDelay = 15;
  passwordDelayIndex = 0;
  mouseThreshold = 50;
  passwordPromptOpen = false;
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, screenSaversKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  for (const TDismissValue& value : dismissValues) {
    // Cleared for every value, so that a value shorter than 4 bytes takes nothing from the one before.
    int32_t buffer = 0;
    DWORD size = sizeof buffer;
    if (RegQueryValueExA(key, value.name, nullptr, nullptr, reinterpret_cast<BYTE*>(&buffer), &size) ==
        ERROR_SUCCESS) {
      *value.variable = buffer;
    }
  }
  RegCloseKey(key);
}

void SaveDismissSettings() {
  HKEY key;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, screenSaversKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                      nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return;
  }
  for (const TDismissValue& value : dismissValues) {
    RegSetValueExA(key, value.name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(value.variable),
                   sizeof *value.variable);
  }
  RegCloseKey(key);
  NotifySystemAgent();
}

int32_t ThresholdForSensitivity(int32_t index) {
  switch (index) {
    case 0:
      return 0;
    case 1:
      return 200;
    case 2:
      return 400;
    default:
      return 999999;
  }
}
