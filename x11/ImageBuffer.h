#pragma once
// The image that holds a window's picture in the server's pixel format, sent to the window by
// rectangles: in shared memory (MIT-SHM) where the server offers it and attaching the segment
// works, else in ordinary memory sent with XPutImage.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <cstdint>

#include "scene/Surface.h"

class TImageBuffer {
 public:
  // An image of width x height (both at least 1) for visual and depth, all pixels 0; Get() is
  // null when not even an ordinary image could be made.
  TImageBuffer(Display* display, Visual* visual, int depth, int32_t width, int32_t height);
  // Detaches and frees the shared segment, or frees the memory.
  ~TImageBuffer();
  TImageBuffer(const TImageBuffer&) = delete;
  TImageBuffer& operator=(const TImageBuffer&) = delete;

  XImage* Get() const { return image; }
  bool Shared() const { return shared; }  // in shared memory (MIT-SHM)
  uint8_t* Row(int32_t y) const {
    return reinterpret_cast<uint8_t*>(image->data) + static_cast<size_t>(y) * image->bytes_per_line;
  }
  // Sends the pixels of r (clipped to the image) to the same place of drawable. The caller syncs
  // before it writes the image again, so that the server has read a shared image by then.
  void Put(Drawable drawable, GC gc, const TIntRect& r) const;

 private:
  bool CreateShared(Visual* visual, int depth, int32_t width, int32_t height);
  void CreatePlain(Visual* visual, int depth, int32_t width, int32_t height);

  Display* display;
  XImage* image = nullptr;
  bool shared = false;
  XShmSegmentInfo segment{};
};
