/*
 * Each frame copies the rectangles its back buffer reports into the picture and adds the same
 * tiles to a mask, which gathers them over several frames until the caller takes them.
 */
#include "webhost/CanvasWindow.h"

#include <algorithm>

TCanvasWindow::TCanvasWindow(int32_t width, int32_t height)
    : TSaverWindow(0), image(std::max(width, 1), std::max(height, 1)),
      picture(static_cast<size_t>(image.Width()) * image.Height(), CanvasPixel(0)) {
  this->width = image.Width();
  this->height = image.Height();
  buffer.Bind(image);
  const TIntRect client{0, 0, width, height};
  copied.Reset(client, TileSizeFor(client));
  copied.SetAll();
}

void TCanvasWindow::EndFrame(const TTileMask& changed) {
  const TTileMask& sent = buffer.EndFrame(changed);
  for (const TIntRect& r : sent.Rects()) {
    for (int32_t y = r.top; y < r.bottom; ++y) {
      const TRasterPixel* from = image.Row(y);
      uint32_t* to = picture.data() + static_cast<size_t>(y) * width;
      for (int32_t x = r.left; x < r.right; ++x) to[x] = CanvasPixel(from[x]);
    }
  }
  copied.Unite(sent);
}

const std::vector<TIntRect>& TCanvasWindow::TakeChangedBands() {
  bands.clear();
  for (const TIntRect& r : copied.Bands()) {
    // Runs with the same top are joined into one rectangle, gap included: 0 to 64 and 128 to 192
    // become 0 to 192. This needs a band's runs to come one after another, left to right.
    if (!bands.empty() && bands.back().top == r.top) {
      bands.back().right = r.right;
    } else {
      bands.push_back(r);
    }
  }
  copied.Clear();
  return bands;
}
