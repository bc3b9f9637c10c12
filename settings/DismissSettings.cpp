#include "settings/DismissSettings.h"

#include <windows.h>

#include "win/LibraryHandle.h"
#include "win/RegistryKey.h"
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
  TLibraryHandle agent(LoadSystemLibrary("sage.dll"));
  if (!agent) agent.Reset(LoadSystemLibrary("scrhots.dll"));
  if (!agent) return;
  using TScreenSaverChanged = void(WINAPI*)();
  if (const auto changed = LibraryFunction<TScreenSaverChanged>(agent.get(), "Screen_Saver_Changed")) changed();
}

}  // namespace

void LoadDismissSettings() {
  passwordDelay = 15;
  passwordDelayIndex = 0;
  mouseThreshold = 50;
  passwordPromptOpen = false;
  const TRegistryKey key = OpenRegistryKey(HKEY_CURRENT_USER, screenSaversKey, KEY_READ);
  if (!key) return;
  for (const TDismissValue& value : dismissValues) {
    // Cleared for every value, so that a value shorter than 4 bytes takes nothing from the one before.
    int32_t buffer = 0;
    DWORD size = sizeof buffer;
    if (RegQueryValueExA(key.get(), value.name, nullptr, nullptr, reinterpret_cast<BYTE*>(&buffer), &size) ==
        ERROR_SUCCESS) {
      *value.variable = buffer;
    }
  }
}

void SaveDismissSettings() {
  {
    const TRegistryKey key = CreateRegistryKey(HKEY_CURRENT_USER, screenSaversKey);
    if (!key) return;
    for (const TDismissValue& value : dismissValues) {
      RegSetValueExA(key.get(), value.name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(value.variable),
                     sizeof *value.variable);
    }
  }
  // The key is closed before the System Agent hears of the change.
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
