#pragma once
// Pictures for two eyes a small distance apart in 3D, as the "stereo" setting chooses: one
// anaglyph for red-cyan glasses (the brightness of the left eye's picture in the red channel, of
// the right eye's in green and blue), or two half-width pictures side by side, the left eye's on the left (for
// parallel viewing) or on the right (for crossed eyes).
#include <cstdint>

#include "scene/Surface.h"
#include "scene/WindowRecord.h"
#include "view/Camera.h"

enum TStereo : int32_t { stereoOff = 0, stereoRedCyan, stereoSideBySide, stereoCrossEyed };
inline constexpr int32_t stereoCount = 4;

// The eyes lie this share of the camera's distance from the point it looks at apart, both
// looking at that point.
inline constexpr double eyeSeparation = 0.06;

// The camera of one eye (side -1 the left, +1 the right) for the window's camera: its eye moved
// sideways by half the eyes' separation, and with two pictures side by side, its viewport the
// half of the client the eye's picture takes.
TCamera EyeCamera(const TSaverWindow& window, int side);

// Draws the frame's picture for each eye with drawPictures, after the vertices are projected
// for that eye, and then the window's camera's projection again. With the anaglyph the two
// pictures are made one through the surface's channels.
void DrawStereoPictures(TSurface& surface, TSaverWindow& window, void (*drawPictures)(TSurface&, TSaverWindow&));
