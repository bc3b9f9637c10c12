// "ScrMonitor": draws the monitor picture over the page's background and hosts a preview saver
// window in the picture's screen area.
#include "config/MonitorControl.h"

#include <cstdint>
#include <cstring>

#include "resources/resource.h"
#include "win/MemoryDc.h"
#include "win/PlatformCalls.h"
#include "win/SaverIdentity.h"

namespace {

// Both halves of the picture (mask, then image) are this size.
constexpr int pictureWidth = 184;
constexpr int pictureHeight = 170;

HBITMAP monitorPicture = nullptr;

// The creation parameter a preview child expects: a pointer to its monitor index.
const int32_t previewIndex = -1;

// The screen-area request writes through its lParam, so it is answered only when this thread sent
// it directly. Another thread's send shows in InSendMessageEx; a posted request (which anyone may
// post) is turned into WM_NULL by a hook on this thread's queue while any control lives.
HHOOK postedRequestHook = nullptr;
int liveControls = 0;

bool IsMonitorControl(HWND window) {
  char name[sizeof MONITOR_CONTROL_CLASS + 1] = "";
  GetClassNameA(window, name, sizeof name);
  return std::strcmp(name, MONITOR_CONTROL_CLASS) == 0;
}

LRESULT CALLBACK DropPostedRequests(int code, WPARAM removal, LPARAM lParam) {
  if (code == HC_ACTION) {
    auto* message = reinterpret_cast<MSG*>(lParam);
    if (message->message == monitorGetScreenArea && IsMonitorControl(message->hwnd)) message->message = WM_NULL;
  }
  return CallNextHookEx(postedRequestHook, code, removal, lParam);
}

void ControlMade() {
  if (liveControls++ == 0) {
    postedRequestHook = SetWindowsHookExA(WH_GETMESSAGE, DropPostedRequests, nullptr, GetCurrentThreadId());
  }
}

void ControlGone() {
  if (--liveControls == 0 && postedRequestHook) {
    UnhookWindowsHookEx(postedRequestHook);
    postedRequestHook = nullptr;
  }
}

bool RequestFromOwnThread() { return InSendMessageEx(nullptr) == ISMEX_NOSEND; }

void EnsureMonitorPicture() {
  if (!monitorPicture) monitorPicture = LoadBitmapA(saverInstance, "Monitor");
}

LRESULT OnCreate(HWND control) {
  ControlMade();
  char text[5] = "";
  if (GetWindowTextA(control, text, sizeof text) > 0) return 0;
  RECT area{};
  SendMessageA(control, monitorGetScreenArea, 0, reinterpret_cast<LPARAM>(&area));
  CreateWindowExA(0, SAVER_WINDOW_CLASS, "", WS_CHILD | WS_VISIBLE, area.left, area.top, area.right - area.left,
                  area.bottom - area.top, control, nullptr, saverInstance,
                  const_cast<int32_t*>(&previewIndex));
  return 0;
}

// The cached off-screen bitmap, replaced when the client size has changed since the last paint.
HBITMAP CachedBitmap(HWND control, HDC paintDC, int width, int height) {
  auto bitmap = reinterpret_cast<HBITMAP>(GetWindowLongPtrA(control, GWLP_USERDATA));
  if (bitmap) {
    BITMAP info{};
    GetObjectA(bitmap, sizeof info, &info);
    if (info.bmWidth != width || info.bmHeight != height) {
      DeleteObject(bitmap);
      bitmap = nullptr;
    }
  }
  if (!bitmap) {
    bitmap = platformCalls.createCompatibleBitmap(paintDC, width, height);
    SetWindowLongPtrA(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(bitmap));
  }
  return bitmap;
}

// The monitor over what target holds: the mask clears the monitor's pixels, the image sets them.
// Without a DC for the picture nothing of it is drawn and what lies behind stays.
void DrawPictureOver(HDC target, HDC paintDC, int width, int height) {
  TMemoryDc picture(paintDC);
  if (!picture.get()) return;
  picture.Select(monitorPicture);
  StretchBlt(target, 0, 0, width, height, picture.get(), 0, 0, pictureWidth, pictureHeight, SRCAND);
  StretchBlt(target, 0, 0, width, height, picture.get(), pictureWidth, 0, pictureWidth, pictureHeight, SRCINVERT);
}

// Composes background and monitor in the cached bitmap and copies it to the screen in one go, so
// the picture does not flicker; false when there is no DC to compose in.
bool ComposeOffScreen(HDC paintDC, HBITMAP cached, int width, int height) {
  TMemoryDc compose(paintDC);
  if (!compose.get()) return false;
  compose.Select(cached);
  // What lies under the control becomes the background around the monitor.
  BitBlt(compose.get(), 0, 0, width, height, paintDC, 0, 0, SRCCOPY);
  DrawPictureOver(compose.get(), paintDC, width, height);
  BitBlt(paintDC, 0, 0, width, height, compose.get(), 0, 0, SRCCOPY);
  return true;
}

LRESULT OnPaint(HWND control) {
  EnsureMonitorPicture();
  RECT client{};
  GetClientRect(control, &client);
  const int width = client.right;
  const int height = client.bottom;
  PAINTSTRUCT paint;
  HDC paintDC = BeginPaint(control, &paint);

  HBITMAP cached = CachedBitmap(control, paintDC, width, height);
  // Without an off-screen bitmap or a DC to compose in (GDI memory used up) the picture goes
  // straight onto the screen over what is there, at the cost of a flicker.
  if (!cached || !ComposeOffScreen(paintDC, cached, width, height)) DrawPictureOver(paintDC, paintDC, width, height);
  EndPaint(control, &paint);
  return 0;
}

LRESULT OnDestroy(HWND control) {
  auto bitmap = reinterpret_cast<HBITMAP>(SetWindowLongPtrA(control, GWLP_USERDATA, 0));
  if (bitmap) DeleteObject(bitmap);
  ControlGone();
  return 0;
}

LRESULT CALLBACK MonitorWindowProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_APP:
      if (wParam == 0 && lParam && RequestFromOwnThread()) {
        RECT client{};
        GetClientRect(control, &client);
        *reinterpret_cast<RECT*>(lParam) = MonitorScreenArea(client.right, client.bottom);
        return 0;
      }
      break;
    case WM_CREATE:
      return OnCreate(control);
    case WM_PAINT:
      return OnPaint(control);
    case WM_DESTROY:
      return OnDestroy(control);
    case WM_LBUTTONDOWN:
      return 0;
  }
  return DefWindowProcA(control, message, wParam, lParam);
}

}  // namespace

RECT MonitorScreenArea(int width, int height) {
  RECT area;
  area.left = 16 * width / pictureWidth;
  area.top = 17 * height / pictureHeight;
  area.right = 168 * width / pictureWidth;
  area.bottom = 130 * height / pictureHeight;
  return area;
}

void RegisterMonitorClass() {
  WNDCLASSA wc{};
  wc.style = 0;
  wc.lpfnWndProc = MonitorWindowProc;
  wc.hInstance = saverInstance;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = MONITOR_CONTROL_CLASS;
  RegisterClassA(&wc);
}

void DeleteMonitorPicture() {
  if (monitorPicture) {
    DeleteObject(monitorPicture);
    monitorPicture = nullptr;
  }
}

HBITMAP LoadedMonitorPicture() { return monitorPicture; }
