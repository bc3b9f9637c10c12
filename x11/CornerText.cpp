/*
 * Draws one line of text over a window's corner. SetText measures the line and stores its box, and
 * Overlaps and Draw work from that box. Without a font the box stays empty and Draw does nothing.
 */
#include "x11/CornerText.h"

#include <algorithm>

namespace {

constexpr int margin = 3;  // pixels of box around the text

}  // namespace

TCornerText::TCornerText(Display* display, Window window, const Visual* visual)
    : display(display), window(window), gc(XCreateGC(display, window, 0, nullptr)),
      white(visual->red_mask | visual->green_mask | visual->blue_mask),
      font(XLoadQueryFont(display, "fixed")) {
  if (font) XSetFont(display, gc, font->fid);
}

TCornerText::~TCornerText() {
  if (font) XFreeFont(display, font);
  XFreeGC(display, gc);
}

TIntRect TCornerText::SetText(const std::string& line) {
  const TIntRect old = box;
  text = line;
  box = {0, 0, 0, 0};
  if (font && !text.empty()) {
    const int width = XTextWidth(font, text.data(), static_cast<int>(text.size()));
    box = {0, 0, width + 2 * margin, font->ascent + font->descent + 2 * margin};
  }
  // Both boxes start at 0,0, so the larger sides cover both: 60 wide before and 40 now gives 60.
  return {0, 0, std::max(old.right, box.right), std::max(old.bottom, box.bottom)};
}

bool TCornerText::Overlaps(const TIntRect& r) const {
  return r.left < box.right && box.left < r.right && r.top < box.bottom && box.top < r.bottom;
}

void TCornerText::Draw() const {
  // This also guards font, which is null only when the box is empty.
  if (box.right <= 0) return;
  XSetForeground(display, gc, 0);
  XFillRectangle(display, window, gc, 0, 0, static_cast<unsigned>(box.right), static_cast<unsigned>(box.bottom));
  XSetForeground(display, gc, white);
  // XDrawString takes the baseline, so the ascent is added to the top margin.
  XDrawString(display, window, gc, margin, margin + font->ascent, text.data(), static_cast<int>(text.size()));
}
