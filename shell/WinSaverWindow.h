#pragma once
// A saver window of the class "ScrClass": the record the scene draws through, bound to its Win32
// window, its 20 ms timer and its back-buffer bitmap.
#include <windows.h>

#include <cstdint>

#include "win/GdiSurface.h"
#include "scene/SaverWindow.h"

class TWinSaverWindow final : public TSaverWindow {
 public:
  // Loads the visual settings (the first window of the process sets up the scene), starts the
  // timer and makes a back buffer of the window's client size.
  TWinSaverWindow(HWND hwnd, int32_t monitorIndex);
  ~TWinSaverWindow() override;

  TIntRect QueryClientRect() const override;
  // A surface on a memory device context holding the back buffer; null without a back buffer.
  // A back buffer that could not be made is tried again here.
  TSurface* BeginFrame() override;
  void EndFrame(TSurface* surface) override;

  // Makes the back buffer again at a new client size (a display change, or a host that resized
  // the preview) and records the size; no back buffer for an empty size.
  void Resize(int32_t newWidth, int32_t newHeight);

  // Copies the back buffer to a paint device context, width x height from the top left; false
  // when there is no back buffer or no memory DC to copy it through.
  bool CopyToScreen(HDC paintDc, int32_t width, int32_t height) const;

  HWND hwnd;
  HBITMAP backBuffer = nullptr;

 private:
  void CreateBackBuffer();
  void DeleteBackBuffer();
  bool HasArea() const { return width > 0 && height > 0; }

  TGdiSurface surface;
  HDC frameDc = nullptr;
  HGDIOBJ frameOldBitmap = nullptr;
};

// The record behind a saver window (its user-data slot), or null.
TWinSaverWindow* SaverWindowObject(HWND window);
