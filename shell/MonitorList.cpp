/*
 * Lists the rectangles the saver should cover: simulated ones on request, otherwise the system's
 * monitors, or the primary screen's size when enumeration yields nothing. A monitor at the origin
 * goes to the front of the list.
 */
#include "shell/MonitorList.h"

#include "win/LibraryHandle.h"
#include "win/SystemLibrary.h"

std::vector<RECT> monitorRects;

namespace {

using TEnumDisplayMonitors = BOOL(WINAPI*)(HDC, LPCRECT, MONITORENUMPROC, LPARAM);

BOOL CALLBACK CollectMonitor(HMONITOR, HDC, LPRECT monitor, LPARAM list) {
  if (monitor) AddMonitorRect(*reinterpret_cast<std::vector<RECT>*>(list), *monitor);
  // TRUE keeps the enumeration going to the next monitor.
  return TRUE;
}

std::vector<RECT> EnumerateMonitors() {
  std::vector<RECT> rects;
  // An empty list makes the caller fall back to the primary screen.
  if (GetSystemMetrics(SM_CMONITORS) <= 1) return rects;
  const TLibraryHandle user32(LoadSystemLibrary("user32.dll"));
  if (!user32) return rects;
  if (const auto enumerate = LibraryFunction<TEnumDisplayMonitors>(user32.get(), "EnumDisplayMonitors"))
    enumerate(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&rects));
  return rects;
}

}  // namespace

std::vector<RECT> CurrentMonitorRects(bool simulateMonitors) {
  if (simulateMonitors) return SimulatedMonitorRects(GetSystemMetrics(SM_CXSCREEN));
  std::vector<RECT> rects = EnumerateMonitors();
  if (rects.empty()) rects.push_back({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
  return rects;
}

std::vector<RECT> SimulatedMonitorRects(int screenWidth) {
  const int w = screenWidth;
  const int q = w / 4;
  const int t = (2 * w) / 3;
  // Three squares within the screen's width: for 1920, q is 480 and t is 1280, giving
  // (480,480)-(1280,1280), (0,480)-(480,960) and (1280,640)-(1920,1280).
  return {{q, q, t, t}, {0, q, q, 2 * q}, {t, 2 * t - w, w, t}};
}

void AddMonitorRect(std::vector<RECT>& rects, const RECT& monitor) {
  // The primary monitor has its corner at the origin, so it gets index 0 whatever the enumeration
  // order.
  if (monitor.left == 0 && monitor.top == 0) {
    rects.insert(rects.begin(), monitor);
  } else {
    rects.push_back(monitor);
  }
}
