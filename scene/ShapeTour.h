#pragma once
// The tour: with tourMinutes above 0 the shape on show changes every tourMinutes minutes, through
// every row of the shape table and the user's file shape (scene/FileShape.h) when there is one,
// in a shuffled order, each once before any comes again. The settings do not change: the tour
// picks what SetupScene builds until EndShapeTour.
#include <cstdint>

// The tour's entry for the file shape, beside the table's rows 0 to shapeCount - 1.
inline constexpr int32_t fileShapeEntry = -2;
// No entry: the settings' own shape is on show.
inline constexpr int32_t noTourEntry = -1;

// What SetupScene builds: the tour's pick while there is one, else fileShapeEntry when there is a
// file shape, else scene.shape.
int32_t ShownShape();

// One step of the tour at nowMs, milliseconds of any steady clock the host keeps (the same clock
// at every call); does nothing while scene.tourMinutes is 0. The first step after a start or an
// EndShapeTour starts the period; a step at or past its end shows the next shape (SetupScene)
// and returns true.
bool StepShapeTour(int64_t nowMs);

// Back to the settings' shape at the next SetupScene, and the period starts again: for a change
// of the shape, the file or the tour's own setting.
void EndShapeTour();

// How the tour builds the scene for its pick: SetupScene, unless a test sets another (one that
// counts); nullptr restores it.
void SetTourRebuild(void (*rebuild)());
