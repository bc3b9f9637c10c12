#include "raster/SmoothLine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "raster/SmoothWalk.h"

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
  uint32_t red, green, blue;
};

inline TLinearColour ToLinear(const TLightTables& t, TRasterPixel pixel) {
  return {t.linear[pixel >> 16 & 0xFFu], t.linear[pixel >> 8 & 0xFFu], t.linear[pixel & 0xFFu]};
}

// The pixel blended towards colour by alpha (0 to 32768) of 32768, in linear light: at 0 the
// pixel itself, at 32768 the colour's (the tables give back every channel value they take).
// Over black, the usual case of a wireframe, only the colour's light is scaled.
inline TRasterPixel BlendLinear(const uint16_t* linear, const uint8_t* encoded, TRasterPixel pixel,
                                const TLinearColour& colour, uint32_t alpha) {
  if (pixel == 0) {
    return uint32_t{encoded[colour.red * alpha >> 19]} << 16 | uint32_t{encoded[colour.green * alpha >> 19]} << 8 |
           encoded[colour.blue * alpha >> 19];
  }
  // under + (to - under) * alpha / 32768, rounded down, in unsigned arithmetic: the offset keeps
  // the product's sum positive, and wrapping leaves the sum as it is.
  auto mix = [&](uint32_t under, uint32_t to) -> uint32_t {
    const uint32_t scaled = ((to - under) * alpha + (65535u << 15)) >> 15;
    return encoded[(under + scaled - 65535u) >> 4];
  };
  return mix(linear[pixel >> 16 & 0xFFu], colour.red) << 16 | mix(linear[pixel >> 8 & 0xFFu], colour.green) << 8 |
         mix(linear[pixel & 0xFFu], colour.blue);
}

}  // namespace

uint16_t LinearLight(uint8_t value) { return LightTables().linear[value]; }
uint8_t EncodedLight(uint16_t linear) { return LightTables().encoded[linear >> 4]; }

void PaintSmoothLine(TRasterImage& image, const TLineStyle& style, const TDevicePoint& a, const TDevicePoint& b,
                     int32_t opacity) {
  if (style.width <= 0 || style.count <= 0 || !style.ramp || opacity <= 0) return;
  const smooth_walk::TGeometry g = smooth_walk::GeometryOf(style.width, a, b, image.Width(), image.Height());
  const size_t stride = image.Stride();
  const TLightTables& tables = LightTables();
  const uint16_t* const linear = tables.linear.data();
  const uint8_t* const encoded = tables.encoded.data();
  const double last = style.count - 1;
  const double from = std::clamp(style.from, 0.0, last), to = std::clamp(style.to, 0.0, last);
  const double first = g.reversed ? to : from, change = g.reversed ? from - to : to - from;
  auto colourAt = [&](double position) {
    return ToLinear(tables,
                    RasterPixel(style.ramp[std::clamp(static_cast<int32_t>(position + 0.5), 0, style.count - 1)]));
  };
  // One colour along the whole line, the usual case, is looked up once.
  const bool oneColour = style.count == 1 || from == to;
  TLinearColour colour = colourAt(from);
  const double whole = std::min(opacity, 256) * 128.0;  // a whole pixel's alpha, of 32768
  const auto wholeWeight = static_cast<uint32_t>(whole);
  smooth_walk::WalkColumns(g, image.Row(0), g.steep ? stride : 1, g.steep ? 1 : stride,
                           [&](const smooth_walk::TColumn<TRasterPixel>& c) {
    if (!oneColour) colour = colourAt(first + change * smooth_walk::ShareAt(g, c.u));
    // The cover (of 65536) times weight (of 32768) is the alpha, of 32768.
    const uint32_t weight = c.along < 1.0 ? static_cast<uint32_t>(c.along * whole + 0.5) : wholeWeight;
    TRasterPixel* p = c.p;
    for (int32_t n = c.from; n < c.from + c.count; ++n, p += g.steep ? 1 : stride) {
      const uint32_t alpha = static_cast<uint32_t>(smooth_walk::CoverOf(g, c.phase, n)) * weight >> 16;
      *p = BlendLinear(linear, encoded, *p, colour, alpha);
    }
  });
}

void EraseSmoothLine(TRasterImage& image, int32_t width, const TDevicePoint& a, const TDevicePoint& b) {
  if (width <= 0) return;
  const smooth_walk::TGeometry g = smooth_walk::GeometryOf(width, a, b, image.Width(), image.Height());
  const size_t stride = image.Stride(), acrossStep = g.steep ? 1 : stride;
  smooth_walk::WalkColumns(g, image.Row(0), g.steep ? stride : 1, acrossStep,
                           [&](const smooth_walk::TColumn<TRasterPixel>& c) {
    TRasterPixel* p = c.p;
    for (int32_t n = 0; n < c.count; ++n, p += acrossStep) *p = 0;
  });
}
