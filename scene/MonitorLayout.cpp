#include "scene/MonitorLayout.h"

#include <algorithm>

namespace {

int64_t OverlapArea(const TIntRect& a, const TIntRect& b) {
  const int64_t w = static_cast<int64_t>(std::min(a.right, b.right)) - std::max(a.left, b.left);
  const int64_t h = static_cast<int64_t>(std::min(a.bottom, b.bottom)) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// The unclaimed window (index above 0) that suits a monitor best: the same rectangle first, then
// (unless exactOnly) the largest overlap; -1 when none does.
int32_t BestWindow(const std::vector<TIntRect>& current, const std::vector<bool>& claimed, const TIntRect& monitor,
                   bool exactOnly) {
  int32_t best = -1;
  int64_t bestOverlap = 0;
  for (size_t i = 1; i < current.size(); ++i) {
    if (claimed[i] || !HasArea(current[i])) continue;
    if (SameRect(current[i], monitor)) return static_cast<int32_t>(i);
    if (exactOnly) continue;
    const int64_t overlap = OverlapArea(current[i], monitor);
    if (overlap > bestOverlap) {
      best = static_cast<int32_t>(i);
      bestOverlap = overlap;
    }
  }
  return best;
}

// Fills the monitors still without a window by the rule of the given pass.
void AssignPass(const std::vector<TIntRect>& current, std::vector<bool>& claimed, TMonitorChange& change,
                bool exactOnly) {
  for (size_t m = 1; m < change.monitors.size(); ++m) {
    if (change.windowFor[m] >= 0) continue;
    const int32_t w = BestWindow(current, claimed, change.monitors[m], exactOnly);
    if (w < 0) continue;
    change.windowFor[m] = w;
    claimed[w] = true;
  }
}

}  // namespace

TMonitorChange PlanMonitorChange(const std::vector<TIntRect>& current, const std::vector<TIntRect>& next) {
  TMonitorChange change;
  for (const TIntRect& r : next)
    if (HasArea(r)) change.monitors.push_back(r);
  if (change.monitors.empty() || current.empty() || !HasArea(current[0])) {
    change.monitors.clear();
    return change;
  }
  change.followed = true;
  change.windowFor.assign(change.monitors.size(), -1);
  std::vector<bool> claimed(current.size(), false);
  change.windowFor[0] = 0;
  claimed[0] = true;
  AssignPass(current, claimed, change, true);
  AssignPass(current, claimed, change, false);
  // Monitors that overlap no window take any window left over, so windows are moved, not remade.
  for (size_t m = 1, w = 1; m < change.monitors.size(); ++m) {
    if (change.windowFor[m] >= 0) continue;
    while (w < current.size() && (claimed[w] || !HasArea(current[w]))) ++w;
    if (w == current.size()) break;
    change.windowFor[m] = static_cast<int32_t>(w);
    claimed[w] = true;
  }
  for (size_t w = 0; w < current.size(); ++w)
    if (!claimed[w] && HasArea(current[w])) change.retired.push_back(static_cast<int32_t>(w));
  return change;
}
