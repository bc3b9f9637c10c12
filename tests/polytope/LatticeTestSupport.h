#pragma once
// Helpers shared by the lattice tests: readable views of the model's numbering and a log file
// redirected to a temporary path.
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "polytope/Polytope.h"

// (face number, sign) of every boundary entry of face i of dimension k.
std::vector<std::pair<uint32_t, int32_t>> Boundary(uint32_t k, uint32_t i);
// The vertex numbers of a face, in increasing order, found through the boundaries.
std::vector<uint32_t> VertexSet(uint32_t k, uint32_t i);
std::vector<double> Coordinates(const TMatrix& v);
// The model's signs, anchors and coordinates, for comparing whole builds.
std::string DescribeModel();

void BuildShape(int shape);  // 0 Hypercube, 1 Brick, 2 Simplex, as the scene setup does

// Services that send the debug log to a file of the test's own and ignore the rest.
class TLogFile : public TPlatformServices {
 public:
  explicit TLogFile(const std::string& name);
  ~TLogFile() override;
  void PostQuit(int) override {}
  void Beep(TBeep) override {}
  void SeedRandom(unsigned) override {}
  int Random15() override { return 0; }
  std::string DebugLogPath() override { return path; }
  std::string Read() const;
  void Write(const std::string& text) const;

  std::string path;

 private:
  TPlatformServices* previous;
};
