#include "shell/ScrClass.h"

#include <cstdint>

#include <boost/shared_ptr.hpp>

#include "polytope/Polytope.h"
#include "resources/resource.h"
#include "scene/FrameTick.h"
#include "scene/ShapeTour.h"
#include "scene/WindowRecord.h"
#include "shell/Dismissal.h"
#include "shell/DisplayChange.h"
#include "shell/MonitorList.h"
#include "shell/PreviewDrag.h"
#include "shell/Win32WindowRecord.h"
#include "win/SaverIdentity.h"
#include "win/Trace.h"

// Windows 8.1 and later send it to per-monitor aware windows; older headers lack the name.
#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace {

// Window extra memory: two 32-bit slots; slot 0 holds the monitor index.
constexpr int windowExtraBytes = 8;
constexpr int monitorIndexSlot = 0;

const int32_t previewIndex = -1;

// The monitor-simulation flag of the run, for monitor lists made again after a display change.
bool runSimulatesMonitors = false;

// The host's size, as the preview child was made with.
SIZE HostSize(HWND parent) {
  RECT host{};
  if (!GetWindowRect(parent, &host)) return {0, 0};
  return {host.right - host.left, host.bottom - host.top};
}

HWND CreatePreviewWindow(HWND parent) {
  RECT host{};
  if (!GetWindowRect(parent, &host)) return nullptr;
  return CreateWindowExA(0, SAVER_WINDOW_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, host.right - host.left,
                         host.bottom - host.top, parent, nullptr, saverInstance,
                         const_cast<int32_t*>(&previewIndex));
}

// A preview child has no message of its own when the host changes size: it looks at every tick.
void FollowHostSize(HWND window) {
  HWND host = GetParent(window);
  if (!host) return;
  const SIZE size = HostSize(host);
  RECT client{};
  GetClientRect(window, &client);
  if (size.cx != client.right || size.cy != client.bottom)
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

HWND CreateFullScreenWindows() {
  RecordDismissalStart();
  HWND first = nullptr;
  for (size_t i = 0; i < monitorRects.size(); ++i) {
    HWND window = CreateFullScreenWindow(monitorRects[i], static_cast<int32_t>(i), first);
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
  windowList.push_back(boost::shared_ptr<TSaverWindow>(object));
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
  SetUpWindowCamera(*object);
  return 0;
}

// Milliseconds since the first call, on GetTickCount, which wraps after 49.7 days.
int64_t TourClock() {
  static DWORD last = GetTickCount();
  static int64_t total = 0;
  const DWORD now = GetTickCount();
  total += static_cast<DWORD>(now - last);
  last = now;
  return total;
}

void OnTimer(HWND window, TWinSaverWindow* object) {
  if (object && saverMode == ModePreview && object->monitorIndex == previewIndex) FollowHostSize(window);
  if (!object || haltAnimation) return;
  // The first window keeps the tour, as it keeps the angles.
  if (object->monitorIndex <= 0 && StepShapeTour(TourClock())) WakeWindows();
  FrameTick(*object);
  // A change that woke no window is seen by the next slow tick, which brings the 20 ms back.
  if (WindowAtRest(*object)) {
    object->SlowTicks();
  } else {
    object->Wake();
  }
}

// A new client size (a display change moved the window, or the host resized the preview): a back
// buffer of the new size and the camera set up for it. The size is measured, not taken from the
// message, which any program can send.
void OnSize(HWND window, TWinSaverWindow* object) {
  if (!object) return;
  RECT client{};
  GetClientRect(window, &client);
  if (client.right == object->width && client.bottom == object->height) return;
  object->Resize(client.right, client.bottom);
  SetUpWindowCamera(*object);
}

// Sent to every top-level window; the first one makes the windows follow.
void OnDisplayChange(const TWinSaverWindow* object, int32_t monitorIndex) {
  if (object && monitorIndex == 0 && saverMode == ModeFullScreen) FollowDisplayChange(runSimulatesMonitors);
}

void OnPaint(HWND window, const TWinSaverWindow* object) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  // The paint context is clipped to the invalid part of the window: only that is copied.
  RECT client{};
  GetClientRect(window, &client);
  RECT area{};
  // Without a back buffer, or a DC to copy it through, the window shows black.
  if (object && IntersectRect(&area, &paint.rcPaint, &client) && !object->CopyToScreen(dc, area))
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EndPaint(window, &paint);
}

void OnDestroy(HWND window, TWinSaverWindow* object, int32_t monitorIndex) {
  TraceLine("WM_DESTROY.");
  SetWindowLongA(window, monitorIndexSlot, 0);
  SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  if (object) {
    bool held = false;
    for (auto& entry : windowList) {
      if (entry.get() == object) {
        entry.reset();
        held = true;
      }
    }
    if (!held) delete object;
  }
  if ((monitorIndex == 0 && saverMode == ModeFullScreen) || saverMode == ModePreview) PostQuitMessage(0);
}

}  // namespace

HWND CreateFullScreenWindow(const RECT& r, int32_t index, HWND owner) {
  return CreateWindowExA(WS_EX_TOPMOST, SAVER_WINDOW_CLASS, "", WS_POPUP | WS_VISIBLE, r.left, r.top,
                         r.right - r.left, r.bottom - r.top, owner, nullptr, saverInstance, &index);
}

void SetMonitorIndex(HWND window, int32_t index) {
  SetWindowLongA(window, monitorIndexSlot, index);
  if (TWinSaverWindow* object = SaverWindowObject(window)) object->monitorIndex = index;
}

void RegisterSaverClass() {
  WNDCLASSA wc{};
  wc.style = CS_OWNDC;  // kept by each window for the copies of its frames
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
    runSimulatesMonitors = simulateMonitors;
    monitorRects = CurrentMonitorRects(simulateMonitors);
    first = CreateFullScreenWindows();
  } else {
    first = CreatePreviewWindow(parent);
  }
  if (first) {
    if (fullScreen) SetScreenSaverRunning(true);
    RunMessageLoop();
    if (fullScreen) SetScreenSaverRunning(false);
  }
  windowList.clear();
}

LRESULT CALLBACK SaverWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    OnCreate(window, *reinterpret_cast<const CREATESTRUCTA*>(lParam));
    return DefWindowProcA(window, message, wParam, lParam);
  }
  TWinSaverWindow* object = SaverWindowObject(window);
  const int32_t monitorIndex = MonitorIndex(window);
  switch (message) {
    case WM_TIMER:
      OnTimer(window, object);
      break;
    case WM_SIZE:
      OnSize(window, object);
      break;
    case WM_DISPLAYCHANGE:
      OnDisplayChange(object, monitorIndex);
      break;
    case WM_DPICHANGED:
      // The windows cover their monitors in physical pixels whatever the scale: the suggested
      // rectangle of DefWindowProc does not apply.
      OnDisplayChange(object, monitorIndex);
      return 0;
    case WM_PAINT:
      OnPaint(window, object);
      return 0;  // validated: DefWindowProcA would only begin and end an empty paint again
    case WM_DESTROY:
      OnDestroy(window, object, monitorIndex);
      break;
    default: {
      LRESULT result = 0;
      if (HandlePreviewDrag(window, message, wParam, lParam)) return 0;
      if (HandleDismissalMessage(window, monitorIndex, message, wParam, lParam, &result)) return result;
      break;
    }
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
