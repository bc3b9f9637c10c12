/*
 * Keeps a canvas-ordered copy of the back buffer up to date. EndFrame converts just the rectangles
 * the buffer reports and widens changedBox by each, until TakeChangedBox hands the box over and
 * empties it.
 */
#include "webhost/CanvasWindow.h"

#include <algorithm>

// The class declares image first, so it is built first and the other members can take the clamped
// size from it.
TCanvasWindow::TCanvasWindow(int32_t width, int32_t height)
    : TSaverWindow(0), image(std::max(width, 1), std::max(height, 1)),
      picture(static_cast<size_t>(image.Width()) * image.Height(), CanvasPixel(0)),
      changedBox{0, 0, image.Width(), image.Height()} {
  this->width = image.Width();
  this->height = image.Height();
  buffer.Bind(image);
}

void TCanvasWindow::EndFrame(const TTileMask& changed) {
  for (const TIntRect& r : buffer.EndFrame(changed).Rects()) {
    for (int32_t y = r.top; y < r.bottom; ++y) {
      const TRasterPixel* from = image.Row(y);
      uint32_t* to = picture.data() + static_cast<size_t>(y) * width;
      for (int32_t x = r.left; x < r.right; ++x) to[x] = CanvasPixel(from[x]);
    }
    // An empty box is replaced, since joining with {0,0,0,0} would stretch the result to the top
    // left corner.
    if (changedBox.right <= changedBox.left || changedBox.bottom <= changedBox.top) {
      changedBox = r;
    } else {
      changedBox = {std::min(changedBox.left, r.left), std::min(changedBox.top, r.top),
                    std::max(changedBox.right, r.right), std::max(changedBox.bottom, r.bottom)};
    }
  }
}

TIntRect TCanvasWindow::TakeChangedBox() {
  const TIntRect box = changedBox;
  changedBox = {0, 0, 0, 0};
  return box;
}
