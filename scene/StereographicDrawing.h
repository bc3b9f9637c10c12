#pragma once
// The shape drawn in the stereographic view (scene/Stereographic.h): its edges as polylines
// along their arcs, its faces as the regions those arcs bound. Of the facing rules only the 4D
// one still holds: edges of front facets are drawn with the front pen, the rest with the back
// pen, and the opaque faces are those of front facets, painted back to front.
#include "scene/Surface.h"
#include "scene/WindowRecord.h"

void DrawStereographic(TSurface& surface, TSaverWindow& window);
