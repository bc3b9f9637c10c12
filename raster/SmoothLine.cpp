#include "raster/SmoothLine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

struct TLightTables {
  std::array<uint16_t, 256> linear;
  std::array<uint8_t, 4096> encoded;
};

const TLightTables& LightTables() {
  static const TLightTables tables = [] {
    TLightTables t{};
    for (int v = 0; v < 256; ++v) {
      const double c = v / 255.0;
      const double l = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
      t.linear[v] = static_cast<uint16_t>(std::lround(l * 65535.0));
    }
    for (int i = 0; i < 4096; ++i) {
      const double l = (i * 16 + 8) / 65535.0;
      const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
      t.encoded[i] = static_cast<uint8_t>(std::clamp<long>(std::lround(c * 255.0), 0, 255));
    }
    return t;
  }();
  return tables;
}

// A colour in linear light, channel by channel as the pixel holds them (red, green, blue).
struct TLinearColour {
  int32_t red, green, blue;
};

TLinearColour ToLinear(TRasterPixel pixel) {
  const TLightTables& t = LightTables();
  return {t.linear[pixel >> 16 & 0xFFu], t.linear[pixel >> 8 & 0xFFu], t.linear[pixel & 0xFFu]};
}

// pixel blended towards colour (of which solid is the pixel itself) by alpha of 65536.
TRasterPixel BlendLinear(TRasterPixel pixel, const TLinearColour& colour, TRasterPixel solid, int32_t alpha) {
  if (alpha >= 65536) return solid;
  const TLightTables& t = LightTables();
  const TLinearColour under = ToLinear(pixel);
  auto mix = [&](int32_t from, int32_t to) -> uint32_t {
    const int32_t l = from + static_cast<int32_t>((int64_t{to - from} * alpha) >> 16);
    return t.encoded[static_cast<uint32_t>(l) >> 4];
  };
  return mix(under.red, colour.red) << 16 | mix(under.green, colour.green) << 8 | mix(under.blue, colour.blue);
}

}  // namespace

uint16_t LinearLight(uint8_t value) { return LightTables().linear[value]; }
uint8_t EncodedLight(uint16_t linear) { return LightTables().encoded[linear >> 4]; }

void PaintSmoothLine(TRasterImage& image, const TLineStyle& style, const TDevicePoint& a, const TDevicePoint& b,
                     int32_t opacity) {
  if (style.width <= 0 || style.count <= 0 || !style.ramp || opacity <= 0) return;
  opacity = std::min(opacity, 256);
  const bool steep = std::llabs(int64_t{b.y} - a.y) > std::llabs(int64_t{b.x} - a.x);
  // u along the longer axis, v across it, in the image's units; the image's extent on each.
  double u0 = steep ? a.y : a.x, v0 = steep ? a.x : a.y, u1 = steep ? b.y : b.x, v1 = steep ? b.x : b.y;
  const int32_t uExtent = steep ? image.Height() : image.Width(), vExtent = steep ? image.Width() : image.Height();
  const double last = style.count - 1;
  double from = std::clamp(style.from, 0.0, last), to = std::clamp(style.to, 0.0, last);
  if (u0 > u1) {
    std::swap(u0, u1);
    std::swap(v0, v1);
    std::swap(from, to);
  }
  const double length = u1 - u0;
  const double slope = length > 0.0 ? (v1 - v0) / length : 0.0;
  const double half = style.width * 0.5;
  const double across = style.width * std::sqrt(1.0 + slope * slope) * 0.5;  // half the thickness along v
  const double start = u0 - half, end = u1 + half;
  const auto firstU = static_cast<int64_t>(std::max(std::ceil(start - 0.5), 0.0));
  const auto lastU = static_cast<int64_t>(std::min(std::floor(end + 0.5), uExtent - 1.0));
  TRasterPixel* const origin = image.Row(0);
  const size_t stride = image.Stride();
  for (int64_t u = firstU; u <= lastU; ++u) {
    // The share of this column (or row) the line's length covers, and where it crosses it.
    const double along = std::min(u + 0.5, end) - std::max(u - 0.5, start);
    if (along <= 0.0) continue;
    const double t = std::clamp((u - u0) / (length > 0.0 ? length : 1.0), 0.0, 1.0);
    const double centre = v0 + (std::clamp<double>(u, u0, u1) - u0) * slope;
    const auto firstV = static_cast<int64_t>(std::max(std::ceil(centre - across - 0.5), 0.0));
    const auto lastV = static_cast<int64_t>(std::min(std::floor(centre + across + 0.5), vExtent - 1.0));
    if (firstV > lastV) continue;
    const auto position = static_cast<int32_t>(std::lround(from + (to - from) * t));
    const TRasterPixel solid = RasterPixel(style.ramp[std::clamp(position, 0, style.count - 1)]);
    const TLinearColour colour = ToLinear(solid);
    const double weight = std::min(along, 1.0) * opacity * 256.0;  // of 65536
    for (int64_t v = firstV; v <= lastV; ++v) {
      const double cover = std::min(v + 0.5, centre + across) - std::max(v - 0.5, centre - across);
      if (cover <= 0.0) continue;
      const auto alpha = static_cast<int32_t>(std::lround(std::min(cover, 1.0) * weight));
      if (alpha <= 0) continue;
      TRasterPixel& p = steep ? origin[static_cast<size_t>(u) * stride + static_cast<size_t>(v)]
                              : origin[static_cast<size_t>(v) * stride + static_cast<size_t>(u)];
      p = BlendLinear(p, colour, solid, alpha);
    }
  }
}
