// Two eyes' lines and faces drawn straight into their channels against the same pictures drawn in
// colour and made one by the passes after: over a last frame still to be erased, the same
// anaglyph.
#include <gtest/gtest.h>

#include <vector>

#include "raster/RasterBackBuffer.h"
#include "raster/RasterSurface.h"
#include "scene/TileMask.h"

namespace {

constexpr int32_t width = 96, height = 64;
constexpr TColour cyan = MakeColour(0, 255, 255), red = MakeColour(255, 0, 0);

// One eye's picture, moved right by shift: faces over one another, and with lines, lines of both
// pens over them and beside them (a line makes the black owed at once).
void DrawEye(TSurface& surface, int32_t shift, bool lines) {
  const TDevicePoint big[] = {{10 + shift, 8}, {60 + shift, 12}, {54 + shift, 50}, {14 + shift, 44}};
  const TDevicePoint small[] = {{30 + shift, 20}, {44 + shift, 22}, {40 + shift, 36}};
  surface.Face(MakeColour(40, 160, 90), big, 4);
  surface.Face(MakeColour(200, 30, 30), small, 3);
  if (!lines) return;
  surface.Line(penVisible, {4 + shift, 4}, {70 + shift, 58});
  surface.Line(penBack, {70 + shift, 4}, {20 + shift, 60});
}

std::vector<TColour> Anaglyph(bool direct, bool lines) {
  TRasterImage image(width, height);
  TRasterBackBuffer buffer;
  buffer.Bind(image);
  TTileMask all;
  all.Reset({0, 0, width, height}, 32);
  all.SetAll();
  const TIntRect box{0, 0, width, height};
  {
    TRasterSurface& last = *buffer.BeginFrame();
    last.EraseLastFrame(all, box);
    const TDevicePoint old[] = {{0, 0}, {90, 2}, {80, 60}};
    last.Face(MakeColour(250, 250, 250), old, 3);
    buffer.EndFrame(all);
  }
  TRasterSurface& frame = *buffer.BeginFrame();
  frame.EraseLastFrame(all, box);
  if (direct) EXPECT_TRUE(frame.DrawInChannels(cyan, 0));
  DrawEye(frame, 6, lines);
  if (direct) {
    frame.DrawInChannels(red, cyan);
  } else {
    frame.SetAsideBrightness(all);
  }
  DrawEye(frame, 0, lines);
  if (direct) {
    frame.EndChannels();
  } else {
    frame.TakeBackChannels(all, cyan);
  }
  buffer.EndFrame(all);
  std::vector<TColour> pixels;
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) pixels.push_back(image.Pixel(x, y));
  }
  return pixels;
}

TEST(ChannelDrawing, GivesTheAnaglyphThatTheComposingPassesGive) {
  for (const bool lines : {true, false}) {
    SCOPED_TRACE(lines ? "faces and lines" : "faces");
    const std::vector<TColour> direct = Anaglyph(true, lines), composed = Anaglyph(false, lines);
    int redOnly = 0, cyanOnly = 0, both = 0, differ = 0;
    for (size_t i = 0; i < direct.size(); ++i) {
      const TColour c = direct[i];
      const uint32_t r = c & 0xFF, g = c >> 8 & 0xFF, b = c >> 16 & 0xFF;
      EXPECT_EQ(g, b) << i;
      redOnly += r > 0 && g == 0;
      cyanOnly += r == 0 && g > 0;
      both += r > 0 && g > 0;
      differ += c != composed[i];
    }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(redOnly, 20);
    EXPECT_GT(cyanOnly, 20);
    EXPECT_GT(both, 1000);
  }
}

}  // namespace
