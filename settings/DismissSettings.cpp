#include "settings/DismissSettings.h"

#include <windows.h>

#include <iterator>

#include "input/StoredSettings.h"
#include "settings/RegistryValue.h"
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
  const TDismissSettings defaults;
  passwordDelay = defaults.passwordDelay;
  passwordDelayIndex = defaults.passwordDelayIndex;
  mouseThreshold = defaults.mouseThreshold;
  passwordPromptOpen = false;
  TStoredDismiss stored;
  {
    const TRegistryKey key = OpenRegistryKey(HKEY_CURRENT_USER, screenSaversKey, KEY_READ);
    if (!key) return;
    TStoredValue* const slots[] = {&stored.passwordDelay, &stored.passwordDelayIndex, &stored.mouseThreshold,
                                   &stored.mouseThresholdIndex};
    for (size_t i = 0; i < std::size(dismissValues); ++i)
      *slots[i] = QueryStoredValue(key.get(), dismissValues[i].name, storedWordSize);
  }
  const TDismissSettings settings = DecodeDismissSettings(stored, mouseThresholdIndex);
  passwordDelay = settings.passwordDelay;
  passwordDelayIndex = settings.passwordDelayIndex;
  mouseThreshold = settings.mouseThreshold;
  mouseThresholdIndex = settings.mouseThresholdIndex;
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
