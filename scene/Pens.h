#pragma once
// The four pens of the wireframe, made once at program start and deleted at program end.
#include "scene/Surface.h"

extern TPenHandle penVisible;  // width 2, white: edges of visible silhouette faces
extern TPenHandle penBack;     // width 1, red: edges that lie only in back facets
extern TPenHandle penHidden;   // width 2, dark blue: edges of silhouette faces turned away
extern TPenHandle penFront;    // width 2, pale yellow-grey: other edges of front facets

void CreateScenePens(TPenFactory& factory);
// Deletes them in the order they were made and sets every handle back to null.
void DeleteScenePens(TPenFactory& factory);
