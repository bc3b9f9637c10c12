// vornix-render: runs the saver's real frame tick for one virtual window of the given size and
// writes chosen frames of its back buffer as PNG files.
#include <boost/make_shared.hpp>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "input/SettingChange.h"
#include "platform/HostPlatform.h"
#include "polytope/Polytope.h"
#include "scene/FrameTick.h"
#include "scene/Pens.h"
#include "raster/RasterWindow.h"
#include "scene/WindowRecord.h"
#include "scene/Scene.h"
#include "input/ShapeFileLoad.h"
#include "tools/render/PngFile.h"
#include "tools/render/RenderOptions.h"

namespace {

// The host's services, with the scene's beeps told on stderr.
class TRenderPlatform final : public THostPlatform {
 public:
  using THostPlatform::THostPlatform;
  void Beep(TBeep kind) override {
    std::fprintf(stderr, "vornix-render: %s beep\n", kind == TBeep::Warning ? "warning" : "error");
  }
};

// The tick is padded with zeros to five digits, so tick 7 gives frame-00007.png and the names sort
// in tick order up to 99999. The largest tick the options allow, 1000000, only makes the name
// longer and still fits the 32 bytes.
std::string FramePath(const std::string& folder, int tick) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%05d.png", tick);
  return (std::filesystem::path(folder) / name).string();
}

int Run(const TRenderOptions& options) {
  std::error_code failure;
  std::filesystem::create_directories(options.outDir, failure);
  if (failure) {
    std::fprintf(stderr, "vornix-render: cannot make the folder %s: %s\n", options.outDir.c_str(),
                 failure.message().c_str());
    return 1;
  }

  // The platform lives on this function's stack, so every return after it is installed has to go
  // through the cleanup at the end. The early return above comes before the installation and needs
  // none.
  TRenderPlatform platform(Platform());
  SetPlatform(&platform);

  // As the saver starts: settings into the scene, the scene set up, then the window.
  const std::string problem = StartSceneWithShapeFile(options, options.shapeFile);
  // A problem with the shape file is told but does not end the run or change its exit status.
  if (!problem.empty()) std::fprintf(stderr, "vornix-render: %s\n", problem.c_str());
  auto window = boost::make_shared<TRasterWindow>(0, options.width, options.height);
  window->dpiScale = options.dpiScale;
  windowList.push_back(window);
  SetUpWindowCamera(*window);

  int status = 0;
  // Index of the next entry of writeTicks to write. The loop ends once the list is used up, so
  // with ticks 1 and 5 chosen out of 60, nothing runs after tick 5.
  size_t next = 0;
  for (int tick = 1; tick <= options.ticks && next < options.writeTicks.size(); ++tick) {
    if (haltAnimation) break;
    FrameTick(*window);
    // Tested before the write, so the tick that asked to quit leaves no file.
    if (platform.quitRequested) {
      std::fprintf(stderr, "vornix-render: tick %d asked the saver to quit (code %d)\n", tick,
                   platform.quitCode);
      status = 1;
      break;
    }
    // One comparison is enough because the list is ascending, without duplicates and within 1 to
    // ticks. An entry that was passed over would never match again and would block all the later
    // ones.
    if (options.writeTicks[next] != tick) continue;
    ++next;
    std::string error;
    if (!WritePng(FramePath(options.outDir, tick), window->image, error)) {
      std::fprintf(stderr, "vornix-render: %s\n", error.c_str());
      status = 1;
      break;
    }
  }
  if (status == 0) {
    std::printf("wrote %zu frames of %dx%d to %s\n", next, options.width, options.height,
                options.outDir.c_str());
  }

  windowList.clear();
  SetPlatform(nullptr);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  TRenderOptions options;
  std::string error;
  // Bad arguments exit with 2, which keeps them apart from a run that failed, which exits with 1.
  if (!ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "vornix-render: %s\n%s", error.c_str(), RenderUsage());
    return 2;
  }
  if (options.help) {
    std::fputs(RenderUsage(), stdout);
    return 0;
  }
  return Run(options);
}
