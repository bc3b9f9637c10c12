#include "scene/EdgeOrder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include "polytope/Polytope.h"
#include "scene/EdgeImage.h"
#include "scene/Pens.h"
#include "scene/Scene.h"
#include "scene/Visibility.h"

namespace {

std::vector<TEdgeImage> edgeImages;  // by edge index, made again by each OrderEdges

void ReadEdgeImages() {
  const uint32_t edgeCount = NumFaces(model, 1);
  edgeImages.resize(edgeCount);
  for (uint32_t e = 0; e < edgeCount; ++e) edgeImages[e] = EdgeImage(e);
}

// Squares of the window that the ordinary edges' images are sorted into, each edge into every
// square its bounding box touches.
struct TEdgeGrid {
  double left = 0, top = 0, cell = 32;
  int32_t columns = 1, rows = 1;
  std::vector<uint32_t> start;  // edges of square q: members[start[q]] to members[start[q + 1] - 1]
  std::vector<uint32_t> members;

  void Span(const TEdgeImage& m, int32_t& c0, int32_t& c1, int32_t& r0, int32_t& r1) const {
    const auto column = [&](double x) { return std::clamp(int32_t((x - left) / cell), 0, columns - 1); };
    const auto row = [&](double y) { return std::clamp(int32_t((y - top) / cell), 0, rows - 1); };
    c0 = column(std::min(m.x0, m.x0 + m.dx));
    c1 = column(std::max(m.x0, m.x0 + m.dx));
    r0 = row(std::min(m.y0, m.y0 + m.dy));
    r1 = row(std::max(m.y0, m.y0 + m.dy));
  }

  int32_t SquareOf(double x, double y) const {
    return std::clamp(int32_t((y - top) / cell), 0, rows - 1) * columns +
           std::clamp(int32_t((x - left) / cell), 0, columns - 1);
  }

  void Fill(const std::vector<uint32_t>& edges) {
    double right = -1e300, bottom = -1e300;
    left = top = 1e300;
    for (uint32_t e : edges) {
      const TEdgeImage& m = edgeImages[e];
      left = std::min({left, m.x0, m.x0 + m.dx});
      right = std::max({right, m.x0, m.x0 + m.dx});
      top = std::min({top, m.y0, m.y0 + m.dy});
      bottom = std::max({bottom, m.y0, m.y0 + m.dy});
    }
    // 32 pixels a side, coarser for images far larger than a window.
    cell = std::max({32.0, (right - left) / 64, (bottom - top) / 64});
    columns = int32_t((right - left) / cell) + 1;
    rows = int32_t((bottom - top) / cell) + 1;
    start.assign(size_t(columns) * rows + 1, 0);
    int32_t c0, c1, r0, r1;
    for (uint32_t e : edges) {
      Span(edgeImages[e], c0, c1, r0, r1);
      for (int32_t r = r0; r <= r1; ++r) {
        for (int32_t c = c0; c <= c1; ++c) ++start[r * columns + c + 1];
      }
    }
    for (size_t q = 1; q < start.size(); ++q) start[q] += start[q - 1];
    members.resize(start.back());
    std::vector<uint32_t> next(start.begin(), start.end() - 1);
    for (uint32_t e : edges) {
      Span(edgeImages[e], c0, c1, r0, r1);
      for (int32_t r = r0; r <= r1; ++r) {
        for (int32_t c = c0; c <= c1; ++c) members[next[r * columns + c]++] = e;
      }
    }
  }
};

TEdgeGrid grid;
std::vector<uint32_t> ordinary, rank;
std::vector<std::vector<uint32_t>> after;  // by edge: the edges to be drawn after it
std::vector<uint32_t> waitingFor;

// Adds "behind before in front" for a front-pen edge f and a back-pen edge b whose images cross
// inside square q (so a crossing seen from several squares counts once).
void NoteCrossing(uint32_t f, uint32_t b, int32_t q) {
  const TEdgeImage& F = edgeImages[f];
  const TEdgeImage& B = edgeImages[b];
  double s = 0.0, t = 0.0;
  if (!EdgeImagesCross(F, B, s, t)) return;
  if (grid.SquareOf(F.x0 + s * F.dx, F.y0 + s * F.dy) != q) return;
  const double zF = (1.0 - s) * F.z0 + s * F.z1;
  const double zB = (1.0 - t) * B.z0 + t * B.z1;
  if (zB < zF) {
    after[b].push_back(f);
    ++waitingFor[f];
  } else if (zF < zB) {
    after[f].push_back(b);
    ++waitingFor[b];
  }
}

}  // namespace

