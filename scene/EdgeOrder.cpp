#include "scene/EdgeOrder.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "polytope/Polytope.h"
#include "scene/Pens.h"
#include "scene/Scene.h"
#include "scene/Visibility.h"

namespace {

void ReadEdgeImages(TEdgeOrderWork& work) {
  const uint32_t edgeCount = NumFaces(model, 1);
  work.images.resize(edgeCount);
  for (uint32_t e = 0; e < edgeCount; ++e) work.images[e] = EdgeImage(e);
}

// The boxes and depths of the ordinary edges, and which edges are ordinary and of which pen.
void MeasureEdgeImages(TEdgeOrderWork& work) {
  const size_t edgeCount = work.images.size();
  work.boxes.resize(edgeCount);
  work.depths.resize(edgeCount);
  work.front.resize(edgeCount);
  work.ordinary.resize(edgeCount);
  for (size_t e = 0; e < edgeCount; ++e) {
    const TPen pen = scene.edgePen[e];
    work.front[e] = pen == penFront;
    work.ordinary[e] = pen == penFront || pen == penBack;
    if (!work.ordinary[e]) continue;
    const TEdgeImage& m = work.images[e];
    work.boxes[e] = {std::min(m.x0, m.x0 + m.dx), std::max(m.x0, m.x0 + m.dx), std::min(m.y0, m.y0 + m.dy),
                     std::max(m.y0, m.y0 + m.dy)};
    work.depths[e] = m.z0 + m.z1;
  }
}

// The ordinary edges by the depth of their middles, farther (smaller camera-space z) first, ties
// by edge number: the last tick's order with the edges that left taken out and the new ones put
// at the end, sorted by insertion, which costs little when the shape turned by a small step. An
// order that moved much is sorted whole instead; the result is the same either way.
void SortByDepth(TEdgeOrderWork& work) {
  const uint32_t edgeCount = static_cast<uint32_t>(work.images.size());
  std::vector<uint32_t>& sorted = work.sorted;
  std::vector<uint32_t>& rank = work.rank;
  // rank marks the edges kept from the last order until the ranks are made below.
  rank.assign(edgeCount, 0);
  size_t kept = 0;
  for (uint32_t e : sorted) {
    if (e < edgeCount && work.ordinary[e] && rank[e] == 0) {
      rank[e] = 1;
      sorted[kept++] = e;
    }
  }
  sorted.resize(kept);
  for (uint32_t e = 0; e < edgeCount; ++e) {
    if (work.ordinary[e] && rank[e] == 0) sorted.push_back(e);
  }
  const double* depth = work.depths.data();
  auto before = [depth](uint32_t a, uint32_t b) { return depth[a] < depth[b] || (depth[a] == depth[b] && a < b); };
  size_t budget = 8 * sorted.size() + 64;  // moves before the insertion gives way to a full sort
  for (size_t i = 1; i < sorted.size(); ++i) {
    const uint32_t e = sorted[i];
    size_t j = i;
    for (; j > 0 && before(e, sorted[j - 1]) && budget > 0; --j, --budget) sorted[j] = sorted[j - 1];
    sorted[j] = e;
    if (budget == 0) {
      std::sort(sorted.begin(), sorted.end(), before);
      break;
    }
  }
  for (uint32_t i = 0; i < sorted.size(); ++i) rank[sorted[i]] = i;
}

// Every crossing of a front-pen and a back-pen edge's images as "behind before in front", by the
// edges' depths where they cross.
void FindCrossings(TEdgeOrderWork& work) {
  work.crossings.clear();
  if (work.sorted.empty()) return;
  work.grid.Fill(work.sorted, work.front, work.boxes);
  work.seen.assign(work.images.size(), 0);
  const TEdgeBox* boxes = work.boxes.data();
  const TEdgeImage* images = work.images.data();
  work.grid.ForEachPairSharingASquare(work.seen, [&](uint32_t f, uint32_t b) {
    // Boxes apart: no crossing, and no division to find that out.
    if (BoxesApart(boxes[f], boxes[b])) return;
    const TEdgeImage& F = images[f];
    const TEdgeImage& B = images[b];
    double s = 0.0, t = 0.0;
    if (!EdgeImagesCross(F, B, s, t)) return;
    const double zF = (1.0 - s) * F.z0 + s * F.z1;
    const double zB = (1.0 - t) * B.z0 + t * B.z1;
    if (zB < zF) {
      work.crossings.push_back(uint64_t{b} << 32 | f);
    } else if (zF < zB) {
      work.crossings.push_back(uint64_t{f} << 32 | b);
    }
  });
}

// The crossings by the edge behind, and each edge's count of crossings it waits for.
void LinkCrossings(TEdgeOrderWork& work) {
  const size_t edgeCount = work.images.size();
  work.afterStart.assign(edgeCount + 1, 0);
  work.waitingFor.assign(edgeCount, 0);
  for (uint64_t c : work.crossings) {
    ++work.afterStart[(c >> 32) + 1];
    ++work.waitingFor[c & 0xFFFFFFFFu];
  }
  for (size_t e = 1; e <= edgeCount; ++e) work.afterStart[e] += work.afterStart[e - 1];
  work.after.resize(work.crossings.size());
  // nextFree borrows ready's memory: the places still free in each edge's list.
  std::vector<uint32_t>& nextFree = work.ready;
  nextFree.assign(work.afterStart.begin(), work.afterStart.end() - 1);
  for (uint64_t c : work.crossings) work.after[nextFree[c >> 32]++] = static_cast<uint32_t>(c);
  nextFree.clear();
}

}  // namespace

