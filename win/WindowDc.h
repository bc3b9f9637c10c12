#pragma once
// The own device context of a window whose class has the CS_OWNDC style, taken once with GetDC
// (through platformCalls) and released when the holder goes, while the window still exists. It
// keeps its state from one use to the next, so that copying through it costs no paint cycle;
// a copy leaves no clip region behind for the paints that come through the same context.
#include <windows.h>

class TWindowDc {
 public:
  // get() is null when the context could not be had; Copy then does nothing.
  explicit TWindowDc(HWND window);
  ~TWindowDc();
  TWindowDc(const TWindowDc&) = delete;
  TWindowDc& operator=(const TWindowDc&) = delete;

  HDC get() const { return dc_; }
  // Copies box (client pixels, right and bottom exclusive) from source at the same place into the
  // window; with a clip region (client coordinates, the caller's) only the part of box inside it.
  void Copy(HDC source, const RECT& box, HRGN clip) const;

 private:
  HWND window_;
  HDC dc_;
};
