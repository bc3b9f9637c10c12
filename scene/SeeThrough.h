#pragma once
// Faces seen through: every 2-face of the shape, partly transparent, from the farthest from the
// camera to the nearest, so that the cells inside the image show through the outer ones.
#include <cstdint>

#include "scene/Surface.h"
#include "scene/WindowRecord.h"

// The opacity of every face (of 256) for a shape of that many 2-faces: the more faces lie over
// one another, the more each lets through, so that the farthest still shows through the rest.
int32_t SeeThroughOpacity(uint32_t faces);
void DrawSeeThroughFaces(TSurface& surface, TSaverWindow& window);