int CompareEdgeDepth(uint32_t a, uint32_t b) { return CompareEdgeImages(EdgeImage(a), EdgeImage(b)); }

void OrderEdges() {
  if (NumFaces(model, 1) <= pairwiseEdgeLimit) {
    OrderEdgesPairwise();
  } else {
    OrderEdgesByDepth();
  }
}

// Every pair of edges is compared on every tick: each edge's image is read once for all of them.
void OrderEdgesPairwise() {
  ReadEdgeImages();
  std::vector<uint32_t>& order = scene.edgeOrder;
  const size_t E = order.size();
  for (size_t i = 0; i < E; ++i) {
    for (size_t j = i + 1; j < E; ++j) {
      if (CompareEdgeImages(edgeImages[order[i]], edgeImages[order[j]]) == 1) std::swap(order[i], order[j]);
    }
  }
}

void OrderEdgesByDepth() {
  ReadEdgeImages();
  const uint32_t E = NumFaces(model, 1);
  std::vector<uint32_t>& order = scene.edgeOrder;
  order.clear();
  ordinary.clear();
  for (uint32_t e = 0; e < E; ++e) {
    const TPenHandle pen = scene.edgePen[e];
    if (pen == penFront || pen == penBack) {
      ordinary.push_back(e);
    } else {
      order.push_back(e);  // drawn in sweeps of their own: their place here does not matter
    }
  }
  // Farther middles (smaller camera-space z) first.
  std::sort(ordinary.begin(), ordinary.end(), [](uint32_t a, uint32_t b) {
    const double za = edgeImages[a].z0 + edgeImages[a].z1, zb = edgeImages[b].z0 + edgeImages[b].z1;
    return za < zb || (za == zb && a < b);
  });
  rank.assign(E, 0);
  for (uint32_t i = 0; i < ordinary.size(); ++i) rank[ordinary[i]] = i;
  after.resize(E);
  for (auto& list : after) list.clear();
  waitingFor.assign(E, 0);

  if (!ordinary.empty()) grid.Fill(ordinary);
  for (int32_t q = 0; !ordinary.empty() && q < grid.columns * grid.rows; ++q) {
    for (uint32_t i = grid.start[q]; i < grid.start[q + 1]; ++i) {
      const uint32_t f = grid.members[i];
      if (scene.edgePen[f] != penFront) continue;
      for (uint32_t j = grid.start[q]; j < grid.start[q + 1]; ++j) {
        const uint32_t b = grid.members[j];
        if (scene.edgePen[b] == penBack) NoteCrossing(f, b, q);
      }
    }
  }

  // Behind before in front, and otherwise the depth order; a cycle is broken at its farthest edge.
  std::priority_queue<uint32_t, std::vector<uint32_t>, std::greater<uint32_t>> ready;
  for (uint32_t e : ordinary) {
    if (waitingFor[e] == 0) ready.push(rank[e]);
  }
  std::vector<bool> placed(ordinary.size(), false);
  uint32_t farthestLeft = 0;
  for (size_t done = 0; done < ordinary.size(); ++done) {
    if (ready.empty()) {
      while (placed[farthestLeft]) ++farthestLeft;
      waitingFor[ordinary[farthestLeft]] = 0;
      ready.push(farthestLeft);
    }
    const uint32_t r = ready.top();
    ready.pop();
    placed[r] = true;
    const uint32_t e = ordinary[r];
    order.push_back(e);
    for (uint32_t n : after[e]) {
      if (waitingFor[n] != 0 && --waitingFor[n] == 0) ready.push(rank[n]);
    }
  }
}