int CompareEdgeDepth(uint32_t a, uint32_t b) { return CompareEdgeImages(EdgeImage(a), EdgeImage(b)); }

void OrderEdges() {
  if (NumFaces(model, 1) <= pairwiseEdgeLimit) {
    OrderEdgesPairwise();
  } else if (!scene.opaque) {
    // Made afresh from each tick's picture, and read only by the wireframe.
    OrderEdgesByDepth();
  }
}

// Every pair of edges is compared on every tick: each edge's image is read once for all of them.
void OrderEdgesPairwise() {
  TEdgeOrderWork& work = scene.edgeOrderWork;
  ReadEdgeImages(work);
  std::vector<uint32_t>& order = scene.edgeOrder;
  const size_t E = order.size();
  for (size_t i = 0; i < E; ++i) {
    for (size_t j = i + 1; j < E; ++j) {
      if (CompareEdgeImages(work.images[order[i]], work.images[order[j]]) == 1) std::swap(order[i], order[j]);
    }
  }
}

void OrderEdgesByDepth() {
  TEdgeOrderWork& work = scene.edgeOrderWork;
  ReadEdgeImages(work);
  MeasureEdgeImages(work);
  SortByDepth(work);
  FindCrossings(work);
  LinkCrossings(work);

  const uint32_t E = NumFaces(model, 1);
  std::vector<uint32_t>& order = scene.edgeOrder;
  order.clear();
  for (uint32_t e = 0; e < E; ++e) {
    if (!work.ordinary[e]) order.push_back(e);  // drawn in sweeps of their own: their place here does not matter
  }
  // Behind before in front, and otherwise the depth order; a cycle is broken at its farthest edge.
  const std::vector<uint32_t>& sorted = work.sorted;
  std::vector<uint32_t>& ready = work.ready;
  std::vector<uint32_t>& waitingFor = work.waitingFor;
  const std::greater<uint32_t> farther;  // the heap's top is the smallest rank
  ready.clear();
  for (uint32_t r = 0; r < sorted.size(); ++r) {
    if (waitingFor[sorted[r]] == 0) ready.push_back(r);  // in rank order: a heap already
  }
  work.placed.assign(sorted.size(), 0);
  uint32_t farthestLeft = 0;
  for (size_t done = 0; done < sorted.size(); ++done) {
    if (ready.empty()) {
      while (work.placed[farthestLeft]) ++farthestLeft;
      waitingFor[sorted[farthestLeft]] = 0;
      ready.push_back(farthestLeft);
    }
    std::pop_heap(ready.begin(), ready.end(), farther);
    const uint32_t r = ready.back();
    ready.pop_back();
    work.placed[r] = 1;
    const uint32_t e = sorted[r];
    order.push_back(e);
    for (uint32_t k = work.afterStart[e]; k < work.afterStart[e + 1]; ++k) {
      const uint32_t n = work.after[k];
      if (waitingFor[n] != 0 && --waitingFor[n] == 0) {
        ready.push_back(work.rank[n]);
        std::push_heap(ready.begin(), ready.end(), farther);
      }
    }
  }
}
