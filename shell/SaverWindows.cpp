/*
 * Runs the saver as one window per monitor, or as a single child of a host window, until the
 * message loop ends. RunSaverWindows chooses by mode, and each window receives its monitor index
 * through the creation parameter: WM_CREATE stores it in the window's extra memory and makes the
 * window's object. Later messages find both through the window handle. windowList owns the
 * objects, while the window keeps a plain pointer that OnDestroy clears. The class must be
 * registered, with saverInstance already set, before a window is made.
 */
#include "shell/SaverWindows.h"

#include <cstdint>

#include <boost/shared_ptr.hpp>

#include "polytope/Polytope.h"
#include "resources/resource.h"
#include "scene/FrameTick.h"
#include "shell/Dismissal.h"
#include "win/SaverIdentity.h"
#include "scene/SaverWindow.h"
#include "win/SystemLibrary.h"
#include "win/Trace.h"
#include "shell/WinSaverWindow.h"

std::vector<RECT> monitorRects;

namespace {

// Window extra memory: two 32-bit slots; slot 0 holds the monitor index.
constexpr int windowExtraBytes = 8;
constexpr int monitorIndexSlot = 0;

// Differs from every real monitor index, which starts at 0.
const int32_t previewIndex = -1;

using TEnumDisplayMonitors = BOOL(WINAPI*)(HDC, LPCRECT, MONITORENUMPROC, LPARAM);

BOOL CALLBACK CollectMonitor(HMONITOR, HDC, LPRECT monitor, LPARAM) {
  if (monitor) AddMonitorRect(monitorRects, *monitor);
  return TRUE;
}

// Leaves monitorRects empty when there is one monitor or the function is not found;
// FillMonitorRects then falls back to the primary screen's size.
void EnumerateMonitors() {
  if (GetSystemMetrics(SM_CMONITORS) <= 1) return;
  HMODULE user32 = LoadSystemLibrary("user32.dll");
  if (!user32) return;
  auto enumerate = reinterpret_cast<TEnumDisplayMonitors>(
      reinterpret_cast<void*>(GetProcAddress(user32, "EnumDisplayMonitors")));
  if (enumerate) enumerate(nullptr, nullptr, CollectMonitor, 0);
  FreeLibrary(user32);
}

void FillMonitorRects(bool simulateMonitors) {
  monitorRects.clear();
  if (simulateMonitors) {
    monitorRects = SimulatedMonitorRects(GetSystemMetrics(SM_CXSCREEN));
    return;
  }
  EnumerateMonitors();
  if (monitorRects.empty())
    monitorRects.push_back({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

HWND CreatePreviewWindow(HWND parent) {
  RECT host{};
  if (!GetWindowRect(parent, &host)) return nullptr;
  return CreateWindowExA(0, SAVER_WINDOW_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, host.right - host.left,
                         host.bottom - host.top, parent, nullptr, saverInstance,
                         const_cast<int32_t*>(&previewIndex));
}

// The first window owns the others, so destroying it destroys them too. If it cannot be made, no
// others are tried; a later failure only leaves that monitor without a window.
HWND CreateFullScreenWindows() {
  RecordDismissalStart();
  HWND first = nullptr;
  for (size_t i = 0; i < monitorRects.size(); ++i) {
    const RECT& r = monitorRects[i];
    // A local is enough: WM_CREATE reads the index before CreateWindowExA returns.
    int32_t index = static_cast<int32_t>(i);
    HWND window = CreateWindowExA(WS_EX_TOPMOST, SAVER_WINDOW_CLASS, "", WS_POPUP | WS_VISIBLE, r.left, r.top,
                                  r.right - r.left, r.bottom - r.top, first, nullptr, saverInstance, &index);
    if (i == 0) {
      first = window;
      if (!first) break;
    }
  }
  return first;
}

void SetScreenSaverRunning(bool running) {
  BOOL previous = FALSE;
  SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, running ? 1 : 0, &previous, 0);
}

void RunMessageLoop() {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

int32_t MonitorIndex(HWND window) { return static_cast<int32_t>(GetWindowLongA(window, monitorIndexSlot)); }

LRESULT OnCreate(HWND window, const CREATESTRUCTA& create) {
  const auto* param = static_cast<const int32_t*>(create.lpCreateParams);
  const int32_t index = param ? *param : previewIndex;
  SetWindowLongA(window, monitorIndexSlot, index);
  auto* object = new TWinSaverWindow(window, index);
  // The list takes ownership before the raw pointer goes into the window's user data.
  windowList.push_back(boost::shared_ptr<TSaverWindow>(object));
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
  SetUpWindowCamera(*object);
  return 0;
}

void OnTimer(TWinSaverWindow* object) {
  if (object && !haltAnimation) FrameTick(*object);
}

void OnPaint(HWND window, const TWinSaverWindow* object) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  // The paint context is clipped to the invalid part of the window: only that is copied.
  RECT client{};
  GetClientRect(window, &client);
  RECT area{};
  if (object && IntersectRect(&area, &paint.rcPaint, &client)) object->CopyToScreen(dc, area);
  EndPaint(window, &paint);
}

// The index comes as an argument because the slot is zeroed here, and a preview's -1 would then
// read as monitor 0. Clearing the user data first means that later messages find no object.
void OnDestroy(HWND window, TWinSaverWindow* object, int32_t monitorIndex) {
  TraceLine("WM_DESTROY.");
  SetWindowLongA(window, monitorIndexSlot, 0);
  SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  if (object) {
    bool held = false;
    for (auto& entry : windowList) {
      if (entry.get() == object) {
        // The entry is emptied, not erased, so the list keeps its length and the loop stays valid.
        entry.reset();
        held = true;
      }
    }
    if (!held) delete object;
  }
  // In full screen only the window of monitor 0 ends the message loop; a preview's single window
  // always does.
  if ((monitorIndex == 0 && saverMode == ModeFullScreen) || saverMode == ModePreview) PostQuitMessage(0);
}

}  // namespace

// For a width of 1200, q is 300 and t is 800: a middle square from (300, 300) to (800, 800), a
// left one from (0, 300) to (300, 600) and a right one from (800, 400) to (1200, 800). They touch
// without overlapping.
std::vector<RECT> SimulatedMonitorRects(int screenWidth) {
  const int w = screenWidth;
  const int q = w / 4;
  const int t = (2 * w) / 3;
  return {{q, q, t, t}, {0, q, q, 2 * q}, {t, 2 * t - w, w, t}};
}

// Windows puts the primary monitor's top left corner at the origin, so this test finds it in
// whatever order the monitors arrive.
void AddMonitorRect(std::vector<RECT>& rects, const RECT& monitor) {
  if (monitor.left == 0 && monitor.top == 0) {
    rects.insert(rects.begin(), monitor);
  } else {
    rects.push_back(monitor);
  }
}

void RegisterSaverClass() {
  WNDCLASSA wc{};
  wc.style = 0;
  wc.lpfnWndProc = SaverWindowProc;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = windowExtraBytes;
  wc.hInstance = saverInstance;
  wc.hIcon = nullptr;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = nullptr;
  wc.lpszMenuName = nullptr;
  wc.lpszClassName = SAVER_WINDOW_CLASS;
  RegisterClassA(&wc);
}

void RunSaverWindows(HWND parent, bool simulateMonitors) {
  const bool fullScreen = saverMode == ModeFullScreen;
  HWND first = nullptr;
  if (fullScreen) {
    FillMonitorRects(simulateMonitors);
    first = CreateFullScreenWindows();
  } else {
    first = CreatePreviewWindow(parent);
  }
  if (first) {
    if (fullScreen) SetScreenSaverRunning(true);
    RunMessageLoop();
    if (fullScreen) SetScreenSaverRunning(false);
  }
  // Drops the emptied entries once the loop has ended, or whatever remains when no first window
  // was made.
  windowList.clear();
}

LRESULT CALLBACK SaverWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Handled before the lookups below, because the object and index exist only after OnCreate.
  if (message == WM_CREATE) {
    OnCreate(window, *reinterpret_cast<const CREATESTRUCTA*>(lParam));
    return DefWindowProcA(window, message, wParam, lParam);
  }
  TWinSaverWindow* object = SaverWindowObject(window);
  const int32_t monitorIndex = MonitorIndex(window);
  switch (message) {
    case WM_TIMER:
      OnTimer(object);
      break;
    case WM_PAINT:
      OnPaint(window, object);
      break;
    case WM_DESTROY:
      OnDestroy(window, object, monitorIndex);
      break;
    default: {
      LRESULT result = 0;
      // A message that dismissal handling claims returns its own result and skips DefWindowProcA;
      // the cases above all go on to it.
      if (HandleDismissalMessage(window, monitorIndex, message, wParam, lParam, &result)) return result;
      break;
    }
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
