#pragma once
// What a raster surface needs to know of a pen: its width and colour, found by its handle. The
// raster pen factory is such a table; a factory of platform pens can keep one for the pens it
// makes, so that a raster surface draws with the platform's handles.
#include "raster/RasterImage.h"
#include "scene/Surface.h"

struct TRasterPen {
  int width = 1;
  TColour colour = 0;
  TRasterPixel pixel = 0;  // the colour as the image holds it
};

class TPenTable {
 public:
  virtual ~TPenTable() = default;
  // The pen behind a live handle; false for null, deleted or foreign handles.
  virtual bool Find(TPenHandle pen, TRasterPen& out) const = 0;
};
