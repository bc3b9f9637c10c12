#pragma once
// Colour by depth in 4-space: each vertex's distance from the 4D eye as a position on a colour
// ramp, from far (dark blue-violet) to near (light yellow). The ramp rises steadily in lightness
// and runs from blue to yellow, the contrast that the common red-green colour-vision deficiencies
// keep, so that depth reads as light and dark even without hue.
#include <cstdint>

#include "scene/Surface.h"
#include "scene/WindowRecord.h"

constexpr int32_t depthRampSize = 256;
// Colour rampSize - 1 is the nearest.
extern const TColour* const depthRamp;

// Puts the depth position of every vertex of rotated4d into scene.depthPosition: 0 for the
// farthest a vertex of the shape can be from the 4D eye, depthRampSize - 1 for the nearest. The
// range is the shape's, not the frame's, so a vertex keeps its colour as long as its depth.
void FindDepthPositions();
// The style of edge e with its class's width scaled by scale, its colour following the depth of
// its points from tail to head.
TLineStyle DepthEdgeStyle(uint32_t e, int32_t scale);
// The colour of 2-face f by the mean depth of its corners, at the brightness of shade (in
// [-1, 1], as FacetColour takes it).
TColour DepthFaceColour(uint32_t f, double shade);
// The depth position of a point (x, y, z, w) of 4-space, as FindDepthPositions gives a vertex
// (after FindDepthPositions has seen the shape).
double DepthPositionAt(const double (&p)[4]);
// The ramp's colour at a depth position (0 to depthRampSize - 1) at the brightness of shade, as
// DepthFaceColour gives a face.
TColour DepthColourAt(double position, double shade);
