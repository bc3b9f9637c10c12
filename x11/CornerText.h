#pragma once
// One line of text in the top left corner of a window, drawn by the X server in white on a black
// box over the picture (the frame-rate line). The window's own picture is not touched: whoever
// sends picture pixels over the box draws the line again, and a line that shrinks has the picture
// sent again over the old box first. Owns its graphics context and font.
#include <X11/Xlib.h>

#include <string>

#include "scene/Surface.h"

class TCornerText {
 public:
  // visual is the window's, a TrueColor one.
  TCornerText(Display* display, Window window, const Visual* visual);
  ~TCornerText();
  TCornerText(const TCornerText&) = delete;
  TCornerText& operator=(const TCornerText&) = delete;

  // Sets the line; returns the box it and the last line covered, in window pixels.
  TIntRect SetText(const std::string& line);
  const TIntRect& Box() const { return box; }
  bool Overlaps(const TIntRect& r) const;
  void Draw() const;

 private:
  Display* display;
  Window window;
  GC gc;
  unsigned long white;  // in the window's visual; black is 0
  XFontStruct* font;  // null when the server has no font to give
  std::string text;
  TIntRect box{0, 0, 0, 0};
};
