// Cost of one frame tick of the first window: the computation alone (projection, visibility,
// edge order, with the drawing calls discarded), with drawing into a full-HD raster image, and
// drawn as the X11 saver draws (the one-colour tiles recorded, the erase put off under the frame)
// at 1024x768 and 3840x2160, with no copy to a screen.
// The same at 1024x768 paced as the program runs, each frame after a 20 ms pause (not counted):
// a frame then finds the processor and its caches cold, and costs about twice as much.
// And, free of timing noise, what a frame sends to the screen: the mean share of a full-HD window
// that a frame invalidates over a full turn of the default motion, the share of the smallest box
// around it (what a screen that takes one rectangle per frame receives), and the share of pixels
// that really differ from the frame before (the least any way of sending could copy).
// And the time the scene setup takes to build each shape's lattice, as at start.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/Platform.h"
#include "raster/RasterBackBuffer.h"
#include "raster/RasterWindow.h"
#include "scene/FrameTick.h"
#include "scene/Motion.h"
#include "scene/Scene.h"
#include "scene/Stereo.h"
#include "scene/SceneSetup.h"
#include "scene/ShapeTable.h"
#include "scene/SpeedTable.h"
#include "scene/WindowRecord.h"

namespace {

// A window that computes every frame but has no back buffer to draw into.
class TComputeOnlyWindow final : public TSaverWindow {
 public:
  TComputeOnlyWindow() : TSaverWindow(0) {
    width = 1920;
    height = 1080;
  }
  TIntRect QueryClientRect() const override { return {0, 0, width, height}; }
  TSurface* BeginFrame() override { return nullptr; }
  void EndFrame(const TTileMask&) override {}
};

// A window whose frames are drawn as the X11 saver's are, short of sending the changed tiles.
class TTiledWindow final : public TSaverWindow {
 public:
  TTiledWindow(int32_t width, int32_t height) : TSaverWindow(0), image(width, height) {
    this->width = width;
    this->height = height;
    buffer.Bind(image);
  }
  TIntRect QueryClientRect() const override { return {0, 0, width, height}; }
  TSurface* BeginFrame() override { return buffer.BeginFrame(); }
  void EndFrame(const TTileMask& changed) override {
    const std::vector<TIntRect>& rects = buffer.EndFrame(changed).Rects();
    for (const TIntRect& r : rects) sentPixels += static_cast<double>(r.right - r.left) * (r.bottom - r.top);
    sentRects += static_cast<double>(rects.size());
  }

  double sentPixels = 0.0;  // what would have gone to the screen, all frames together
  double sentRects = 0.0;   // in so many rectangles

