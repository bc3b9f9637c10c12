/*
 * Makes one XImage for the picture and sends clipped rectangles of it to a drawable. The
 * constructor tries a shared segment first and falls back to ordinary memory; the flag shared
 * records the outcome, and both Put and the destructor branch on it, because the two kinds are
 * sent and released by different calls. The display is borrowed and must outlive the buffer.
 */
#include "x11/ImageBuffer.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>

#include "x11/XErrors.h"

TImageBuffer::TImageBuffer(Display* display, Visual* visual, int depth, int32_t width, int32_t height)
    : display(display) {
  if (!CreateShared(visual, depth, width, height)) CreatePlain(visual, depth, width, height);
}

bool TImageBuffer::CreateShared(Visual* visual, int depth, int32_t width, int32_t height) {
  if (!XShmQueryExtension(display)) return false;
  image = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &segment,
                          static_cast<unsigned>(width), static_cast<unsigned>(height));
  if (!image) return false;
  // Xlib has set bytes_per_line with its padding, so the size comes from the image and not from
  // width.
  const size_t bytes = static_cast<size_t>(image->bytes_per_line) * image->height;
  segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (segment.shmid >= 0) {
    void* address = shmat(segment.shmid, nullptr, 0);
    if (address != reinterpret_cast<void*>(-1)) {
      segment.shmaddr = image->data = static_cast<char*>(address);
      segment.readOnly = False;
      // A server on another machine, or one that may not read this process's segments, says
      // yes to the query and fails the attach.
      TXErrorTrap trap(display);
      // XShmAttach only queues its request, so its result cannot show a refusal by the server;
      // that arrives as an X error, which the trap is asked about.
      const bool attached = XShmAttach(display, &segment) && !trap.Failed();
      // Marked for removal now, the segment goes when both sides have detached, whatever happens.
      shmctl(segment.shmid, IPC_RMID, nullptr);
      if (attached) {
        shared = true;
        return true;
      }
      shmdt(address);
    } else {
      shmctl(segment.shmid, IPC_RMID, nullptr);
    }
  }
  // The segment is no longer mapped here, so the image lets go of its address first.
  image->data = nullptr;
  XDestroyImage(image);
  image = nullptr;
  return false;
}

void TImageBuffer::CreatePlain(Visual* visual, int depth, int32_t width, int32_t height) {
  // Rows are padded to 32 bits: 5 pixels of 16 bits take 12 bytes, not 10.
  image = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, nullptr,
                       static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
  if (!image) return;
  // XDestroyImage frees the pixels with free().
  image->data = static_cast<char*>(std::calloc(static_cast<size_t>(image->bytes_per_line), image->height));
  if (!image->data) {
    XDestroyImage(image);
    image = nullptr;
  }
}

TImageBuffer::~TImageBuffer() {
  if (!image) return;
  if (shared) {
    XShmDetach(display, &segment);
    // The server handles the detach, and any puts queued before it, before the memory is unmapped
    // here.
    XSync(display, False);
    shmdt(segment.shmaddr);
    image->data = nullptr;
  }
  XDestroyImage(image);
}

void TImageBuffer::Put(Drawable drawable, GC gc, const TIntRect& r) const {
  const int32_t left = std::max(r.left, 0), top = std::max(r.top, 0);
  const int32_t right = std::min(r.right, image->width), bottom = std::min(r.bottom, image->height);
  if (right <= left || bottom <= top) return;
  const auto w = static_cast<unsigned>(right - left), h = static_cast<unsigned>(bottom - top);
  if (shared) {
    XShmPutImage(display, drawable, gc, image, left, top, left, top, w, h, False);
  } else {
    XPutImage(display, drawable, gc, image, left, top, left, top, w, h);
  }
}
