#include "shell/WinSaverWindow.h"

#include "settings/VisualSettings.h"

namespace {

constexpr UINT_PTR frameTimer = 1;
constexpr UINT frameMilliseconds = 20;

}  // namespace

TWinSaverWindow::TWinSaverWindow(HWND hwnd, int32_t monitorIndex) : TSaverWindow(monitorIndex), hwnd(hwnd) {
  needsRedraw = false;
  LoadVisualSettings();
  SetTimer(hwnd, frameTimer, frameMilliseconds, nullptr);
  RECT client{};
  GetClientRect(hwnd, &client);
  width = client.right;
  height = client.bottom;
  HDC screen = GetDC(nullptr);
  backBuffer = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
}

TWinSaverWindow::~TWinSaverWindow() {
  KillTimer(hwnd, frameTimer);
  if (backBuffer) {
    DeleteObject(backBuffer);
    backBuffer = nullptr;
  }
}

TIntRect TWinSaverWindow::QueryClientRect() const {
  RECT client{};
  GetClientRect(hwnd, &client);
  return {client.left, client.top, client.right, client.bottom};
}

TSurface* TWinSaverWindow::BeginFrame() {
  if (!backBuffer) return nullptr;
  HDC windowDc = GetDC(hwnd);
  frameDc = CreateCompatibleDC(windowDc);
  ReleaseDC(hwnd, windowDc);
  if (!frameDc) return nullptr;
  frameOldBitmap = SelectObject(frameDc, backBuffer);
  surface.Bind(frameDc);
  return &surface;
}

void TWinSaverWindow::EndFrame(TSurface*) {
  InvalidateRect(hwnd, nullptr, TRUE);
  if (!frameDc) return;
  surface.Unbind();
  SelectObject(frameDc, frameOldBitmap);
  DeleteDC(frameDc);
  frameDc = nullptr;
  frameOldBitmap = nullptr;
}

void TWinSaverWindow::CopyToScreen(HDC paintDc, int32_t copyWidth, int32_t copyHeight) const {
  HDC memory = CreateCompatibleDC(paintDc);
  HGDIOBJ old = SelectObject(memory, backBuffer);
  BitBlt(paintDc, 0, 0, copyWidth, copyHeight, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
}

TWinSaverWindow* SaverWindowObject(HWND window) {
  return reinterpret_cast<TWinSaverWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}