 private:
  TRasterImage image;
  TRasterBackBuffer buffer;  // on image
};

void SetUpDefaultSaver(int shape, bool opaque) {
  windowList.clear();
  scene.shape = shape;
  scene.opaque = opaque;
  scene.rotate3d = true;
  scene.speedIndex = 6;
  scene.speed = SpeedTable[6];
  SetupScene();
  // The same rotation plane every run, so that runs draw the same frames.
  Platform().SeedRandom(1);
  ChooseRotationPlane();
}

std::string ShapeName(benchmark::State& state) { return ShapeRow(static_cast<int32_t>(state.range(0))).label; }

void Label(benchmark::State& state, const std::string& suffix = "") {
  state.SetLabel(ShapeName(state) + (state.range(1) ? " opaque" : " wireframe") + suffix);
}

void BM_FrameTickCompute(benchmark::State& state) {
  SetUpDefaultSaver(static_cast<int>(state.range(0)), state.range(1) != 0);
  TComputeOnlyWindow window;
  SetUpWindowCamera(window);
  for (auto _ : state) FrameTick(window);
  Label(state);
}

void BM_FrameTickDraw1920x1080(benchmark::State& state) {
  SetUpDefaultSaver(static_cast<int>(state.range(0)), state.range(1) != 0);
  TRasterWindow window(0, 1920, 1080);
  SetUpWindowCamera(window);
  for (auto _ : state) FrameTick(window);
  Label(state);
}

// Arguments: shape, opaque, and 0 for 1024x768 or 1 for 3840x2160.
void BM_FrameTickTiled(benchmark::State& state) {
  SetUpDefaultSaver(static_cast<int>(state.range(0)), state.range(1) != 0);
  const bool large = state.range(2) != 0;
  TTiledWindow window(large ? 3840 : 1024, large ? 2160 : 768);
  SetUpWindowCamera(window);
  FrameTick(window);  // the first frame fills the whole window
  window.sentPixels = window.sentRects = 0.0;
  for (auto _ : state) FrameTick(window);
  const double frames = static_cast<double>(state.iterations());
  state.counters["sent_%"] = 100.0 * window.sentPixels / (frames * window.width * window.height);
  state.counters["rects"] = window.sentRects / frames;
  Label(state, large ? " 3840x2160" : " 1024x768");
}

// Arguments: shape, opaque.
void BM_FrameTickPaced(benchmark::State& state) {
  SetUpDefaultSaver(static_cast<int>(state.range(0)), state.range(1) != 0);
  TTiledWindow window(1024, 768);
  SetUpWindowCamera(window);
  FrameTick(window);
  for (auto _ : state) {
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    state.ResumeTiming();
    FrameTick(window);
  }
  Label(state, " 1024x768");
}

void BM_InvalidatedShare1920x1080(benchmark::State& state) {
  SetUpDefaultSaver(static_cast<int>(state.range(0)), state.range(1) != 0);
  TRasterWindow window(0, 1920, 1080);
  SetUpWindowCamera(window);
  FrameTick(window);  // the first frame fills the whole window
  const int turn = static_cast<int>(360.0 / scene.speed);
  double share = 0.0, box = 0.0, rects = 0.0, differing = 0.0;
  std::vector<TRasterPixel> last(static_cast<size_t>(1920) * 1080);
  auto keep = [&] {
    for (int32_t y = 0; y < 1080; ++y) std::copy_n(window.image.Row(y), 1920, &last[static_cast<size_t>(y) * 1920]);
  };
  keep();
  for (auto _ : state) {
    for (int tick = 0; tick < turn; ++tick) {
      FrameTick(window);
      for (int32_t y = 0; y < 1080; ++y) {
        const TRasterPixel* row = window.image.Row(y);
        const TRasterPixel* before = &last[static_cast<size_t>(y) * 1920];
        int32_t count = 0;
        for (int32_t x = 0; x < 1920; ++x) count += row[x] != before[x];
        differing += count;
      }
      keep();
      share += window.changedShare;
      TIntRect bounds = {1920, 1080, 0, 0};
      rects += static_cast<double>(window.changedArea.Rects().size());
      for (const TIntRect& r : window.changedArea.Rects()) {
        bounds = {std::min(bounds.left, r.left), std::min(bounds.top, r.top), std::max(bounds.right, r.right),
                  std::max(bounds.bottom, r.bottom)};
      }
      if (bounds.left < bounds.right) {
        box += static_cast<double>(bounds.right - bounds.left) * (bounds.bottom - bounds.top) / (1920.0 * 1080.0);
      }
    }
  }
  const double frames = static_cast<double>(state.iterations()) * turn;
  state.counters["invalidated_%"] = 100.0 * share / frames;
  state.counters["box_%"] = 100.0 * box / frames;
  state.counters["rectangles"] = rects / frames;
  state.counters["differing_%"] = 100.0 * differing / (frames * 1920.0 * 1080.0);
  Label(state);
}

// The ways of looking against the classic picture, drawn as the X11 saver draws. Arguments: shape,
// look (0 opaque, 1 see-through, 2 opaque in depth colours, 3 wireframe, 4 wireframe in depth
// colours, 5 wireframe with scaled pens, 6 smooth wireframe, 7 smooth opaque, 8 opaque red-cyan,
// 9 wireframe red-cyan, 10 wireframe side by side, 11 opaque turning double, 12 wireframe
// tumbling), and 0 for 1024x768 or 1 for 3840x2160.
void BM_FrameTickLooks(benchmark::State& state) {
  const int look = static_cast<int>(state.range(1));
  SetUpDefaultSaver(static_cast<int>(state.range(0)), look <= 2 || look == 7 || look == 8 || look == 11);
  scene.seeThrough = look == 1;
  scene.depthColours = look == 2 || look == 4;
  scene.scaledLines = look == 5;
  scene.smooth = look == 6 || look == 7;
  scene.stereo = look == 8 || look == 9 ? stereoRedCyan : look == 10 ? stereoSideBySide : stereoOff;
  scene.motion = look == 11 ? motionDouble : look == 12 ? motionTumble : motionPlane;
  const bool large = state.range(2) != 0;
  TTiledWindow window(large ? 3840 : 1024, large ? 2160 : 768);
  SetUpWindowCamera(window);
  FrameTick(window);
  for (auto _ : state) FrameTick(window);
  static const char* const looks[] = {" opaque", " see-through", " opaque depth", " wireframe", " wireframe depth",
                                      " wireframe scaled", " wireframe smooth", " opaque smooth", " opaque red-cyan",
                                      " wireframe red-cyan", " wireframe side by side", " opaque double",
                                      " wireframe tumble"};
  state.SetLabel(ShapeName(state) + looks[look] + (large ? " 3840x2160" : " 1024x768"));
  scene.seeThrough = scene.depthColours = scene.scaledLines = scene.smooth = false;
  scene.stereo = stereoOff;
  scene.motion = motionPlane;
}

void LooksAndShapes(benchmark::internal::Benchmark* b) {
  for (int shape : {0, 4, 5, 6}) {
    for (int look = 0; look < 13; ++look) b->Args({shape, look, 0});
    for (int look : {0, 1, 3, 5, 6, 7, 8, 9}) b->Args({shape, look, 1});
  }
}

// Arguments: shape, opaque (unused).
void BM_SetupScene(benchmark::State& state) {
  for (auto _ : state) SetUpDefaultSaver(static_cast<int>(state.range(0)), true);
  state.SetLabel(ShapeName(state));
}

constexpr int shapes = shapeCount;

void Shapes(benchmark::internal::Benchmark* b) {
  for (int shape = 0; shape < shapes; ++shape) {
    for (int opaque = 0; opaque < 2; ++opaque) b->Args({shape, opaque});
  }
}

void ShapesAndSizes(benchmark::internal::Benchmark* b) {
  for (int large = 0; large < 2; ++large) {
    for (int shape = 0; shape < shapes; ++shape) {
      for (int opaque = 0; opaque < 2; ++opaque) b->Args({shape, opaque, large});
    }
  }
}

}  // namespace

void EachShape(benchmark::internal::Benchmark* b) {
  for (int shape = 0; shape < shapes; ++shape) b->Args({shape, 1});
}

BENCHMARK(BM_SetupScene)->Apply(EachShape)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTickCompute)->Apply(Shapes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTickDraw1920x1080)->Apply(Shapes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTickTiled)->Apply(ShapesAndSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTickPaced)->Apply(Shapes)->Iterations(250)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InvalidatedShare1920x1080)->Apply(Shapes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTickLooks)->Apply(LooksAndShapes)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
