#include "settings/DismissSettings.h"

#include <windows.h>

#include <iterator>

#include "input/StoredSettings.h"
#include "settings/RegistryValue.h"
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
  const TDismissSettings defaults;
  passwordDelay = defaults.passwordDelay;
  passwordDelayIndex = defaults.passwordDelayIndex;
  mouseThreshold = defaults.mouseThreshold;
  passwordPromptOpen = false;
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, screenSaversKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  TStoredDismiss stored;
  TStoredValue* const slots[] = {&stored.passwordDelay, &stored.passwordDelayIndex, &stored.mouseThreshold,
                                 &stored.mouseThresholdIndex};
  for (size_t i = 0; i < std::size(dismissValues); ++i) *slots[i] = QueryStoredValue(key, dismissValues[i].name, storedWordSize);
  RegCloseKey(key);
  const TDismissSettings settings = DecodeDismissSettings(stored, mouseThresholdIndex);
  passwordDelay = settings.passwordDelay;
  passwordDelayIndex = settings.passwordDelayIndex;
  mouseThreshold = settings.mouseThreshold;
  mouseThresholdIndex = settings.mouseThresholdIndex;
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
