// The record of one-colour tiles and the erase owed under the frame: whatever is drawn (faces
// that cover tiles whole or in part, faces with two spans to a row, lines, a client whose last
// tiles are cut short), the picture is the plain surface's and the tiles left out hold it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "RandomFrames.h"
#include "raster/RasterBackBuffer.h"
#include "raster/RasterSurface.h"
#include "raster/UniformTiles.h"

namespace {

// Frames of the kind kindOf(frame) gives, drawn by the back buffer: each is what a plain surface
// draws, and a screen that gets only the tiles it does not leave out shows it. The frames that
// left some tiles out, counted.
template <typename KindOf>
int FramesLeavingTilesOut(int32_t width, int32_t height, KindOf kindOf) {
  TRasterImage image(width, height), plain(width, height), screen(width, height);
  TRasterBackBuffer buffer;
  buffer.Bind(image);
  TLastFrame last, plainLast;
  last.Reset(width, height);
  plainLast = last;
  TRandom next{static_cast<unsigned>(width)};
  int leftOut = 0;
  for (int frame = 0; frame < 400; ++frame) {
    const TRandom seed{static_cast<unsigned>(next(1 << 20))};
    const TFrameKind kind = kindOf(frame);
    TTileMask changed = last.drawn;
    DrawRandomFrame(*buffer.BeginFrame(), seed, kind, width, height, last);
    changed.Unite(last.drawn);
    const TTileMask& sent = buffer.EndFrame(changed);
    {
      TRasterSurface surface(plain);
      DrawRandomFrame(surface, seed, kind, width, height, plainLast);
    }
    EXPECT_TRUE(image == plain) << "frame " << frame;
    for (const TIntRect& r : sent.Rects()) screen.CopyRect(image, r);
    EXPECT_TRUE(screen == image) << "frame " << frame;
    if (!(image == plain) || !(screen == image)) break;
    leftOut += sent.Share() < changed.Share();
  }
  return leftOut;
}

TEST(UniformTiles, LeftOutTilesAlwaysHoldWhatTheScreenShows) {
  const struct {
    int32_t width, height;
  } sizes[] = {{160, 120}, {171, 133}, {100, 70}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const int leftOut = FramesLeavingTilesOut(size.width, size.height, [](int frame) {
      return frame % 7 == 3 ? TFrameKind::lines : frame % 5 == 1 ? TFrameKind::mixed : TFrameKind::faces;
    });
    EXPECT_GT(leftOut, 20);  // frames that kept some tiles back
  }
}

// A smooth line makes only the tiles about it unknown: the inside of a face it outlines keeps its
// colour from frame to frame, lines and all.
TEST(UniformTiles, SmoothOutlinesLeaveTheTilesInsideTheirFacesKnown) {
  const int leftOut = FramesLeavingTilesOut(256, 192, [](int frame) {
    return frame % 9 == 4 ? TFrameKind::mixed : TFrameKind::smoothFaces;
  });
  EXPECT_GT(leftOut, 100);
}

// Black owed in more pieces to a row than are kept is made at once: only that row's tiles lose
// what is known of them; the rest of the frame's stay known.
TEST(UniformTiles, ARowWithManyPiecesOfOwedBlackForgetsOnlyItsOwnTiles) {
  constexpr int32_t width = 128, height = 64;  // tiles of 32: two rows of four
  const TColour grey = MakeColour(90, 90, 90);
  TRasterImage image(width, height);
  TRasterBackBuffer buffer;
  buffer.Bind(image);
  TTileMask all;
  all.Reset({0, 0, width, height}, TileSizeFor({0, 0, width, height}));
  all.SetAll();
  const TDevicePoint whole[] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  const TDevicePoint top[] = {{0, 0}, {width, 0}, {width, 32}, {0, 32}};
  for (int frame = 0; frame < 3; ++frame) {
    TSurface& surface = *buffer.BeginFrame();
    surface.EraseLastFrame(all, {-1, -1, width + 1, height + 1});
    if (frame == 0) {
      surface.Face(grey, whole, 4);
    } else {
      surface.Face(grey, top, 4);  // the top row of tiles as it was
      for (int32_t x = 2; x < 100; x += 20) {  // five pieces in rows 36 to 43
        const TDevicePoint piece[] = {{x, 36}, {x + 8, 36}, {x + 8, 44}, {x, 44}};
        surface.Face(grey, piece, 4);
      }
    }
    const TTileMask& sent = buffer.EndFrame(all);
    if (frame == 0) continue;
    for (int32_t column = 0; column < 4; ++column) {
      EXPECT_FALSE(sent.Covers(32 * column, 10)) << "frame " << frame << ", top tile " << column;
      EXPECT_TRUE(sent.Covers(32 * column, 40)) << "frame " << frame << ", bottom tile " << column;
    }
    EXPECT_EQ(image.Pixel(5, 10), grey);
    EXPECT_EQ(image.Pixel(5, 40), grey);
    EXPECT_EQ(image.Pixel(15, 40), 0u);
    EXPECT_EQ(image.Pixel(5, 60), 0u);
  }
}

TEST(UniformTiles, AMaskOfAnotherGridIsLeftWhole) {
  TUniformTiles uniform;
  uniform.Reset({0, 0, 64, 64}, 16);
  for (int frame = 0; frame < 2; ++frame) {
    uniform.BeginFill();
    for (int32_t y = 0; y < 64; ++y) uniform.Span(y, 0, 64, 0);
    TTileMask changed;
    changed.Reset({0, 0, 64, 64}, frame == 0 ? 16 : 32);
    changed.SetAll();
    uniform.EndFrame(changed);
    EXPECT_TRUE(changed.All()) << "frame " << frame;
  }
}

}  // namespace
