#pragma once
// The scene fixture with the scene's pens made by a raster pen factory, for tests that draw
// frames into raster images.
#include "SceneFixture.h"
#include "raster/RasterSurface.h"

class RasterSceneTest : public SceneTest {
 protected:
  TPenFactory& PenFactory() override { return pens; }

  TRasterPenFactory pens;
};
