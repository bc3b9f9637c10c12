#pragma once
// Shape, opaque faces, 3D rotation and speed: read once per process into the scene.
#include "input/StoredSettings.h"

// Only the first call in the process reads the settings and sets up the scene.
void LoadVisualSettings();
// The reading alone: the four values into the scene's fields, every time it is called, without
// setting up the scene.
void ReadVisualSettings();
