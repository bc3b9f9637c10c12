#pragma once
// The drawing target of the scene: what a frame does in a window's back buffer, in the scene's
// own terms (the erase of the last frame, lines by edge class, faces by colour). The back end
// keeps whatever it needs to paint them.
#include <cstddef>
#include <cstdint>

using TColour = uint32_t;  // red in the low byte, then green, then blue

struct TDevicePoint {
  int32_t x = 0, y = 0;
};

struct TIntRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

inline constexpr TColour MakeColour(uint32_t red, uint32_t green, uint32_t blue) {
  return red | (green << 8) | (blue << 16);
}

// The classes of wireframe edges, each drawn with its own pen (scene/Pens.h); penNone is an edge
// not classified yet.
enum TPen : uint8_t { penNone = 0, penVisible, penBack, penHidden, penFront };

// The widest pen's width. A pen puts the square of its width on every point of a line's walk,
// and the walk keeps to the box of the line's ends, so no pixel a frame paints lies further than
// penReach from that box: the erase of the last frame and the tile mask's margin rest on it.
constexpr int32_t widestPen = 2;
constexpr int32_t penReach = widestPen / 2;
// Pens scaled for large windows (TSaverWindow::penScale) are scale times as wide, up to this.
constexpr int32_t largestPenScale = 8;
constexpr int32_t ScaledPenReach(int32_t scale) { return penReach * scale; }
// How far beyond the box of a smooth line's ends its pixels can reach, for a pen width pixels
// wide: at 45 degrees it is half the width times the square root of two across the line, plus
// the half pixel that a pixel it touches reaches beyond it (at most 0.7072 of the width, rounded
// up); and the widest reach of smooth lines drawn with the pens scaled by scale.
constexpr int32_t SmoothLineReach(int32_t width) { return (width * 725 + 1023) / 1024; }
constexpr int32_t SmoothPenReach(int32_t scale) { return SmoothLineReach(widestPen * scale); }

class TTileMask;

// A line drawn in a style of its own rather than its class's pen: width pixels wide, its colour
// taken along ramp (count colours, not owned) from position from at its first end to position to
// at its last (0 to count - 1, ends included), following the walk. A one-colour ramp gives a
// plain line of that width. A smooth line is drawn by coverage (antialiased), opacity (1 to 256)
// of 256 parts its colour where it covers a pixel whole; its pixels reach SmoothPenReach beyond
// the box of its ends (raster/SmoothLine.h).
struct TLineStyle {
  int32_t width = 1;
  const TColour* ramp = nullptr;
  int32_t count = 0;
  double from = 0.0, to = 0.0;
  bool smooth = false;
  int32_t opacity = 256;
};

// One frame's drawing on a window's back buffer.
class TSurface {
 public:
  virtual ~TSurface() = default;
  // Turns black what the last frame drew, first in every frame: every pixel it painted lies in
  // box (right and bottom exclusive) and in the set tiles of drawn.
  virtual void EraseLastFrame(const TTileMask& drawn, const TIntRect& box) = 0;
  // An edge from a to b (both ends drawn but for the thin pen's last point) with the pen of its
  // class, penVisible to penFront.
  virtual void Line(TPen pen, const TDevicePoint& a, const TDevicePoint& b) = 0;
  // A face filled in colour by the even-odd rule, without outline; its right and bottom edges are
  // left out, as a rectangle fill's are.
  virtual void Face(TColour colour, const TDevicePoint* points, int count) = 0;
  // The same line in a style of its own; width at most the reach of the widest scaled pen.
  virtual void StyledLine(const TLineStyle& style, const TDevicePoint& a, const TDevicePoint& b) = 0;
  // The same face laid over what is drawn already, opacity (1 to 256) of 256 parts its colour.
  virtual void TranslucentFace(TColour colour, int32_t opacity, const TDevicePoint* points, int count) = 0;
  // From SetClip on, every pixel drawn lies in r too (right and bottom exclusive; an eye's half
  // of the window), until ResetClip lets the drawing reach the whole window again. The erase of
  // the last frame comes before any clip. A surface without them draws unclipped.
  virtual void SetClip(const TIntRect& r) { (void)r; }
  virtual void ResetClip() {}
  // Two pictures made one by channels (an anaglyph), drawn so at once: from DrawInChannels on, the
  // lines of the pens (Line) and the opaque faces (Face) are drawn by their colour's brightness
  // in the channels of own, leaving those of keep as they are and the others black, until
  // EndChannels. False, and nothing changes, where the surface cannot; the other drawing calls
  // are not drawn so, and the scene uses the passes below for them.
  virtual bool DrawInChannels(TColour own, TColour keep) { return (void)own, (void)keep, false; }
  virtual void EndChannels() {}
  // Or made one after they are drawn: SetAsideBrightness keeps the brightness of
  // the pixels in area's tiles (the first picture, black outside them) aside and turns them black
  // for the second picture; TakeBackChannels then shows every pixel of area's tiles (the second
  // picture's and the first's) by its own brightness in the channels other than channels, and by
  // the one set aside in channels. A surface without them leaves the pictures over one another.
  virtual void SetAsideBrightness(const TTileMask& area) { (void)area; }
  virtual void TakeBackChannels(const TTileMask& area, TColour channels) { (void)area, (void)channels; }
};
