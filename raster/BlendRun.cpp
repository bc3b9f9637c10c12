#include "raster/BlendRun.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VORNIX_BLEND_AVX2 1
#endif

namespace {

// a blended towards b, two channels at once in the red and blue lanes, whose products keep below
// the green lane between them.
inline TRasterPixel Blend(TRasterPixel a, TRasterPixel b, uint32_t opacity) {
  const uint32_t keep = 256 - opacity;
  const uint32_t redBlue = ((b & 0xFF00FFu) * opacity + (a & 0xFF00FFu) * keep) >> 8 & 0xFF00FFu;
  const uint32_t green = ((b & 0x00FF00u) * opacity + (a & 0x00FF00u) * keep) >> 8 & 0x00FF00u;
  return redBlue | green;
}

#if defined(__SSE2__)
// Four pixels at p, with keep and source as BlendFour sets them up. Written into the caller, so
// that the wider lanes' code has these in its own encoding.
__attribute__((always_inline)) inline void BlendFourAt(TRasterPixel* p, __m128i keep, __m128i source) {
  const __m128i zero = _mm_setzero_si128();
  __m128i* at = reinterpret_cast<__m128i*>(p);
  const __m128i four = _mm_loadu_si128(at);
  const __m128i lowHalf = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(four, zero), keep), source), 8);
  const __m128i highHalf = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(four, zero), keep), source), 8);
  _mm_storeu_si128(at, _mm_packus_epi16(lowHalf, highHalf));
}
#endif

// Each span four at a time, then one at a time.
void BlendFour(TRasterImage& image, const TBlendSpan* spans, int count, TRasterPixel pixel, uint32_t opacity) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - opacity));
  const __m128i source = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(pixel)), zero),
                                         _mm_set1_epi16(static_cast<short>(opacity)));
#endif
  for (int s = 0; s < count; ++s) {
    TRasterPixel* row = image.Row(spans[s].y) + spans[s].x0;
    const int32_t length = spans[s].x1 - spans[s].x0;
    int32_t x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= length; x += 4) {
      BlendFourAt(row + x, keep, source);
    }
#endif
    for (; x < length; ++x) row[x] = Blend(row[x], pixel, opacity);
  }
}

#if defined(VORNIX_BLEND_AVX2)
// The same lanes twice as wide: unpacking and packing within each 128-bit half keeps the pixels'
// order. What is left is done as the narrower run does it, four and then one at a time, so that
// every pixel gets the same value (the lanes also blend the unused top byte, which the
// one-at-a-time blend leaves 0). Calls to code without AVX from here would cost a switch of the
// processor's state each time: the narrower lanes are written out here too.
__attribute__((target("avx2"))) void BlendEight(TRasterImage& image, const TBlendSpan* spans, int count,
                                                TRasterPixel pixel, uint32_t opacity) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i keep = _mm256_set1_epi16(static_cast<short>(256 - opacity));
  const __m256i source = _mm256_mullo_epi16(_mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(pixel)), zero),
                                            _mm256_set1_epi16(static_cast<short>(opacity)));
  const __m128i keep4 = _mm256_castsi256_si128(keep), source4 = _mm256_castsi256_si128(source);
  for (int s = 0; s < count; ++s) {
    TRasterPixel* row = image.Row(spans[s].y) + spans[s].x0;
    const int32_t length = spans[s].x1 - spans[s].x0;
    int32_t x = 0;
    for (; x + 8 <= length; x += 8) {
      __m256i* at = reinterpret_cast<__m256i*>(row + x);
      const __m256i eight = _mm256_loadu_si256(at);
      const __m256i lowHalf =
          _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(eight, zero), keep), source), 8);
      const __m256i highHalf =
          _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(eight, zero), keep), source), 8);
      _mm256_storeu_si256(at, _mm256_packus_epi16(lowHalf, highHalf));
    }
    if (x + 4 <= length) {
      BlendFourAt(row + x, keep4, source4);
      x += 4;
    }
    for (; x < length; ++x) row[x] = Blend(row[x], pixel, opacity);
  }
}

bool HasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}
#endif

}  // namespace

void BlendSpans(TRasterImage& image, const TBlendSpan* spans, int count, TRasterPixel pixel, uint32_t opacity) {
#if defined(VORNIX_BLEND_AVX2)
  static const bool wide = HasAvx2();
  if (wide) return BlendEight(image, spans, count, pixel, opacity);
#endif
  BlendFour(image, spans, count, pixel, opacity);
}
