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

// An image's bounding box, and its ends' depths added up (twice the middle's), by edge index.
struct TEdgeBox {
  double left, right, top, bottom;
  double depth;
};
std::vector<TEdgeBox> edgeBoxes;

void ReadEdgeImages() {
  const uint32_t edgeCount = NumFaces(model, 1);
  edgeImages.resize(edgeCount);
  for (uint32_t e = 0; e < edgeCount; ++e) edgeImages[e] = EdgeImage(e);
}

void MeasureEdgeImages() {
  edgeBoxes.resize(edgeImages.size());
  for (size_t e = 0; e < edgeImages.size(); ++e) {
    const TEdgeImage& m = edgeImages[e];
    edgeBoxes[e] = {std::min(m.x0, m.x0 + m.dx), std::max(m.x0, m.x0 + m.dx), std::min(m.y0, m.y0 + m.dy),
                    std::max(m.y0, m.y0 + m.dy), m.z0 + m.z1};
  }
}

// Squares of the window that the ordinary edges' images are sorted into, each edge into every
// square its image passes through, the front-pen and the back-pen edges apart.
struct TEdgeGrid {
  double left = 0, top = 0, cell = 32;
  int32_t columns = 1, rows = 1;
  // Of square q, edges list[start[q]] to list[start[q + 1] - 1], for each pen.
  std::vector<uint32_t> start[2], members[2];
  // Reused from tick to tick by Fill: each edge's squares, closed by endOfEdge, and each square's next free place.
  static constexpr uint32_t endOfEdge = ~0u;
  std::vector<uint32_t> visits, next[2];

  int32_t Column(double x) const { return std::clamp(int32_t((x - left) / cell), 0, columns - 1); }
  int32_t Row(double y) const { return std::clamp(int32_t((y - top) / cell), 0, rows - 1); }
  int32_t SquareOf(double x, double y) const { return Row(y) * columns + Column(x); }

  // Calls visit(square) for the squares the image passes through, from its first end's to its
  // second's, stepping across one square border at a time.
  template <typename TVisit>
  void Walk(const TEdgeImage& m, TVisit visit) const {
    int32_t c = Column(m.x0), r = Row(m.y0);
    const int32_t cEnd = Column(m.x0 + m.dx), rEnd = Row(m.y0 + m.dy);
    const int32_t stepC = m.dx > 0 ? 1 : -1, stepR = m.dy > 0 ? 1 : -1;
    // Fractions of the image at which it crosses the next column and row border.
    const double perC = m.dx != 0 ? cell / std::fabs(m.dx) : 1e300;
    const double perR = m.dy != 0 ? cell / std::fabs(m.dy) : 1e300;
    const double inC = (m.x0 - left) / cell - c, inR = (m.y0 - top) / cell - r;
    double nextC = m.dx != 0 ? (m.dx > 0 ? 1 - inC : inC) * perC : 1e300;
    double nextR = m.dy != 0 ? (m.dy > 0 ? 1 - inR : inR) * perR : 1e300;
    visit(r * columns + c);
    for (int guard = columns + rows; (c != cEnd || r != rEnd) && guard > 0; --guard) {
      if (nextC < nextR) {
        c += stepC;
        nextC += perC;
      } else {
        r += stepR;
        nextR += perR;
      }
      c = std::clamp(c, 0, columns - 1);
      r = std::clamp(r, 0, rows - 1);
      visit(r * columns + c);
    }
  }

