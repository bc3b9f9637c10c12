#pragma once
// How the full-screen windows follow a change of the monitor list: which window moves to which
// new monitor, which windows go and which monitors need a new window. Pure data, no platform.
#include <cstdint>
#include <vector>

#include "scene/Surface.h"

struct TMonitorChange {
  // False when the change cannot be followed (no new monitor with an area, or no first window):
  // every window stays as it is. The run never ends because of a display change.
  bool followed = false;
  // The new monitor list (screen pixels; monitors without an area dropped), the primary first.
  std::vector<TIntRect> monitors;
  // For each entry of monitors: the index of the current window that moves there, or -1 where
  // a new window is to be made.
  std::vector<int32_t> windowFor;
  // Current windows that have no monitor any more, in index order.
  std::vector<int32_t> retired;
};

// current[i] is the rectangle of the window with monitor index i; an empty rectangle stands for
// an index that has no window. The window with index 0 owns closing and the other windows, so it
// always takes the first new monitor. The others keep a monitor with the same rectangle, else
// take the one they overlap most, else any that is left, in index order.
TMonitorChange PlanMonitorChange(const std::vector<TIntRect>& current, const std::vector<TIntRect>& next);

inline bool HasArea(const TIntRect& r) { return r.right > r.left && r.bottom > r.top; }
inline bool SameRect(const TIntRect& a, const TIntRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
