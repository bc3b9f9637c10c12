#pragma once
// A raster window in windowList whose screen starts with noise, so that a part never copied
// would show.
#include <cstdint>

#include <boost/shared_ptr.hpp>

#include "raster/RasterWindow.h"

struct TScreenWindow {
  TScreenWindow(int32_t monitorIndex, int32_t width, int32_t height)
      : owner(new TRasterWindow(monitorIndex, width, height)), window(*owner), screen(width, height) {
    for (int32_t y = 0; y < height; ++y) screen.FillSpan(y, 0, width, MakeColour(y & 0xFF, 7, 99));
    window.screen = &screen;
    windowList.push_back(owner);
    SetUpWindowCamera(window);
  }
  boost::shared_ptr<TRasterWindow> owner;
  TRasterWindow& window;
  TRasterImage screen;
};
