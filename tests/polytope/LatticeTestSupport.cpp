/*
 * Turns the global model's face pointers into numbers and text that tests can compare, builds the
 * test shapes, and redirects the debug log to a temporary file. Boundary translates one face's
 * entries, and VertexSet and DescribeModel are built on it, so their results describe whichever
 * shape was built last.
 */
#include "LatticeTestSupport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include <gtest/gtest.h>


// For k = 0 the result is empty: vertices have no boundary entries, so k - 1 is never evaluated.
std::vector<std::pair<uint32_t, int32_t>> Boundary(uint32_t k, uint32_t i) {
  std::vector<std::pair<uint32_t, int32_t>> entries;
  const TFace& f = model.FL_[k].at(i);
  for (uint32_t e = 0; e < NumFacets(f); ++e) {
    entries.emplace_back(FaceIndex(model, k - 1, BoundaryFace(f, e)), f.boundary[e].sign);
  }
  return entries;
}

std::vector<uint32_t> VertexSet(uint32_t k, uint32_t i) {
  if (k == 0) return {i};
  // Neighbouring facets share vertices, so the set drops repeats: a square's four edges name eight
  // ends but four vertices.
  std::set<uint32_t> vertices;
  for (const auto& entry : Boundary(k, i)) {
    for (uint32_t v : VertexSet(k - 1, entry.first)) vertices.insert(v);
  }
  return {vertices.begin(), vertices.end()};
}

std::vector<double> Coordinates(const TMatrix& v) { return std::vector<double>(v.Data(), v.Data() + v.Size()); }

std::string DescribeModel() {
  const TPolytope& p = model;
  std::ostringstream out;
  // 17 significant digits tell any two different doubles apart, so equal texts mean equal
  // coordinates.
  out.precision(17);
  out << "dim " << p.dim << "\n";
  for (const TMatrix& v : p.V) {
    for (double x : Coordinates(v)) out << x << " ";
    out << "\n";
  }
  for (uint32_t k = 0; k <= 4; ++k) {
    for (uint32_t i = 0; i < NumFaces(p, k); ++i) {
      out << k << "." << i << " @" << p.FL_[k][i].anchor << ":";
      if (k > 0) {
        for (const auto& entry : Boundary(k, i)) out << " " << entry.first << (entry.second > 0 ? "+" : "-");
      }
      out << "\n";
    }
  }
  return out.str();
}

void BuildShape(int shape) {
  if (shape == 2) {
    BuildSimplex(2.0);
  } else {
    BuildHypercube(1.0, shape == 1);
  }
}

TLogFile::TLogFile(const std::string& name) {
#ifdef _WIN32
  path = "c:\\temp\\vornix-" + name + ".txt";
#else
  path = ::testing::TempDir() + "vornix-" + name + ".txt";
#endif
  std::remove(path.c_str());
  previous = SetPlatform(this);
}

TLogFile::~TLogFile() {
  // The default services are put back by passing null rather than their address.
  SetPlatform(previous == &DefaultPlatform() ? nullptr : previous);
  std::remove(path.c_str());
}

std::string TLogFile::Read() const {
  std::ifstream file(path);  // text mode: the line ends read back as "\n" on every platform
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void TLogFile::Write(const std::string& text) const { std::ofstream(path) << text; }
