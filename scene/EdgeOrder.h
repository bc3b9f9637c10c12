#pragma once
// The drawing order of the ordinary edges (scene.edgeOrder), back to front, made by OrderEdges
// (Visibility.h) in one of two ways.
#include <cstdint>
#include <vector>

#include "scene/EdgeImage.h"
#include "scene/EdgeOrderGrid.h"

// Up to this many edges every pair is compared on every tick.
constexpr uint32_t pairwiseEdgeLimit = 32;

// One exchange pass over every pair, starting from the order the last tick left.
void OrderEdgesPairwise();
// Made afresh each tick, for any number of edges: the ordinary edges sorted by the depth of their
// middles, then reordered where the images of a front-pen and a back-pen edge cross so that the
// one behind comes first (the only crossings whose pixels depend on the order: two edges of one
// pen paint the same pixels in either order). Crossings are looked for only between edges that
// share a square of a grid over the window (EdgeOrderGrid.h). Unlike the pairwise pass it sorts
// fully: at every such crossing the nearer edge is drawn later, unless the crossings form a cycle.
void OrderEdgesByDepth();

// The working memory of both ways, owned by the scene (scene.edgeOrderWork) and kept from tick
// to tick, so that a tick allocates nothing once the shape has been drawn, and sorts again only
// what moved since the last one.
struct TEdgeOrderWork {
  std::vector<TEdgeImage> images;  // by edge, this tick's
  std::vector<TEdgeBox> boxes;     // by edge
  std::vector<double> depths;      // by edge: its ends' depths added up (twice the middle's)
  std::vector<uint8_t> front;      // by edge: a front-pen (not a back-pen) ordinary edge
  std::vector<uint8_t> ordinary;   // by edge: front-pen or back-pen
  // The ordinary edges, farthest first; at the start of a tick, the last tick's.
  std::vector<uint32_t> sorted;
  std::vector<uint32_t> rank;  // by edge: its place in sorted
  TEdgeGrid grid;
  std::vector<uint32_t> seen;  // by edge, for the grid's pairs
  // The crossings as "from before to": gathered as pairs, then by edge, the edges to be drawn
  // after edge e at after[afterStart[e]] to after[afterStart[e + 1] - 1].
  std::vector<uint64_t> crossings;
  std::vector<uint32_t> afterStart, after;
  std::vector<uint32_t> waitingFor;  // by edge: crossings in front of which it still waits
  std::vector<uint32_t> ready;       // ranks, a heap with the smallest on top
  std::vector<uint8_t> placed;       // by rank
};
