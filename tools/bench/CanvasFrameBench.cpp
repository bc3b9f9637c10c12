// The web page's frame natively: the page's saver (webhost) at 1920x1080, one tick drawn and its
// change copied into the canvas picture, as the page's module does it at each animation frame;
// back to back, and paced 20 ms apart as the page runs (the pause not counted). What
// scripts/measure-web.sh sets beside the page's own figures in headless Chromium.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "scene/Scene.h"
#include "scene/SpeedTable.h"
#include "webhost/WebSaver.h"

namespace {

// Arguments: shape, opaque.
void StartDefault(TWebSaver& saver, benchmark::State& state) {
  scene.shape = static_cast<int>(state.range(0));
  scene.opaque = state.range(1) != 0;
  scene.rotate3d = true;
  scene.direction = 1.0;
  scene.speedIndex = 6;
  scene.speed = SpeedTable[6];
  saver.Start(1920, 1080);
  saver.Advance(1);  // the first frame fills the whole picture
  state.SetLabel(std::string(state.range(0) == 0 ? "Hypercube" : "120-cell") +
                 (state.range(1) ? " opaque" : " wireframe"));
}

void BM_CanvasFrame1920x1080(benchmark::State& state) {
  TWebSaver saver;
  StartDefault(saver, state);
  for (auto _ : state) saver.Advance(1);
}

void BM_CanvasFramePaced1920x1080(benchmark::State& state) {
  TWebSaver saver;
  StartDefault(saver, state);
  for (auto _ : state) {
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    state.ResumeTiming();
    saver.Advance(1);
  }
}

void HypercubeAnd120Cell(benchmark::internal::Benchmark* b) {
  for (int shape : {0, 6}) {
    for (int opaque : {1, 0}) b->Args({shape, opaque});
  }
}

}  // namespace

BENCHMARK(BM_CanvasFrame1920x1080)->Apply(HypercubeAnd120Cell)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasFramePaced1920x1080)->Apply(HypercubeAnd120Cell)->Iterations(250)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
