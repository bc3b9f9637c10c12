#pragma once
// What of the polytope is seen in this frame and how: front facets, the outline (silhouette)
// faces and which of them face the camera, a pen per edge, the drawing order of the ordinary
// edges, and the shade and colour of a visible face.
#include <cstdint>

#include "scene/Surface.h"

// Reads the lattice's links (the 2-faces of each facet, the edges of each 2-face) into the index
// tables that ClassifyFaces uses; to be called whenever the lattice is built or changed.
void IndexFaceLattice();
// Sets frontFacet, silhouetteFace, visibleFace, silhouetteEdge, visibleEdge and edgePen.
void ClassifyFaces();
// Whether the 2-face of boundary entry j of facet c faces the camera (edge-on counts).
bool IsFaceVisible(uint32_t c, uint32_t j);
// Cosine, in [-1, 1], between that face's outward normal and lightDir.
double FaceShade(uint32_t c, uint32_t j);
// Facet c's hue at the brightness given by a shade in [-1, 1].
TColour FacetColour(uint32_t c, double shade);
// The brightness of a shade in [-1, 1], from 32 to 255 (of 255), that every face colour takes.
inline double ShadeBrightness(double shade) { return (shade + 1.0) * 111.5 + 32.0; }
// Where the window images of edges a and b cross: 1 if b lies behind a there, 2 if not, 0 when
// they do not cross (or are parallel, or one of them is a single point).
int CompareEdgeDepth(uint32_t a, uint32_t b);
// The drawing order of the ordinary edges (EdgeOrder.h): for the small shapes one exchange pass
// over edgeOrder that moves an edge found behind another ahead of it, for large ones a sorted
// order made afresh.
void OrderEdges();
