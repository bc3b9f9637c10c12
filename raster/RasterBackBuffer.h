#pragma once
// A window's back buffer drawn by raster surfaces, with what is known of its image from one frame
// to the next: which tiles hold one colour (so a frame sends less), which lines it holds on black
// (so a wireframe frame erases by stroking them again), and the memory a frame's erase works in.
// How the last frame is erased is decided here, where the frames are known.
#include <optional>
#include <vector>

#include "raster/BlendQueue.h"
#include "raster/ChangedBlocks.h"
#include "raster/PendingBlack.h"
#include "raster/RasterImage.h"
#include "raster/RasterSurface.h"
#include "raster/StrokeRecord.h"
#include "raster/UniformTiles.h"
#include "scene/TileMask.h"

class TRasterBackBuffer {
 public:
  // Draws into image from now on (not owned; it must stay until Unbind or another Bind), of which
  // nothing is known yet: its first frame must erase it whole.
  void Bind(TRasterImage& image);
  // Ends a frame being drawn and lets go of the image.
  void Unbind();
  TRasterImage* Image() { return image; }
  // What is known of the image's lines: whether the next erase strokes them again.
  const TStrokeRecord& Strokes() const { return strokes; }
  // Where its frames hold back the faces seen through (raster/BlendQueue.h).
  TBlendQueue& Blends() { return blends; }

  // The surface of a new frame on the bound image, null when no image is bound. followTiles off
  // draws as a plain surface does, every fill written and the erase made at once; markWrites on
  // marks every pixel written, for TakeWrittenRects.
  TRasterSurface* BeginFrame(bool followTiles = true, bool markWrites = false);
  // Completes the image; of changed (the tiles the frame and the last one drew in), the tiles to
  // send to the screen: all but those that still hold the same one colour. Valid until the next
  // EndFrame.
  const TTileMask& EndFrame(const TTileMask& changed);
  // Finer than those tiles: rectangles that cover every pixel the frames since the last call (or
  // since Bind: all of the image) wrote where tiles were followed and writes marked, less the
  // tiles that hold the same one colour as before, joined as join says; then forgets them. Valid
  // until the next call. Only while every frame marks its writes.
  const std::vector<TIntRect>& TakeWrittenRects(const TBlockJoin& join);

  // The erase that opens a frame (drawn and box hold all the last frame drew): where the image is
  // black but for the last frame's lines, they are stroked again in black; otherwise the box is
  // filled where it lies in drawn's tiles, owed to the end of the frame when tiles are followed.
  // Either way the image is then black throughout.
  void EraseLastFrame(TRasterSurface& surface, const TTileMask& drawn, const TIntRect& box);

 private:
  TRasterImage* image = nullptr;
  TUniformTiles uniform;  // of image
  TStrokeRecord strokes;  // of image
  TPendingBlack owed;     // of the frame being drawn
  TChangedBlocks written;  // of image, since the last TakeWrittenRects
  std::vector<TIntRect> fills;  // of the erase
  TBlendQueue blends;
  bool followTiles = false;     // in the frame being drawn
  bool marking = false;         // of its writes, in the frame being drawn
  std::optional<TRasterSurface> surface;
  TTileMask toSend;
};
