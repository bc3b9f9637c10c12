#pragma once
// The pixels a smooth line covers (raster/SmoothLine.h), a column at a time along its longer
// axis: the painting and the erase that turns them black again walk the same ones. Each column
// is a run of the same number of pixels across the line, as many as the line can cover in one,
// so that the walk takes the same turns column after column; a pixel of the run may lie just
// beyond the line and be covered by nothing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "scene/Surface.h"

namespace smooth_walk {

constexpr int32_t wholeCover = 65536;  // a pixel covered whole

// One line, from its end with the smaller u (steep: u is y, v is x) to the other, in an image
// uExtent pixels along and vExtent across.
struct TGeometry {
  bool steep, reversed;  // reversed: the walk starts at b
  int32_t uExtent, vExtent;
  double u0, v0, u1, v1;
  double slope;       // of v along u, -1 to 1
  double across;      // half the line's thickness along v
  double start, end;  // along u, the ends with their caps
  int32_t thickness;  // 2 * across, of wholeCover
  int32_t run;        // pixels a column covers at most
};

inline TGeometry GeometryOf(int32_t width, const TDevicePoint& a, const TDevicePoint& b, int32_t imageWidth,
                            int32_t imageHeight) {
  TGeometry g{};
  g.steep = std::llabs(int64_t{b.y} - a.y) > std::llabs(int64_t{b.x} - a.x);
  g.uExtent = g.steep ? imageHeight : imageWidth;
  g.vExtent = g.steep ? imageWidth : imageHeight;
  g.u0 = g.steep ? a.y : a.x, g.v0 = g.steep ? a.x : a.y;
  g.u1 = g.steep ? b.y : b.x, g.v1 = g.steep ? b.x : b.y;
  g.reversed = g.u0 > g.u1;
  if (g.reversed) {
    std::swap(g.u0, g.u1);
    std::swap(g.v0, g.v1);
  }
  const double length = g.u1 - g.u0;
  g.slope = length > 0.0 ? (g.v1 - g.v0) / length : 0.0;
  g.across = width * std::sqrt(1.0 + g.slope * g.slope) * 0.5;
  g.start = g.u0 - width * 0.5;
  g.end = g.u1 + width * 0.5;
  g.thickness = static_cast<int32_t>(2.0 * g.across * wholeCover + 0.5);
  // A band 2 * across thick meets at most this many unit squares.
  g.run = static_cast<int32_t>(std::ceil(2.0 * g.across)) + 1;
  return g;
}

// Asks for the memory at p to be brought into the cache to be written, where the compiler can.
inline void FetchAhead(const void* p) {
#if defined(__GNUC__)
  __builtin_prefetch(p, 1);
#else
  (void)p;
#endif
}

// One column's run of pixels in the image: at u along the longer axis, pixels n = from to
// from + count - 1 of the run (count > 0), the first of them at p, the next ones a step across
// apart; the line's top side lies phase (0 to wholeCover - 1) of a pixel into pixel 0 of the
// run; along (0 to 1) is the share of the column the line's length covers.
template <typename TPixel>
struct TColumn {
  int64_t u;
  TPixel* p;
  int32_t from, count, phase;
  double along;
};

// How much of the pixel n of a column's run the line covers, of wholeCover: the line, a pixel
// thick at least, goes from phase into pixel 0 to phase + thickness.
inline int32_t CoverOf(const TGeometry& g, int32_t phase, int32_t n) {
  if (n == 0) return std::min(wholeCover - phase, g.thickness);
  const int32_t cover = phase + g.thickness - n * wholeCover;
  return std::min(std::max(cover, 0), wholeCover);
}

// How far along the line (0 to 1) column u lies.
inline double ShareAt(const TGeometry& g, int64_t u) {
  const double length = g.u1 - g.u0;
  return length > 0.0 ? std::clamp((static_cast<double>(u) - g.u0) / length, 0.0, 1.0) : 0.0;
}

// visit(column) for every column of the line whose run reaches the image, in the order of u, in
// the image whose first pixel is origin, alongStep and acrossStep apart along u and across it.
template <typename TPixel, typename Visit>
void WalkColumns(const TGeometry& g, TPixel* origin, size_t alongStep, size_t acrossStep, Visit visit) {
  const double lastV = g.vExtent - 1.0;
  const auto lastPixel = static_cast<int64_t>(lastV);
  // A visited column's top lies within bias of 0, a whole number: adding it makes the top
  // positive, and truncation then rounds it down.
  const double bias = std::ceil(2.0 * g.across) + 2.0;
  const auto wholeBias = static_cast<int64_t>(bias);
  auto column = [&](double u, double centre, double along) {
    const double top = centre - g.across;
    if (top + 2.0 * g.across <= -0.5 || top >= lastV + 0.5) return;
    // The pixel that holds the top side (the unit square about its centre), and how far into it.
    const double shifted = top + 0.5 + bias;
    const auto whole = static_cast<int64_t>(shifted);
    const auto phase = static_cast<int32_t>((shifted - static_cast<double>(whole)) * wholeCover);
    const int64_t first = whole - wholeBias;
    const int64_t from = std::max<int64_t>(first, 0), to = std::min<int64_t>(first + g.run - 1, lastPixel);
    TPixel* p = origin + static_cast<size_t>(u) * alongStep + static_cast<size_t>(from) * acrossStep;
    visit(TColumn<TPixel>{static_cast<int64_t>(u), p, static_cast<int32_t>(from - first),
                          static_cast<int32_t>(to - from + 1), phase, along});
  };
  // Beyond its ends the line is its pen's half width long, across the end's column; between
  // them (whole columns, as the width is a pixel at least) it runs along its slope.
  auto cap = [&](double u, double centre) {
    const double along = std::min(u + 0.5, g.end) - std::max(u - 0.5, g.start);
    if (along > 0.0) column(u, centre, std::min(along, 1.0));
  };
  const double lastU = g.uExtent - 1.0;
  const double lastBefore = std::min(g.u0 - 1.0, lastU);
  for (double u = std::max(std::ceil(g.start - 0.5), 0.0); u <= lastBefore; ++u) cap(u, g.v0);
  const double firstBody = std::max(g.u0, 0.0), lastBody = std::min(g.u1, lastU);
  const double low = std::min(g.v0, g.v1), high = std::max(g.v0, g.v1);
  if (low - g.across - 0.5 >= 0.0 && high + g.run + 1.0 <= lastV) {
    // Every run of the body lies in the image: the top side is followed in 32.32 fixed point.
    constexpr double one = 4294967296.0;
    int64_t top = static_cast<int64_t>((g.v0 + (firstBody - g.u0) * g.slope - g.across + 0.5) * one);
    const auto step = static_cast<int64_t>(std::llround(g.slope * one));
    TPixel* base = origin + static_cast<size_t>(firstBody) * alongStep;
    for (auto u = static_cast<int64_t>(firstBody); u <= lastBody; ++u, top += step, base += alongStep) {
      const auto phase = static_cast<int32_t>(static_cast<uint32_t>(top) >> 16);
      // The column eight ahead is asked for now: past the cache, a blend waits for its pixels.
      if (u + 8 <= lastBody) FetchAhead(base + 8 * alongStep + static_cast<size_t>((top + 8 * step) >> 32) * acrossStep);
      visit(TColumn<TPixel>{u, base + static_cast<size_t>(top >> 32) * acrossStep, 0, g.run, phase, 1.0});
    }
  } else {
    for (double u = firstBody; u <= lastBody; ++u) column(u, g.v0 + (u - g.u0) * g.slope, 1.0);
  }
  const double lastAfter = std::min(std::floor(g.end + 0.5), lastU);
  for (double u = std::max(g.u1 + 1.0, 0.0); u <= lastAfter; ++u) cap(u, g.v1);
}

}  // namespace smooth_walk
