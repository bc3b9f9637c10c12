// Cost of the lines alone, apart from the frame: 1200 lines 48 pixels long at every slope, as
// many as the 120-cell's wireframe draws at 1024x768, drawn in a 1024x768 image and erased
// again, with the thin pens or smooth (by coverage) one and two pixels wide, over black or over
// the lines drawn already (overlap 1: each line drawn twice, the second time over itself and
// its neighbours).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "raster/RasterImage.h"
#include "raster/RasterSurface.h"
#include "raster/SmoothLine.h"

namespace {

struct TBenchLine {
  TDevicePoint a, b;
};

std::vector<TBenchLine> BenchLines() {
  std::vector<TBenchLine> lines;
  uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
  for (int n = 0; n < 1200; ++n) {
    const double angle = next() / 65536.0 * 6.283185307179586;
    const int32_t x = 50 + static_cast<int32_t>(next() % 924), y = 50 + static_cast<int32_t>(next() % 668);
    lines.push_back({{x, y},
                     {x + static_cast<int32_t>(std::lround(48 * std::cos(angle))),
                      y + static_cast<int32_t>(std::lround(48 * std::sin(angle)))}});
  }
  return lines;
}

// Arguments: 0 the thin pens (one and two pixels), 1 smooth one pixel wide, 2 smooth two pixels
// wide; and 0 over black, 1 over the lines.
void BM_Lines1024x768(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const bool overlap = state.range(1) != 0;
  const std::vector<TBenchLine> lines = BenchLines();
  TRasterImage image(1024, 768);
  TRasterSurface surface(image);
  const TColour white = MakeColour(255, 255, 255);
  TLineStyle style;
  style.width = kind;
  style.ramp = &white;
  style.count = 1;
  style.smooth = true;
  for (auto _ : state) {
    for (int pass = 0; pass <= overlap; ++pass) {
      for (size_t n = 0; n < lines.size(); ++n) {
        const TBenchLine& l = lines[n];
        if (kind == 0) {
          surface.Line(n % 2 ? penVisible : penBack, l.a, l.b);
        } else {
          PaintSmoothLine(image, style, l.a, l.b);
        }
      }
    }
    benchmark::DoNotOptimize(image.Row(0));
    for (const TBenchLine& l : lines) {
      if (kind == 0) {
        TLineStyle black = style;
        black.width = 2;
        black.smooth = false;
        const TColour none = 0;
        black.ramp = &none;
        surface.StyledLine(black, l.a, l.b);
      } else {
        EraseSmoothLine(image, kind, l.a, l.b);
      }
    }
  }
  static const char* const kinds[] = {"thin pens", "smooth 1", "smooth 2"};
  state.SetLabel(std::string(kinds[kind]) + (overlap ? " over lines" : " over black"));
}

}  // namespace

BENCHMARK(BM_Lines1024x768)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);
