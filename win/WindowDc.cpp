/*
 * Holds one window context for repeated copies, clipped only while a copy runs.
 */
#include "win/WindowDc.h"

#include "win/PlatformCalls.h"

TWindowDc::TWindowDc(HWND window) : window_(window), dc_(platformCalls.getDC(window)) {}

TWindowDc::~TWindowDc() {
  if (dc_) ReleaseDC(window_, dc_);
}

void TWindowDc::Copy(HDC source, const RECT& box, HRGN clip) const {
  if (!dc_) return;
  // SelectClipRgn takes a copy of the region, so clip stays the caller's.
  if (clip) SelectClipRgn(dc_, clip);
  BitBlt(dc_, box.left, box.top, box.right - box.left, box.bottom - box.top, source, box.left, box.top, SRCCOPY);
  if (clip) SelectClipRgn(dc_, nullptr);
}
