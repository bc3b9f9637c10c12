// Two pictures in one image, channel by channel: each eye's lines and faces drawn straight into
// its own channels; or, for the other kinds of drawing, the first eye's picture drawn, its
// brightness set aside, the second drawn on black, and each shown by its brightness in its own
// channels.
#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "raster/RasterSurface.h"
#include "raster/UniformTiles.h"

namespace {

// The brightness set aside, a byte a pixel of the image, row by row, read only where it was
// written. One frame of one window uses it at a time; it is kept so that a frame does not
// allocate it again.
std::vector<uint8_t>& AsideBrightness() {
  static std::vector<uint8_t> values;
  return values;
}

// The pixel's brightness: that of its brightest channel, so that a shape of one strong colour
// (the red cube) stays bright for both eyes.
inline uint32_t Brightness(TRasterPixel pixel) { return std::max({pixel >> 16 & 0xFFu, pixel >> 8 & 0xFFu, pixel & 0xFFu}); }

#if defined(__SSE2__)
// The brightness of four pixels, each in the low byte of its lane.
inline __m128i Brightness4(__m128i p) {
  return _mm_and_si128(_mm_max_epu8(_mm_max_epu8(p, _mm_srli_epi32(p, 8)), _mm_srli_epi32(p, 16)), _mm_set1_epi32(0xFF));
}
#endif

// The brightness of count pixels of row into to, and the pixels turned black.
void SetAside(TRasterPixel* row, uint8_t* to, int32_t count) {
  int32_t x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; x + 8 <= count; x += 8) {
    __m128i* at = reinterpret_cast<__m128i*>(row + x);
    const __m128i a = Brightness4(_mm_loadu_si128(at)), b = Brightness4(_mm_loadu_si128(at + 1));
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(a, b), zero);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(to + x), bytes);
    _mm_storeu_si128(at, zero);
    _mm_storeu_si128(at + 1, zero);
  }
#endif
  for (; x < count; ++x) {
    to[x] = static_cast<uint8_t>(Brightness(row[x]));
    row[x] = 0;
  }
}

// Each of count pixels of row shown by its own brightness in the channels of own and by the
// brightness set aside (none where from is null) in the others.
void TakeBack(TRasterPixel* row, const uint8_t* from, int32_t count, TRasterPixel own) {
  int32_t x = 0;
#if defined(__SSE2__)
  const __m128i mask = _mm_set1_epi32(static_cast<int>(own)), other = _mm_set1_epi32(static_cast<int>(~own & 0xFFFFFFu));
  const __m128i zero = _mm_setzero_si128();
  auto spread = [](__m128i v) { return _mm_or_si128(_mm_or_si128(v, _mm_slli_epi32(v, 8)), _mm_slli_epi32(v, 16)); };
  for (; x + 4 <= count; x += 4) {
    __m128i* at = reinterpret_cast<__m128i*>(row + x);
    __m128i pixels = _mm_and_si128(spread(Brightness4(_mm_loadu_si128(at))), mask);
    if (from) {
      int32_t four;
      std::memcpy(&four, from + x, 4);
      const __m128i kept = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero), zero);
      pixels = _mm_or_si128(pixels, _mm_and_si128(spread(kept), other));
    }
    _mm_storeu_si128(at, pixels);
  }
#endif
  for (; x < count; ++x) {
    const TRasterPixel kept = from ? from[x] * 0x010101u & ~own & 0xFFFFFFu : 0;
    row[x] = (Brightness(row[x]) * 0x010101u & own) | kept;
  }
}

TIntRect ClipTo(const TIntRect& r, const TRasterImage& image) {
  TIntRect c{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, image.Width()),
             std::min(r.bottom, image.Height())};
  if (c.left >= c.right || c.top >= c.bottom) c = {0, 0, 0, 0};
  return c;
}

}  // namespace

void TRasterSurface::SetAsideBrightness(const TTileMask& area) {
  FlushBlends();
  if (owed && owed->Any()) MakeOwedBlack();
  if (tiles) tiles->Forget();
  asideArea = area;
  const size_t width = static_cast<size_t>(image.Width());
  std::vector<uint8_t>& aside = AsideBrightness();
  aside.resize(width * static_cast<size_t>(image.Height()));
  for (const TIntRect& rect : area.Rects()) {
    const TIntRect r = ClipTo(rect, image);
    for (int32_t y = r.top; y < r.bottom; ++y) {
      SetAside(image.Row(y) + r.left, aside.data() + y * width + r.left, r.right - r.left);
      if (written) written->MarkSpan(y, r.left, r.right);
    }
  }
}

void TRasterSurface::TakeBackChannels(const TTileMask& area, TColour channels) {
  FlushBlends();
  if (owed && owed->Any()) MakeOwedBlack();
  if (tiles) tiles->Forget();
  const TRasterPixel own = ~RasterPixel(channels) & 0xFFFFFFu;
  const size_t width = static_cast<size_t>(image.Width());
  const uint8_t* aside = AsideBrightness().data();
  const int32_t size = asideArea.TileSize(), origin = asideArea.Client().left;
  for (const TIntRect& rect : area.Rects()) {
    const TIntRect r = ClipTo(rect, image);
    for (int32_t y = r.top; y < r.bottom; ++y) {
      TRasterPixel* row = image.Row(y);
      // Tile by tile: where nothing was set aside, the channels are black.
      for (int32_t x = r.left; x < r.right;) {
        const int32_t next = std::min(r.right, x + size - ((x - origin) % size + size) % size);
        TakeBack(row + x, asideArea.Covers(x, y) ? aside + y * width + x : nullptr, next - x, own);
        x = next;
      }
      if (written) written->MarkSpan(y, r.left, r.right);
    }
  }
}

// The first eye (nothing kept) draws as in colour, over the black owed and with the tiles
// followed; the second writes into pixels of the first, which must be black where the first did
// not draw: the black owed is made now, and the tiles can no longer tell one colour.
bool TRasterSurface::DrawInChannels(TColour own, TColour keep) {
  FlushBlends();
  channelOwn = RasterPixel(own);
  channelKeep = RasterPixel(keep);
  inChannels = true;
  if (channelKeep) {
    if (owed && owed->Any()) MakeOwedBlack();
    if (tiles) tiles->Forget();
  }
  return true;
}

void TRasterSurface::EndChannels() {
  inChannels = false;
  channelOwn = channelKeep = 0;
}

TRasterPixel TRasterSurface::ChannelPixel(TRasterPixel pixel) const {
  return inChannels ? Brightness(pixel) * 0x010101u & channelOwn : pixel;
}

void TRasterSurface::KeepChannels(int32_t y, int32_t x0, int32_t x1, TRasterPixel pixel) {
  TRasterPixel* row = image.Row(y);
  const TRasterPixel keep = channelKeep;
  for (int32_t x = x0; x < x1; ++x) row[x] = (row[x] & keep) | pixel;
  if (written) written->MarkSpan(y, x0, x1);
}
