#pragma once
// The drawing order of the ordinary edges (scene.edgeOrder), back to front, made by OrderEdges
// (Visibility.h) in one of two ways.
#include <cstdint>

// Up to this many edges every pair is compared on every tick.
constexpr uint32_t pairwiseEdgeLimit = 32;

// One exchange pass over every pair, starting from the order the last tick left.
void OrderEdgesPairwise();
// Made afresh each tick, for any number of edges: the ordinary edges sorted by the depth of their
// middles, then reordered where the images of a front-pen and a back-pen edge cross so that the
// one behind comes first (the only crossings whose pixels depend on the order: two edges of one
// pen paint the same pixels in either order). Crossings are looked for only between edges that
// share a square of a grid over the window, each edge in the squares its image passes through. Unlike the pairwise pass it sorts fully: at every such
// crossing the nearer edge is drawn later, unless the crossings form a cycle.
void OrderEdgesByDepth();
