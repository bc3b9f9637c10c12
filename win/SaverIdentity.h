#pragma once
// Which saver this is and what the process was started to do.
#include <windows.h>

#include <string>

#include "input/SaverMode.h"

extern HINSTANCE saverInstance;  // the module instance, for resources, classes and windows
extern std::string saverName;    // string resource 1
extern SaverMode saverMode;

// Stores the instance and loads the name; false (after telling the user) when it is missing.
bool LoadSaverName(HINSTANCE instance);
