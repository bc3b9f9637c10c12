#pragma once
// The keys that steer the animation instead of ending the saver, by Windows virtual-key code: a
// letter key by its capital ('O'), a digit key of the main row by its digit ('3'). Every host
// maps its own key events to these codes. A key that turns a setting over goes through the one
// change path (input/SettingChange.h), which wakes the windows.
#include <cstdint>

#include "input/SettingTable.h"

// Applies the key's change to the scene and wakes the windows; false, the scene untouched, for
// any other key.
bool ApplySteeringKey(uintptr_t virtualKey);
// The setting a key turns over, nullptr for a key that steers something else or nothing.
const TSettingRow* SteeringKeyRow(uintptr_t virtualKey);
