/*
 * Sets up the polytope objects and gives bounds-checked access to their face lists. A polytope
 * owns its lists, while a view borrows its parent's and so must not outlive it. A null list
 * pointer, a missing face or an index out of range aborts the program.
 */
#include <cstdlib>

#include "polytope/Polytope.h"

TPolytope::TPolytope() {
  dim = 4;
  FL_ = faceLists;
}

TPolytopeView::TPolytopeView(uint32_t dim, const TPolytopeBase& parent) : parent(&parent) {
  this->dim = dim;
  FL_ = parent.FL_;
}

namespace {

const TFaceList& List(const TPolytopeBase& p, uint32_t k) {
  if (p.FL_ == nullptr || k > 4) std::abort();
  return p.FL_[k];
}

}  // namespace

uint32_t NumFaces(const TPolytopeBase& p, uint32_t k) { return static_cast<uint32_t>(List(p, k).size()); }

uint32_t NumFacets(const TFace& f) { return static_cast<uint32_t>(f.boundary.size()); }

TFace& BoundaryFace(const TFace& f, uint32_t i) {
  if (i >= f.boundary.size() || f.boundary[i].face == nullptr) std::abort();
  return *f.boundary[i].face;
}

uint32_t FaceIndex(const TPolytopeBase& p, uint32_t k, const TFace& f) {
  const TFaceList& list = List(p, k);
  // Compare addresses as integers: f may lie in another list entirely.
  const auto first = reinterpret_cast<uintptr_t>(list.data());
  const auto address = reinterpret_cast<uintptr_t>(&f);
  if (list.empty() || address < first) std::abort();
  const uintptr_t index = (address - first) / sizeof(TFace);
  // The division rounds down, so an address inside an element would pass for its index without
  // this comparison.
  if (index >= list.size() || &list[index] != &f) std::abort();
  return static_cast<uint32_t>(index);
}
