// The erase of a frame whose image holds only the last frame's lines on black, made by stroking
// those lines again in black, leaves the pixels that filling the last frame's tiles in its box
// leaves: with lines that run off the image, faces that make the image unknown, and frames of
// lines after them, whose erase goes by the strokes again.
#include <gtest/gtest.h>

#include <string>

#include "RandomFrames.h"
#include "raster/RasterBackBuffer.h"
#include "raster/RasterSurface.h"
#include "raster/StrokeRecord.h"

namespace {

TEST(StrokeRecord, StrokingTheLastLinesAwayLeavesWhatTheFillsLeave) {
  const struct {
    int32_t width, height;
  } sizes[] = {{64, 48}, {71, 53}, {150, 90}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    TRasterImage image(size.width, size.height), plain(size.width, size.height);
    image.Fill(MakeColour(1, 2, 3));  // what an image of unknown pixels may hold
    plain.Fill(MakeColour(1, 2, 3));
    TRasterBackBuffer buffer;
    buffer.Bind(image);
    TLastFrame last, plainLast;
    last.Reset(size.width, size.height);
    plainLast = last;
    TRandom next{static_cast<unsigned>(size.width)};
    int restroked = 0;
    for (int frame = 0; frame < 600; ++frame) {
      const TRandom seed{static_cast<unsigned>(next(1 << 20))};
      const TFrameKind kind = next(10) == 0 ? TFrameKind::mixed : TFrameKind::lines;
      restroked += buffer.Strokes().Known() && !buffer.Strokes().Strokes().empty();
      TTileMask changed = last.drawn;
      DrawRandomFrame(*buffer.BeginFrame(), seed, kind, size.width, size.height, last);
      changed.Unite(last.drawn);
      buffer.EndFrame(changed);
      {
        TRasterSurface surface(plain);
        DrawRandomFrame(surface, seed, kind, size.width, size.height, plainLast);
      }
      ASSERT_TRUE(image == plain) << "frame " << frame;
    }
    EXPECT_GT(restroked, 450);  // frames whose erase went by the strokes
  }
}

// Faces forget the lines; the frame of lines after them, erased by fills, leaves the image black
// but for its own lines, and the next erase strokes them away again.
TEST(StrokeRecord, TheFastEraseComesBackAfterFaces) {
  TRasterImage image(80, 60);
  TRasterBackBuffer buffer;
  buffer.Bind(image);
  TLastFrame last;
  last.Reset(80, 60);
  const TFrameKind kinds[] = {TFrameKind::lines, TFrameKind::lines, TFrameKind::faces, TFrameKind::lines,
                              TFrameKind::lines};
  const bool known[] = {true, true, false, true, true};
  TRandom next{5};
  for (size_t frame = 0; frame < 5; ++frame) {
    TTileMask changed = last.drawn;
    TSurface& surface = *buffer.BeginFrame();
    if (kinds[frame] == TFrameKind::faces) {
      surface.EraseLastFrame(last.drawn, {-1, -1, 81, 61});
      const TDevicePoint face[] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
      surface.Face(MakeColour(0, 120, 0), face, 4);
      last.drawn.Clear();
      last.drawn.AddPolygon(face, 4);
      last.box = {10, 10, 30, 30};
    } else {
      DrawRandomFrame(surface, next, kinds[frame], 80, 60, last);
    }
    changed.Unite(last.drawn);
    buffer.EndFrame(changed);
    EXPECT_EQ(buffer.Strokes().Known(), known[frame]) << "after frame " << frame;
    next(1000);
  }
}

}  // namespace
