#include <unordered_map>
#include <utility>
#include <vector>

#include "polytope/Polytope.h"

// Reports the first boundary face that f and g share, with its sign in each; a and b are left
// alone when there is none.
bool CommonRidge(const TFace& f, const TFace& g, int32_t& a, int32_t& b) {
  for (const TIncidence& x : f.boundary) {
    for (const TIncidence& y : g.boundary) {
      if (x.face != nullptr && x.face == y.face) {
        a = x.sign;
        b = y.sign;
        return true;
      }
    }
  }
  return false;
}

namespace {

// Signs the boundary of f so that neighbouring entries induce opposite orientations on the face
// they share, spreading outwards from the first entry. False when some entry stays out of reach.
bool SignBoundary(TFace& f) {
  if (f.boundary.empty()) return false;
  f.anchor = BoundaryFace(f, 0).anchor;
  // The entries on each face of the entries' boundaries, with the sign that face has there.
  std::unordered_map<const TFace*, std::vector<std::pair<uint32_t, int32_t>>> onRidge;
  for (uint32_t i = 0; i < f.boundary.size(); ++i) {
    f.boundary[i].sign = 0;
    for (const TIncidence& r : f.boundary[i].face->boundary) onRidge[r.face].push_back({i, r.sign});
  }
  f.boundary[0].sign = +1;
  std::vector<uint32_t> waiting{0};
  size_t signedCount = 1;
  for (size_t next = 0; next < waiting.size(); ++next) {
    const TIncidence& l = f.boundary[waiting[next]];
    for (const TIncidence& r : l.face->boundary) {
      for (const auto& [d, a] : onRidge[r.face]) {
        if (f.boundary[d].sign != 0) continue;
        f.boundary[d].sign = -(l.sign * a * r.sign);
        waiting.push_back(d);
        ++signedCount;
      }
    }
  }
  return signedCount == f.boundary.size();
}

}  // namespace

bool OrientLattice() {
  for (TFace& e : model.FL_[1]) {
    if (NumFacets(e) != 2) return false;
    e.anchor = BoundaryFace(e, 0).anchor;
    // An edge runs from its first vertex, which is also its anchor, to its second.
    e.boundary[0].sign = -1;
    e.boundary[1].sign = +1;
  }
  for (uint32_t k = 2; k <= model.dim; ++k) {
    NumFaces(model, k);  // checks k against the lists
    for (TFace& f : model.FL_[k]) {
      if (!SignBoundary(f)) return false;
    }
  }
  // Turn the facets so that each occurs with +1 and the volume they enclose is positive.
  const int32_t s = SignedVolume() > 0.0 ? +1 : -1;
  for (TFace& p : model.FL_[model.dim]) {
    for (TIncidence& facet : p.boundary) {
      // Negating a facet's boundary reverses the facet. With s = +1 the facets signed -1 are
      // reversed, and their new +1 leaves the volume as it was; with s = -1 the others are
      // reversed, and every term changes sign.
      if (facet.sign != s) {
        for (TIncidence& entry : facet.face->boundary) entry.sign = -entry.sign;
      }
      facet.sign = +1;
    }
  }
  return true;
}

// Splits the body into simplices, each spanned by the anchors along a chain from body to vertex,
// and adds their signed determinants. Needs the signs and anchors already set.
double SignedVolume() {
  const std::vector<TMatrix>& V = model.V;
  TMatrix m(4, 4);
  double total = 0.0;
  for (const TFace& p : model.FL_[4]) {
    const TMatrix& base = V[p.anchor];
    for (const TIncidence& bi : p.boundary) {
      const TFace& b = *bi.face;
      // A repeated anchor would make the simplex flat, with determinant zero, so such chains are
      // skipped at each level.
      if (b.anchor == p.anchor) continue;
      m.SetColumn(3, V[b.anchor] - base);
      for (const TIncidence& hi : b.boundary) {
        const TFace& h = *hi.face;
        if (h.anchor == b.anchor || h.anchor == p.anchor) continue;
        m.SetColumn(2, V[h.anchor] - base);
        for (const TIncidence& ai : h.boundary) {
          const TFace& a = *ai.face;
          if (a.anchor == h.anchor || a.anchor == b.anchor || a.anchor == p.anchor) continue;
          m.SetColumn(1, V[a.anchor] - base);
          for (const TIncidence& di : a.boundary) {
            const TFace& d = *di.face;
            if (d.anchor == a.anchor || d.anchor == h.anchor || d.anchor == b.anchor || d.anchor == p.anchor) continue;
            m.SetColumn(0, V[d.anchor] - base);
            total = total + Determinant(m) * (di.sign * ai.sign * hi.sign * bi.sign);
          }
        }
      }
    }
  }
  // The determinant of four edge vectors is 4! = 24 times the simplex's volume.
  return total / 24;
}
