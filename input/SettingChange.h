#pragma once
// The one way a setting changes while the program runs, for the Visual page, the steering keys,
// the web panel and start-up alike: the field is set, what follows from it is derived (the speed
// from the index and the direction), the row's effects are done (a redraw, new cameras, the scene
// built again) and the windows are woken.
#include <cstdint>

#include "input/SettingTable.h"

// Whose direction the speed takes: the scene's (reversed by the B key), or forward whatever it is,
// as the Visual page's slider sets it.
enum class TSpeedDirection { Scene, Forward };

// Sets the scene's setting of row to value (in the row's range) and does what the row declares,
// even when the value is the one already set: a click on the shape already chosen builds it again.
void ChangeSetting(const TSettingRow& row, int32_t value, TSpeedDirection direction = TSpeedDirection::Scene);
// A Flag turned over; a Choice stepped to its next value, after its last the first.
void ToggleSetting(const TSettingRow& row);
// The direction of turning reversed, and the speed with it.
void ReverseDirection();

// As every program starts: all the settings into the scene at once, the speed forward, and the
// scene set up for them (before any window is made, so there is nothing to wake).
void StartScene(const TVisualSettings& settings);

// How the host builds the scene again for a new shape; SetupScene (scene/SceneSetup.h) unless a
// host (the web page, before it starts or with its own window) sets another. nullptr restores it.
void SetSceneRebuild(void (*rebuild)());
