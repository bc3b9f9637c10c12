// Cost of turning raster rows (RGB bytes) into X image pixels: the usual xRGB format, which takes
// the byte shuffle, against formats that take the general loops. Items are pixels.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "x11/PixelFormat.h"

namespace {

constexpr int32_t rowPixels = 1920;

void ConvertRows(benchmark::State& state, uint32_t red, uint32_t green, uint32_t blue, int depth, int bits) {
  TPixelFormat format;
  std::string error;
  if (!DescribePixelFormat(red, green, blue, depth, bits, false, format, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<uint8_t> rgb(3 * rowPixels);
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 7);
  std::vector<uint8_t> out(4 * rowPixels);
  for (auto _ : state) {
    ConvertPixels(format, rgb.data(), rowPixels, out.data());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * rowPixels);
}

void BM_Xrgb32(benchmark::State& state) { ConvertRows(state, 0xFF0000, 0xFF00, 0xFF, 24, 32); }
void BM_Xbgr32(benchmark::State& state) { ConvertRows(state, 0xFF, 0xFF00, 0xFF0000, 24, 32); }
void BM_Argb32(benchmark::State& state) { ConvertRows(state, 0xFF0000, 0xFF00, 0xFF, 32, 32); }
void BM_Rgb565(benchmark::State& state) { ConvertRows(state, 0xF800, 0x07E0, 0x001F, 16, 16); }
void BM_Rgb24(benchmark::State& state) { ConvertRows(state, 0xFF0000, 0xFF00, 0xFF, 24, 24); }

BENCHMARK(BM_Xrgb32);
BENCHMARK(BM_Xbgr32);
BENCHMARK(BM_Argb32);
BENCHMARK(BM_Rgb565);
BENCHMARK(BM_Rgb24);

}  // namespace

BENCHMARK_MAIN();
