#include "shell/DisplayChange.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "scene/MonitorLayout.h"
#include "scene/WindowRecord.h"
#include "shell/Dismissal.h"
#include "shell/MonitorList.h"
#include "shell/ScrClass.h"
#include "shell/Win32WindowRecord.h"
#include "win/Trace.h"

namespace {

TIntRect ToIntRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
RECT ToRect(const TIntRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// The live full-screen windows by monitor index; null where an index has no window.
std::vector<HWND> WindowsByIndex() {
  std::vector<HWND> windows(monitorRects.size(), nullptr);
  for (const auto& entry : windowList) {
    const auto* object = static_cast<const TWinSaverWindow*>(entry.get());
    if (!object || object->monitorIndex < 0) continue;
    const auto index = static_cast<size_t>(object->monitorIndex);
    if (index < windows.size()) windows[index] = object->hwnd;
  }
  return windows;
}

bool SameList(const std::vector<RECT>& a, const std::vector<RECT>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!SameRect(ToIntRect(a[i]), ToIntRect(b[i]))) return false;
  return true;
}

void TraceChange(size_t monitors) {
  char line[64];
  std::snprintf(line, sizeof line, "WM_DISPLAYCHANGE: following %u monitors", static_cast<unsigned>(monitors));
  TraceLine(line);
}

}  // namespace

void MoveToMonitor(HWND window, const RECT& r) {
  TWinSaverWindow* object = SaverWindowObject(window);
  const int32_t width = object ? object->width : 0, height = object ? object->height : 0;
  SetWindowPos(window, HWND_TOPMOST, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOACTIVATE);
  // A new size has had WM_SIZE make the back buffer again and set the camera up for it; a move
  // alone still needs a whole new frame, which the camera set-up asks for.
  object = SaverWindowObject(window);
  if (object && object->width == width && object->height == height) SetUpWindowCamera(*object);
}

void FollowDisplayChange(bool simulateMonitors) {
  const std::vector<RECT> next = CurrentMonitorRects(simulateMonitors);
  const std::vector<HWND> windows = WindowsByIndex();
  std::vector<TIntRect> current;
  for (size_t i = 0; i < windows.size(); ++i) current.push_back(windows[i] ? ToIntRect(monitorRects[i]) : TIntRect{});
  std::vector<TIntRect> nextRects;
  for (const RECT& r : next) nextRects.push_back(ToIntRect(r));

  const TMonitorChange change = PlanMonitorChange(current, nextRects);
  if (!change.followed) {
    TraceLine("WM_DISPLAYCHANGE: no monitor to follow, windows kept");
    return;
  }
  if (SameList(next, monitorRects) && change.retired.empty()) return;
  TraceChange(change.monitors.size());

  // Windows of monitors that went away first (never the first window), then the moves, then the
  // new windows, each with its new index in the new list.
  for (int32_t w : change.retired) DestroyWindow(windows[w]);
  HWND first = windows[0];
  std::vector<RECT> placed;
  for (size_t m = 0; m < change.monitors.size(); ++m) {
    const RECT r = ToRect(change.monitors[m]);
    const int32_t index = static_cast<int32_t>(m);
    const int32_t w = change.windowFor[m];
    if (w >= 0) {
      SetMonitorIndex(windows[w], index);
      MoveToMonitor(windows[w], r);
    } else {
      // A window that cannot be made leaves its monitor uncovered, as at the start of the run.
      CreateFullScreenWindow(r, index, first);
    }
    placed.push_back(r);
  }
  monitorRects = placed;
  // The system moved the pointer with the screen, the user did not.
  GetCursorPos(&startCursor);
}
