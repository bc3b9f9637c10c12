#pragma once
// A saver window of the class "ScrClass": the record the scene draws through, bound to its Win32
// window, its timer (20 ms, 250 ms while at rest), the window's own device context and its device
// resources (the back-buffer bitmap, a DIB section, and a memory device context that holds it for
// the copies). Each frame is drawn straight into the bitmap's bits by a raster surface, and its
// changed tiles are copied to the window at once, but those that hold the
// same one colour as before; a paint copies the part of the back buffer it is asked for.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "raster/RasterBackBuffer.h"
#include "raster/RasterImage.h"
#include "scene/WindowRecord.h"
#include "win/MemoryDc.h"
#include "win/RetryDelay.h"
#include "win/WindowDc.h"

class TWinSaverWindow final : public TSaverWindow {
 public:
  // Loads the visual settings (the first window of the process sets up the scene), starts the
  // timer and makes the device resources for the window's client size.
  TWinSaverWindow(HWND hwnd, int32_t monitorIndex);
  ~TWinSaverWindow() override;

  // Makes what is missing of a back buffer of width x height (a DIB section for the screen) and
  // a memory device context holding it; what cannot be made stays null, and is tried again by a
  // frame once the retry delay has passed. No back buffer for an empty size.
  void CreateDeviceResources();
  // Releases everything CreateDeviceResources made.
  void DiscardDeviceResources();

  TIntRect QueryClientRect() const override;
  // A raster surface on the back buffer's bits; null without a back buffer or a context. Device
  // resources that could not be made are tried again here, after 20 ms, then at delays doubling
  // up to 2 s (a back buffer too large for the process's address space fails every time); a new
  // back buffer is erased and sent whole by its first frame.
  TSurface* BeginFrame() override;
  // Completes the picture and copies the changed tiles to the window but those that hold the same
  // one colour as at the last frame, or nothing when none changed. Without the window's own
  // context, a changed frame invalidates the whole window instead.
  void EndFrame(const TTileMask& changed) override;

  // While the window is at rest its ticks would only find it so: they come every 250 ms instead of
  // every 20 ms (the preview still follows its host's size) until Wake.
  void SlowTicks();
  void Wake() override;

  // Makes the device resources again at a new client size (a display change, or a host that
  // resized the preview) and records the size.
  void Resize(int32_t newWidth, int32_t newHeight);

  // Copies area (client pixels) of the back buffer to a paint device context; false when there
  // is no back buffer or no memory DC to copy it from.
  bool CopyToScreen(HDC paintDc, const RECT& area) const;

  HWND hwnd;
  HBITMAP backBuffer = nullptr;

 private:
  void SendTiles(const TTileMask& changed);
  bool HasArea() const { return width > 0 && height > 0; }

  bool ticksSlowed = false;
  TRetryDelay resourceRetry;  // of CreateDeviceResources
  TWindowDc windowDc;  // made with the window and released before it is destroyed
  std::optional<TMemoryDc> memoryDc;  // holds backBuffer while both exist
  std::optional<TRasterImage> raster;  // on backBuffer's bits while it exists
  TRasterBackBuffer buffer;            // on raster: only raster surfaces write in the bits
  std::vector<char> regionData;  // RGNDATA for the changed rectangles
};

// The record behind a saver window (its user-data slot), or null.
TWinSaverWindow* SaverWindowObject(HWND window);
