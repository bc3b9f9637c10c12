#include "x11/X11SaverWindow.h"

#include <algorithm>
#include <cstdio>

namespace {

// Image positions on the wire are signed 16-bit numbers.
constexpr int32_t maxSide = 32767;

double Pixels(const std::vector<TIntRect>& rects) {
  double sum = 0.0;
  for (const TIntRect& r : rects) sum += static_cast<double>(r.right - r.left) * (r.bottom - r.top);
  return sum;
}

}  // namespace


TX11SaverWindow::TX11SaverWindow(Display* display, Window target, const TWindowVisual& visual)
    : TSaverWindow(0), display(display), target(target), visual(visual), gc(XCreateGC(display, target, 0, nullptr)) {}

TX11SaverWindow::~TX11SaverWindow() {
  buffer.Unbind();
  image.reset();
  XFreeGC(display, gc);
}

bool TX11SaverWindow::Resize(int32_t newWidth, int32_t newHeight, std::string& error) {
  if (newWidth > maxSide || newHeight > maxSide) {
    char name[32];
    std::snprintf(name, sizeof name, "0x%lx", target);
    error = "window " + std::string(name) + " is " + std::to_string(newWidth) + "x" +
            std::to_string(newHeight) + ", more than the 32767 pixels a side that X images reach";
    return false;
  }
  buffer.Unbind();
  raster.reset();  // it may draw in the image's memory
  image.reset();   // the old shared segment goes before a new one is made
  image = std::make_unique<TImageBuffer>(display, visual.visual, visual.depth, newWidth, newHeight);
  const XImage* x = image->Get();
  if (!x) {
    error = "cannot make an image of " + std::to_string(newWidth) + "x" + std::to_string(newHeight);
    return false;
  }
  if (!DescribePixelFormat(static_cast<uint32_t>(x->red_mask), static_cast<uint32_t>(x->green_mask),
                           static_cast<uint32_t>(x->blue_mask), x->depth, x->bits_per_pixel,
                           x->byte_order == MSBFirst, format, error)) {
    return false;
  }
  direct = IsBackBufferLayout(format);
  if (direct) {
    raster.emplace(reinterpret_cast<TRasterPixel*>(x->data), newWidth, newHeight,
                   static_cast<size_t>(x->bytes_per_line));
  } else {
    raster.emplace(newWidth, newHeight);
  }
  buffer.Bind(*raster);
  width = newWidth;
  height = newHeight;
  return true;
}

void TX11SaverWindow::Repaint(const TIntRect& area) {
  if (!image || !image->Get()) return;
  image->Put(target, gc, area);
  if (cornerText && cornerText->Overlaps(area)) cornerText->Draw();
  XSync(display, False);  // the next frame draws in the image the server reads
}

void TX11SaverWindow::ShowCornerText(const std::string& line) {
  if (!cornerText) cornerText = std::make_unique<TCornerText>(display, target, visual.visual);
  const TIntRect area = cornerText->SetText(line);
  if (area.right > 0) Repaint(area);
}

TIntRect TX11SaverWindow::QueryClientRect() const { return {0, 0, width, height}; }

// In shared memory the server's cost of a rectangle weighs about as much as the pixels that the
// finer rectangles save, and marking every line's pixels costs the program more than that: there
// the changed tiles are sent. Through a socket every pixel travels, and the finer rectangles pay.
TSurface* TX11SaverWindow::BeginFrame() {
  return buffer.BeginFrame(true, image && !image->Shared());
}

bool TX11SaverWindow::Send(const TIntRect& r) {
  const int32_t left = std::max(r.left, 0), right = std::min(r.right, width);
  const int32_t top = std::max(r.top, 0), bottom = std::min(r.bottom, height);
  if (right <= left || bottom <= top) return false;
  const size_t bytesPerPixel = static_cast<size_t>(format.bytesPerPixel);
  for (int32_t y = top; y < bottom && !direct; ++y) {
    ConvertPixels(format, raster->Row(y) + left, right - left, image->Row(y) + bytesPerPixel * left);
  }
  image->Put(target, gc, {left, top, right, bottom});
  return cornerText && cornerText->Overlaps({left, top, right, bottom});
}

void TX11SaverWindow::EndFrame(const TTileMask& changed) {
  const TTileMask& tiles = buffer.EndFrame(changed);
  if (!raster || !image || !image->Get()) return;
  bool overText = false;
  if (sendAll) {
    overText = Send({0, 0, width, height});
    sendAll = false;
  } else if (image->Shared()) {
    for (const TIntRect& r : tiles.Rects()) overText |= Send(r);
  } else {
    // The blocks, unless they come to more pixels than the tiles (a frame erased by filling its
    // tiles writes them whole, and the joins add to that).
    const std::vector<TIntRect>& blocks = buffer.TakeWrittenRects(TBlockJoin{});
    const bool fewer = Pixels(blocks) < Pixels(tiles.Rects());
    for (const TIntRect& r : fewer ? blocks : tiles.Rects()) overText |= Send(r);
  }
  if (overText) cornerText->Draw();
  ++framesSent;
  XSync(display, False);
}
