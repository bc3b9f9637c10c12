#include "shell/Win32WindowRecord.h"

#include <algorithm>

#include "settings/VisualSettings.h"
#include "win/DibSection.h"
#include "win/GdiRegion.h"
#include "win/PlatformCalls.h"

namespace {

constexpr UINT_PTR frameTimer = 1;
constexpr UINT frameMilliseconds = 20;
constexpr UINT restingMilliseconds = 250;

}  // namespace

TWinSaverWindow::TWinSaverWindow(HWND hwnd, int32_t monitorIndex)
    : TSaverWindow(monitorIndex), hwnd(hwnd), windowDc(hwnd) {
  needsRedraw = false;
  LoadVisualSettings();
  // Without a timer the window never draws; it stays black and still closes on input.
  platformCalls.setTimer(hwnd, frameTimer, frameMilliseconds, nullptr);
  RECT client{};
  GetClientRect(hwnd, &client);
  width = client.right;
  height = client.bottom;
  // Scaled lines widen the pens by the screen's DPI / 96, rounded, where that beats its rows.
  if (HDC screen = GetDC(nullptr)) {
    dpiScale = std::max(1, (GetDeviceCaps(screen, LOGPIXELSY) + 48) / 96);
    ReleaseDC(nullptr, screen);
  }
  CreateDeviceResources();
}

TWinSaverWindow::~TWinSaverWindow() {
  KillTimer(hwnd, frameTimer);
  DiscardDeviceResources();
}

// A timer set again with the same id keeps ticking at its new period.
void TWinSaverWindow::SlowTicks() {
  if (!ticksSlowed && platformCalls.setTimer(hwnd, frameTimer, restingMilliseconds, nullptr)) ticksSlowed = true;
}

void TWinSaverWindow::Wake() {
  if (ticksSlowed && platformCalls.setTimer(hwnd, frameTimer, frameMilliseconds, nullptr)) ticksSlowed = false;
}

void TWinSaverWindow::CreateDeviceResources() {
  // Without a back buffer the window shows black.
  if (!HasArea()) return;
  HDC screen = GetDC(nullptr);
  if (!backBuffer) {
    TRasterPixel* bits = nullptr;
    backBuffer = CreateTopDownDib(screen, width, height, bits);
    if (backBuffer) {
      raster.emplace(bits, width, height, sizeof(TRasterPixel) * static_cast<size_t>(width));
      buffer.Bind(*raster);
    }
  }
  if (backBuffer && !memoryDc) {
    memoryDc.emplace(screen);
    if (memoryDc->get()) {
      memoryDc->Select(backBuffer);
    } else {
      memoryDc.reset();
    }
  }
  ReleaseDC(nullptr, screen);
  if (memoryDc) {
    resourceRetry.Succeeded();
  } else {
    resourceRetry.Failed(GetTickCount());
  }
}

void TWinSaverWindow::DiscardDeviceResources() {
  buffer.Unbind();
  memoryDc.reset();
  raster.reset();
  if (backBuffer) {
    DeleteObject(backBuffer);
    backBuffer = nullptr;
  }
}

void TWinSaverWindow::Resize(int32_t newWidth, int32_t newHeight) {
  DiscardDeviceResources();
  resourceRetry = TRetryDelay();  // a new size may well fit
  width = newWidth;
  height = newHeight;
  CreateDeviceResources();
}

TIntRect TWinSaverWindow::QueryClientRect() const {
  RECT client{};
  GetClientRect(hwnd, &client);
  return {client.left, client.top, client.right, client.bottom};
}

TSurface* TWinSaverWindow::BeginFrame() {
  if (!memoryDc) {
    // GDI memory may have been used up when they were made, for a while or for good.
    if (!HasArea() || !resourceRetry.Due(GetTickCount())) return nullptr;
    CreateDeviceResources();
    if (!memoryDc) return nullptr;
    // Nothing of the new back buffer is known, nor what the screen shows.
    drawnArea.SetAll();
    dirtyRect = clientRect;
  }
  // The last paint's copy may still be reading the bits.
  GdiFlush();
  return buffer.BeginFrame();
}

void TWinSaverWindow::EndFrame(const TTileMask& changed) {
  SendTiles(buffer.EndFrame(changed));
}

// The change goes to the window at once, through one clip region, rather than by invalidating it
// for a paint: that would cost the paint cycle's round trips to the window manager every frame.
// Without the window's context it is left to a paint of the whole window.
void TWinSaverWindow::SendTiles(const TTileMask& changed) {
  const RECT whole{0, 0, width, height};
  if (!windowDc.get() || !memoryDc) {
    if (changed.Any()) InvalidateRect(hwnd, nullptr, FALSE);
    return;
  }
  if (changed.All()) return windowDc.Copy(memoryDc->get(), whole, nullptr);
  const std::vector<TIntRect>& rects = changed.Rects();
  if (rects.empty()) return;
  const TRegion region = CreateRectsRegion(rects.data(), rects.size(), regionData);
  if (!region) return windowDc.Copy(memoryDc->get(), whole, nullptr);
  RECT box{};
  GetRgnBox(region.get(), &box);
  windowDc.Copy(memoryDc->get(), box, region.get());
}

bool TWinSaverWindow::CopyToScreen(HDC paintDc, const RECT& area) const {
  if (!memoryDc) return false;
  BitBlt(paintDc, area.left, area.top, area.right - area.left, area.bottom - area.top, memoryDc->get(), area.left,
         area.top, SRCCOPY);
  return true;
}

TWinSaverWindow* SaverWindowObject(HWND window) {
  return reinterpret_cast<TWinSaverWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}
