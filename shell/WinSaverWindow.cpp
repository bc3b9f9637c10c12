#include "shell/WinSaverWindow.h"

#include "settings/VisualSettings.h"
#include "win/PlatformCalls.h"

namespace {

constexpr UINT_PTR frameTimer = 1;
constexpr UINT frameMilliseconds = 20;

}  // namespace

TWinSaverWindow::TWinSaverWindow(HWND hwnd, int32_t monitorIndex) : TSaverWindow(monitorIndex), hwnd(hwnd) {
  needsRedraw = false;
  LoadVisualSettings();
  // Without a timer the window never draws; it stays black and still closes on input.
  platformCalls.setTimer(hwnd, frameTimer, frameMilliseconds, nullptr);
  RECT client{};
  GetClientRect(hwnd, &client);
  width = client.right;
  height = client.bottom;
  CreateBackBuffer();
}

TWinSaverWindow::~TWinSaverWindow() {
  KillTimer(hwnd, frameTimer);
  DeleteBackBuffer();
}

void TWinSaverWindow::CreateBackBuffer() {
  HDC screen = GetDC(nullptr);
  backBuffer = platformCalls.createCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
}

void TWinSaverWindow::DeleteBackBuffer() {
  if (backBuffer) {
    DeleteObject(backBuffer);
    backBuffer = nullptr;
  }
}

void TWinSaverWindow::Resize(int32_t newWidth, int32_t newHeight) {
  DeleteBackBuffer();
  width = newWidth;
  height = newHeight;
  // An empty bitmap would be a 1 x 1 monochrome one; without a back buffer the window shows black.
  if (HasArea()) CreateBackBuffer();
}

TIntRect TWinSaverWindow::QueryClientRect() const {
  RECT client{};
  GetClientRect(hwnd, &client);
  return {client.left, client.top, client.right, client.bottom};
}

TSurface* TWinSaverWindow::BeginFrame() {
  // A back buffer that could not be made (GDI memory used up) is tried again at every frame.
  if (!backBuffer && HasArea()) CreateBackBuffer();
  if (!backBuffer) return nullptr;
  HDC windowDc = GetDC(hwnd);
  frameDc = platformCalls.createCompatibleDC(windowDc);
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

bool TWinSaverWindow::CopyToScreen(HDC paintDc, int32_t copyWidth, int32_t copyHeight) const {
  if (!backBuffer) return false;
  HDC memory = platformCalls.createCompatibleDC(paintDc);
  if (!memory) return false;
  HGDIOBJ old = SelectObject(memory, backBuffer);
  BitBlt(paintDc, 0, 0, copyWidth, copyHeight, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
  return true;
}

TWinSaverWindow* SaverWindowObject(HWND window) {
  return reinterpret_cast<TWinSaverWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}
