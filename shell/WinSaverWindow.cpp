/*
 * Keeps an off-screen bitmap the size of the window's client area, lets the scene draw into it and
 * copies it to the screen when the window is painted. The frame timer runs from construction to
 * destruction. BeginFrame lends out the surface bound to the memory DC, EndFrame invalidates the
 * tiles that changed, and CopyToScreen serves the paint that follows.
 */
#include "shell/WinSaverWindow.h"

#include "settings/VisualSettings.h"
#include "win/GdiRegion.h"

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
  CreateDeviceResources();
}

TWinSaverWindow::~TWinSaverWindow() {
  KillTimer(hwnd, frameTimer);
  DiscardDeviceResources();
}

void TWinSaverWindow::CreateDeviceResources() {
  HDC screen = GetDC(nullptr);
  backBuffer = CreateCompatibleBitmap(screen, width, height);
  // The DC is made only when there is a bitmap for it, so a non-null memoryDc means both exist;
  // BeginFrame and CopyToScreen test that alone.
  if (backBuffer) memoryDc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  if (!memoryDc) return;
  memoryOldBitmap = SelectObject(memoryDc, backBuffer);
  surface.Bind(memoryDc);
}

void TWinSaverWindow::DiscardDeviceResources() {
  surface.Unbind();
  surface.ReleaseBrushes();
  if (memoryDc) {
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back in
    // before either is deleted.
    SelectObject(memoryDc, memoryOldBitmap);
    DeleteDC(memoryDc);
    memoryDc = nullptr;
    memoryOldBitmap = nullptr;
  }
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

TSurface* TWinSaverWindow::BeginFrame() { return memoryDc ? &surface : nullptr; }

void TWinSaverWindow::EndFrame(TSurface*, const TTileMask& changed) { InvalidateTiles(changed); }

// One region for the whole change, so that the frame costs one paint that copies only it.
void TWinSaverWindow::InvalidateTiles(const TTileMask& changed) {
  if (changed.All()) {
    InvalidateRect(hwnd, nullptr, TRUE);
    return;
  }
  const std::vector<TIntRect>& rects = changed.Rects();
  if (rects.empty()) return;
  HRGN region = CreateRectsRegion(rects.data(), rects.size(), regionData);
  // Repainting the whole window costs more, but the change still reaches the screen when no region
  // can be made.
  if (!region) {
    InvalidateRect(hwnd, nullptr, TRUE);
    return;
  }
  InvalidateRgn(hwnd, region, TRUE);
  DeleteObject(region);
}

void TWinSaverWindow::CopyToScreen(HDC paintDc, const RECT& area) const {
  if (!memoryDc) {
    FillRect(paintDc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    return;
  }
  BitBlt(paintDc, area.left, area.top, area.right - area.left, area.bottom - area.top, memoryDc, area.left,
         area.top, SRCCOPY);
}

TWinSaverWindow* SaverWindowObject(HWND window) {
  return reinterpret_cast<TWinSaverWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}
