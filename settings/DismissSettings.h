#pragma once
// How the full-screen saver is dismissed; stored under the platform's shared screen-saver key.
#include <cstdint>

#include "input/DismissArithmetic.h"

extern int32_t passwordDelay;        // seconds
extern int32_t passwordDelayIndex;   // 0 seconds, 1 minutes
extern int32_t mouseThreshold;       // pixels
extern int32_t mouseThresholdIndex;  // entry of the sensitivity list
// True while the password check is on screen; a fresh load of the settings clears it.
extern bool passwordPromptOpen;

void LoadDismissSettings();
void SaveDismissSettings();
