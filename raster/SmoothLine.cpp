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

inline TLinearColour ToLinear(const TLightTables& t, TRasterPixel pixel) {
  return {t.linear[pixel >> 16 & 0xFFu], t.linear[pixel >> 8 & 0xFFu], t.linear[pixel & 0xFFu]};
}

// pixel blended towards colour (of which solid is the pixel itself) by alpha of 65536, in linear
// light. Over black, the usual case of a wireframe, only the colour's light is scaled.
inline TRasterPixel BlendLinear(const TLightTables& t, TRasterPixel pixel, const TLinearColour& colour,
                                TRasterPixel solid, int32_t alpha) {
  if (alpha >= 65536 || pixel == solid) return solid;
  auto encode = [&](int32_t l) -> uint32_t { return t.encoded[static_cast<uint32_t>(l) >> 4]; };
  if (pixel == 0) {
    const auto a = static_cast<uint32_t>(alpha);
    auto scaled = [a](int32_t l) { return static_cast<int32_t>((static_cast<uint32_t>(l) * a) >> 16); };
    return encode(scaled(colour.red)) << 16 | encode(scaled(colour.green)) << 8 | encode(scaled(colour.blue));
  }
  const TLinearColour under = ToLinear(t, pixel);
  auto mix = [&](int32_t from, int32_t to) { return encode(from + static_cast<int32_t>((int64_t{to - from} * alpha) >> 16)); };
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
  const TLightTables& tables = LightTables();
  // One colour along the whole line, the usual case, is looked up once.
  const bool oneColour = style.count == 1 || from == to;
  TRasterPixel solid = RasterPixel(style.ramp[std::clamp(static_cast<int32_t>(from + 0.5), 0, style.count - 1)]);
  TLinearColour colour = ToLinear(tables, solid);
  const double perU = length > 0.0 ? 1.0 / length : 0.0;
  for (int64_t u = firstU; u <= lastU; ++u) {
    // The share of this column (or row) the line's length covers, and where it crosses it.
    const double along = std::min(u + 0.5, end) - std::max(u - 0.5, start);
    if (along <= 0.0) continue;
    const double centre = v0 + (std::clamp<double>(static_cast<double>(u), u0, u1) - u0) * slope;
    const double top = centre - across, bottom = centre + across;
    const auto firstV = static_cast<int64_t>(std::max(std::ceil(top - 0.5), 0.0));
    const auto lastV = static_cast<int64_t>(std::min(std::floor(bottom + 0.5), vExtent - 1.0));
    if (firstV > lastV) continue;
    if (!oneColour) {
      const double t = std::clamp((u - u0) * perU, 0.0, 1.0);
      const auto position = static_cast<int32_t>(from + (to - from) * t + 0.5);
      solid = RasterPixel(style.ramp[std::clamp(position, 0, style.count - 1)]);
      colour = ToLinear(tables, solid);
    }
    const double weight = std::min(along, 1.0) * opacity * 256.0;  // of 65536
    const size_t step = steep ? 1 : stride;
    TRasterPixel* p = steep ? origin + static_cast<size_t>(u) * stride + static_cast<size_t>(firstV)
                            : origin + static_cast<size_t>(firstV) * stride + static_cast<size_t>(u);
    for (int64_t v = firstV; v <= lastV; ++v, p += step) {
      const double cover = std::min(v + 0.5, bottom) - std::max(v - 0.5, top);
      if (cover <= 0.0) continue;
      const auto alpha = static_cast<int32_t>(std::min(cover, 1.0) * weight + 0.5);
      if (alpha > 0) *p = BlendLinear(tables, *p, colour, solid, alpha);
    }
  }
}
