#pragma once
// The cross-section drawn in place of the shape: the solid where a hyperplane across the 4D view
// axis meets the turned shape, sweeping from its far end to its near end and back once a turn,
// with the shape's own edges faint around it where the scene asks. Its faces take the colour of
// the cells they cut.
#include "scene/Section.h"
#include "scene/Surface.h"
#include "scene/WindowRecord.h"

// The level of the hyperplane in this tick (w in rotated4d).
double SectionLevel();
void DrawSection(TSurface& surface, TSaverWindow& window);
// The section the last DrawSection drew.
const TSection& LastSection();
