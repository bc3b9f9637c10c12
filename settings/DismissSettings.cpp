/*
 * Loads and saves four dismissal settings, held as globals, through one table of registry names
 * and member pointers, so that reading and writing cover the same values. Loading gathers the raw
 * values first and decodes them together, then copies the results to the globals. Saving writes
 * the globals as they stand and afterwards notifies an installed agent library.
 */
#include "settings/DismissSettings.h"

#include <windows.h>

#include "input/StoredSettings.h"
#include "settings/RegistryValue.h"
#include "win/LibraryHandle.h"
#include "win/PlatformCalls.h"
#include "win/RegistryKey.h"
#include "win/SystemLibrary.h"

int32_t passwordDelay = 15;
int32_t passwordDelayIndex = 0;
int32_t mouseThreshold = 50;
int32_t mouseThresholdIndex = 0;
bool passwordPromptOpen = false;

namespace {

const char screenSaversKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Screen Savers";

// Each value with its variable, its place among the stored values and in the decoded settings.
struct TDismissValue {
  // One row serves both directions: loading fills stored and copies decoded to variable, while
  // saving reads variable alone.
  const char* name;
  int32_t* variable;
  TStoredValue TStoredDismiss::*stored;
  int32_t TDismissSettings::*decoded;
};

const TDismissValue dismissValues[] = {
    {"Password Delay", &passwordDelay, &TStoredDismiss::passwordDelay, &TDismissSettings::passwordDelay},
    {"Password Delay Index", &passwordDelayIndex, &TStoredDismiss::passwordDelayIndex,
     &TDismissSettings::passwordDelayIndex},
    {"Mouse Threshold", &mouseThreshold, &TStoredDismiss::mouseThreshold, &TDismissSettings::mouseThreshold},
    {"Mouse Threshold Index", &mouseThresholdIndex, &TStoredDismiss::mouseThresholdIndex,
     &TDismissSettings::mouseThresholdIndex},
};

// Tells the Plus! System Agent, when it is installed, that the saver's settings changed.
void NotifySystemAgent() {
  TLibraryHandle agent(LoadSystemLibrary("sage.dll"));
  // The second library is tried only when the first did not load; agent owns whichever was found
  // and keeps it loaded during the call below.
  if (!agent) agent.Reset(LoadSystemLibrary("scrhots.dll"));
  if (!agent) return;
  using TScreenSaverChanged = void(WINAPI*)();
  if (const auto changed = LibraryFunction<TScreenSaverChanged>(agent.get(), "Screen_Saver_Changed")) changed();
}

}  // namespace

void LoadDismissSettings() {
  // Defaults go in before the key is opened, so the early return for a missing key leaves usable
  // values. mouseThresholdIndex is not reset here; its present value is handed to the decoder
  // instead.
  const TDismissSettings defaults;
  passwordDelay = defaults.passwordDelay;
  passwordDelayIndex = defaults.passwordDelayIndex;
  mouseThreshold = defaults.mouseThreshold;
  passwordPromptOpen = false;
  TStoredDismiss stored;
  {
    const TRegistryKey key = OpenRegistryKey(HKEY_CURRENT_USER, screenSaversKey, KEY_READ);
    if (!key) return;
    for (const TDismissValue& value : dismissValues) {
      // A value that is missing or longer than a word stays absent in stored, and the decoder
      // settles what it becomes.
      stored.*value.stored = QueryStoredValue(key.get(), value.name, storedWordSize);
    }
  }
  const TDismissSettings settings = DecodeDismissSettings(stored, mouseThresholdIndex);
  for (const TDismissValue& value : dismissValues) *value.variable = settings.*value.decoded;
}

void SaveDismissSettings() {
  {
    const TRegistryKey key = CreateRegistryKey(HKEY_CURRENT_USER, screenSaversKey);
    if (!key) return;
    for (const TDismissValue& value : dismissValues) {
      // Each variable is an int32_t, so its four bytes are exactly the data of a REG_DWORD.
      platformCalls.regSetValueEx(key.get(), value.name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(value.variable),
                                  sizeof *value.variable);
    }
  }
  // The key is closed before the System Agent hears of the change.
  NotifySystemAgent();
}
