// The saver's entry points for the page's script (web/vornix-page.js), which owns the canvas, the
// clock and the input: it starts the saver at the canvas's size, calls vornix_advance with the
// ticks that fell due at each animation frame and puts the picture's changed bands on the canvas.
// Texts come in and go out as UTF-8 in the module's memory; a returned text lasts until the next
// call that returns one.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input/SettingChange.h"
#include "input/ShapeFile.h"
#include "input/ShapeFileLoad.h"
#include "input/SteeringKeys.h"
#include "scene/FileShape.h"
#include "scene/HandTurn.h"
#include "scene/Scene.h"
#include "scene/ShapeTour.h"
#include "webhost/WebSaver.h"
#include "webhost/WebSettings.h"

namespace {

TWebSaver& Saver() {
  static TWebSaver saver;
  return saver;
}

bool started = false;
THandDrag drag;     // of the canvas
std::string text;  // the last text returned
std::vector<uint8_t> fileBytes;  // a shape file on its way in
std::vector<int32_t> bandWords;  // the last changed bands

// A new shape before the saver starts waits for the start, which sets the scene up.
void RebuildScene() {
  if (started) Saver().ShapeChanged();
}

}  // namespace

extern "C" {

// The settings' description for the panel (WebSettings.h).
EMSCRIPTEN_KEEPALIVE const char* vornix_settings() {
  text = WebSettingsJson();
  return text.c_str();
}

// 0 when refused, 1 when taken.
EMSCRIPTEN_KEEPALIVE int vornix_set(const char* name, const char* value) {
  SetSceneRebuild(RebuildScene);
  return SetWebSetting(name, value) ? 1 : 0;
}

// Room in the module's memory for a shape file of size bytes, which the page copies there before
// vornix_shape_file; nullptr for a size above the reader's limit (the page says so itself).
EMSCRIPTEN_KEEPALIVE uint8_t* vornix_shape_file_buffer(int32_t size) {
  if (size < 0 || static_cast<size_t>(size) > maxShapeFileBytes) return nullptr;
  fileBytes.assign(static_cast<size_t>(size), 0);
  return fileBytes.data();
}

// The file in the buffer, named name, as the shape on show (size 0: none, the chosen shape
// again). "" when it shows, else what is wrong with it, and then the chosen shape shows.
EMSCRIPTEN_KEEPALIVE const char* vornix_shape_file(int32_t size, const char* name) {
  const size_t length = size > 0 ? std::min(static_cast<size_t>(size), fileBytes.size()) : 0;
  text.clear();
  if (length == 0) {
    SetFileShape({}, "");
  } else {
    text = UseShapeFileBytes(std::string_view(reinterpret_cast<const char*>(fileBytes.data()), length), name);
  }
  fileBytes.clear();
  EndShapeTour();
  if (started) Saver().ShapeChanged();
  if (text.empty()) text = FileShapeFailure();
  WakeWindows();
  return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* vornix_get(const char* name) {
  text = WebSettingValue(name);
  return text.c_str();
}

// Starts (or starts again) at the first tick with the settings in force.
EMSCRIPTEN_KEEPALIVE void vornix_start(int32_t width, int32_t height) {
  Saver().Start(width, height);
  started = true;
}

EMSCRIPTEN_KEEPALIVE void vornix_resize(int32_t width, int32_t height) { Saver().Resize(width, height); }

// window.devicePixelRatio, which scaled lines follow (TWebSaver::SetPixelRatio).
EMSCRIPTEN_KEEPALIVE void vornix_pixel_ratio(double ratio) { Saver().SetPixelRatio(ratio); }

EMSCRIPTEN_KEEPALIVE void vornix_advance(double ticks) { Saver().Advance(static_cast<int64_t>(ticks)); }

EMSCRIPTEN_KEEPALIVE void vornix_run_drawn(double ticks) { Saver().RunDrawn(static_cast<int64_t>(ticks)); }

EMSCRIPTEN_KEEPALIVE double vornix_ticks() { return static_cast<double>(Saver().Ticks()); }

EMSCRIPTEN_KEEPALIVE int vornix_stopped() { return Saver().Stopped() ? 1 : 0; }

// A key by its Windows virtual-key code; 1 when it steered the animation.
EMSCRIPTEN_KEEPALIVE int vornix_key(int32_t virtualKey) {
  return virtualKey >= 0 && ApplySteeringKey(static_cast<uintptr_t>(virtualKey)) ? 1 : 0;
}

// A drag on the canvas, in CSS pixels: a button went down at (x, y) (turn3d 1 for a turn of the
// 3D image, 0 for one in 4-space), the pointer moved, the button came up.
EMSCRIPTEN_KEEPALIVE void vornix_press(int32_t x, int32_t y, int turn3d) { drag.Press(x, y, turn3d != 0); }
EMSCRIPTEN_KEEPALIVE void vornix_move(int32_t x, int32_t y) { drag.Move(x, y); }
EMSCRIPTEN_KEEPALIVE void vornix_release() { drag.Release(); }

// The picture: width * height RGBA pixels (CanvasWindow.h).
EMSCRIPTEN_KEEPALIVE const uint32_t* vornix_picture() { return Saver().Window().Picture(); }
EMSCRIPTEN_KEEPALIVE int32_t vornix_width() { return Saver().Window().width; }
EMSCRIPTEN_KEEPALIVE int32_t vornix_height() { return Saver().Window().height; }

// What the frames since the last call changed (TCanvasWindow::TakeChangedBands): the number of
// rectangles, then four words for each: left, top, right, bottom.
EMSCRIPTEN_KEEPALIVE const int32_t* vornix_take_changed_bands() {
  const std::vector<TIntRect>& bands = Saver().Window().TakeChangedBands();
  bandWords.assign(1, static_cast<int32_t>(bands.size()));
  for (const TIntRect& r : bands) bandWords.insert(bandWords.end(), {r.left, r.top, r.right, r.bottom});
  return bandWords.data();
}

}  // extern "C"
