#pragma once
// The visual settings of the setting table (input/SettingTable.h): read once per process into
// the scene, and written from it when the Visual page applies.
#include <string>

#include "input/StoredSettings.h"

// The stored settings as the saver's key holds them, each row's value by its kind.
TVisualSettings StoredVisualSettings();
// Only the first call in the process reads the settings and starts the scene with them
// (StartScene, input/SettingChange.h) and the stored shape file when there is one (a file that
// makes no shape is named in the debug trace).
void LoadVisualSettings();
// The shape file's path ("shapefile", input/ShapeFileLoad.h), empty for none: read with the
// settings, changed by the Visual page, written with the others.
std::string& ShapeFilePath();
// The reading alone: every row's value into the scene's fields, every time it is called, without
// setting up the scene.
void ReadVisualSettings();
// The scene's settings into their stored values, each in its row's kind's stored form; the old
// cube switch, only ever read, is left as it is.
void WriteVisualSettings();
