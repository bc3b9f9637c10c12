#pragma once
// The keys that steer the animation instead of ending the saver, by Windows virtual-key code: a
// letter key by its capital ('O'), a digit key of the main row by its digit ('3'). Every host
// maps its own key events to these codes.
#include <cstdint>

// Applies the key's change to the scene; false, the scene untouched, for any other key.
bool ApplySteeringKey(uintptr_t virtualKey);
