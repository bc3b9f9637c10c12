#pragma once
// Faces seen through, held back and then blended a band of rows at a time: every face that
// reaches a band is blended there, in the order the faces came, before the next band. A pixel gets
// the same blends in the same order as face after face would give it, while the band stays in
// the processor's cache for all of them instead of the whole picture passing through it once a
// face. The queue's memory is kept from frame to frame.
#include <cstdint>
#include <vector>

#include "raster/BlendRun.h"
#include "raster/ChangedBlocks.h"
#include "raster/EdgeWalk.h"
#include "raster/RasterImage.h"

class TBlendQueue {
 public:
  bool Empty() const { return faces.empty(); }
  // The polygon of count (2 to TPolygonWalk::maxCorners) corners within TEdgeWalk::limit of 0,
  // its rows top to bottom - 1 (inside the image), blended towards pixel by opacity (1 to 255).
  void Add(const TDevicePoint* points, int count, int32_t top, int32_t bottom, TRasterPixel pixel, uint32_t opacity);
  // Blends the faces held into image and marks their pixels in written (when not null); then
  // holds none.
  void Flush(TRasterImage& image, TChangedBlocks* written);

 private:
  struct TFace {
    TPolygonWalk walk;
    TRasterPixel pixel;
    uint32_t opacity;
  };
  // Each face's next row and its bottom, apart from the faces so that every band looks over them
  // in a few cache lines.
  struct TReach {
    int32_t next, bottom;
  };
  std::vector<TFace> faces;
  std::vector<TReach> reach;
  std::vector<TBlendSpan> spans;  // of one face in one band
  int32_t top = 0, bottom = 0;  // of all faces held
};
