#include "scene/ShapeTour.h"

#include <algorithm>
#include <vector>

#include "platform/Platform.h"
#include "scene/FileShape.h"
#include "scene/Scene.h"
#include "scene/SceneSetup.h"
#include "scene/ShapeTable.h"

namespace {

struct TTour {
  int32_t shown = noTourEntry;
  bool timing = false;
  int64_t lastChange = 0;
  std::vector<int32_t> toCome;  // the rest of this round, the next at the back
};

TTour tour;
void (*tourRebuild)() = SetupScene;

// A new round of every entry, shuffled, whose first is not the one on show; the first round
// leaves that one out, as it has been shown.
void NewRound(int32_t onShow) {
  tour.toCome.clear();
  for (int32_t shape = 0; shape < shapeCount; ++shape) tour.toCome.push_back(shape);
  if (HasFileShape()) tour.toCome.push_back(fileShapeEntry);
  if (tour.shown == noTourEntry) tour.toCome.erase(std::find(tour.toCome.begin(), tour.toCome.end(), onShow));
  for (size_t i = tour.toCome.size(); i > 1; --i) {
    const size_t j = static_cast<size_t>(Platform().Random15()) % i;
    std::swap(tour.toCome[i - 1], tour.toCome[j]);
  }
  if (tour.toCome.size() > 1 && tour.toCome.back() == onShow) std::swap(tour.toCome.back(), tour.toCome.front());
}

}  // namespace

int32_t ShownShape() {
  if (tour.shown != noTourEntry && (tour.shown != fileShapeEntry || HasFileShape())) return tour.shown;
  return HasFileShape() ? fileShapeEntry : scene.shape;
}

bool StepShapeTour(int64_t nowMs) {
  if (scene.tourMinutes <= 0) return false;
  if (!tour.timing) {
    tour.timing = true;
    tour.lastChange = nowMs;
    return false;
  }
  if (nowMs - tour.lastChange < int64_t{scene.tourMinutes} * 60000) return false;
  const int32_t onShow = ShownShape();
  // The file shape may have gone since the round began (its hull failed).
  while (!tour.toCome.empty() && tour.toCome.back() == fileShapeEntry && !HasFileShape()) tour.toCome.pop_back();
  if (tour.toCome.empty()) NewRound(onShow);
  tour.shown = tour.toCome.back();
  tour.toCome.pop_back();
  tour.lastChange = nowMs;
  tourRebuild();
  return true;
}

void EndShapeTour() {
  tour = TTour{};
}

void SetTourRebuild(void (*rebuild)()) { tourRebuild = rebuild ? rebuild : SetupScene; }