  void Fill(const std::vector<uint32_t>& edges) {
    double right = -1e300, bottom = -1e300;
    left = top = 1e300;
    for (uint32_t e : edges) {
      const TEdgeBox& box = edgeBoxes[e];
      left = std::min(left, box.left);
      right = std::max(right, box.right);
      top = std::min(top, box.top);
      bottom = std::max(bottom, box.bottom);
    }
    // 32 pixels a side, coarser for images far larger than a window.
    cell = std::max({32.0, (right - left) / 64, (bottom - top) / 64});
    columns = int32_t((right - left) / cell) + 1;
    rows = int32_t((bottom - top) / cell) + 1;
    for (int pen = 0; pen < 2; ++pen) start[pen].assign(size_t(columns) * rows + 1, 0);
    // Each image walked once: its squares kept in visits, edge by edge, for the count and the fill.
    visits.clear();
    for (uint32_t e : edges) {
      std::vector<uint32_t>& count = start[PenOf(e)];
      Walk(edgeImages[e], [&](int32_t q) {
        ++count[q + 1];
        visits.push_back(uint32_t(q));
      });
      visits.push_back(endOfEdge);
    }
    for (int pen = 0; pen < 2; ++pen) {
      std::vector<uint32_t>& first = start[pen];
      for (size_t q = 1; q < first.size(); ++q) first[q] += first[q - 1];
      members[pen].resize(first.back());
    }
    for (int pen = 0; pen < 2; ++pen) next[pen].assign(start[pen].begin(), start[pen].end() - 1);
    const uint32_t* visit = visits.data();
    for (uint32_t e : edges) {
      const int pen = PenOf(e);
      uint32_t* const slot = next[pen].data();
      uint32_t* const list = members[pen].data();
      for (; *visit != endOfEdge; ++visit) list[slot[*visit]++] = e;
      ++visit;
    }
  }

  static int PenOf(uint32_t e) { return scene.edgePen[e] == penFront ? 0 : 1; }
};

TEdgeGrid grid;
std::vector<uint32_t> ordinary, rank;
std::vector<std::vector<uint32_t>> after;  // by edge: the edges to be drawn after it
std::vector<uint32_t> waitingFor;

// Adds "behind before in front" for a front-pen edge f and a back-pen edge b whose images cross
// inside square q (so a crossing seen from several squares counts once).
void NoteCrossing(uint32_t f, uint32_t b, int32_t q) {
  // Boxes apart: no crossing, and no division to find that out.
  const TEdgeBox &boxF = edgeBoxes[f], &boxB = edgeBoxes[b];
  if (boxF.right < boxB.left || boxB.right < boxF.left || boxF.bottom < boxB.top || boxB.bottom < boxF.top) return;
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
  } else if (!scene.opaque) {
    // Made afresh from each tick's picture, and read only by the wireframe.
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
  MeasureEdgeImages();
  const uint32_t E = NumFaces(model, 1);
  std::vector<uint32_t>& order = scene.edgeOrder;
  order.clear();
  ordinary.clear();
  for (uint32_t e = 0; e < E; ++e) {
    const TPen pen = scene.edgePen[e];
    if (pen == penFront || pen == penBack) {
      ordinary.push_back(e);
    } else {
      order.push_back(e);  // drawn in sweeps of their own: their place here does not matter
    }
  }
  // Farther middles (smaller camera-space z) first.
  std::sort(ordinary.begin(), ordinary.end(), [](uint32_t a, uint32_t b) {
    const double za = edgeBoxes[a].depth, zb = edgeBoxes[b].depth;
    return za < zb || (za == zb && a < b);
  });
  rank.assign(E, 0);
  for (uint32_t i = 0; i < ordinary.size(); ++i) rank[ordinary[i]] = i;
  after.resize(E);
  for (auto& list : after) list.clear();
  waitingFor.assign(E, 0);

  if (!ordinary.empty()) grid.Fill(ordinary);
  for (int32_t q = 0; !ordinary.empty() && q < grid.columns * grid.rows; ++q) {
    const uint32_t *front = grid.members[0].data(), *back = grid.members[1].data();
    const uint32_t backFrom = grid.start[1][q], backTo = grid.start[1][q + 1];
    if (backFrom == backTo) continue;
    for (uint32_t i = grid.start[0][q]; i < grid.start[0][q + 1]; ++i) {
      for (uint32_t j = backFrom; j < backTo; ++j) NoteCrossing(front[i], back[j], q);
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
