#include <gtest/gtest.h>

#include <windows.h>

#include "RegistryTestSupport.h"
#include "polytope/Polytope.h"
#include "scene/Scene.h"
#include "settings/VisualSettings.h"
#include "win/SaverIdentity.h"

// The only test of its program, so its first call is the first of the process: that one reads the
// settings and sets up the scene; later calls (another window, the Visual page opened again) read
// nothing and leave the scene as it is.
TEST(LoadVisualSettings, OnlyTheFirstCallInTheProcessReadsAndSetsUpTheScene) {
  const char testKey[] = "Software\\Lumasave\\VornixTest";
  const TKeyRestorer parent("Software\\Lumasave");
  const TKeyRestorer key(testKey);
  saverName = "VornixTest";
  DeleteKey(testKey);
  WriteValue(testKey, "opaque", REG_DWORD, Dword(0));
  WriteValue(testKey, "shape", REG_SZ, Text("simplex"));
  WriteValue(testKey, "3d", REG_DWORD, Dword(0));
  WriteValue(testKey, "speed", REG_DWORD, Dword(20));
  scene.angle4d = 45.0;

  LoadVisualSettings();
  EXPECT_FALSE(scene.opaque);
  EXPECT_EQ(scene.shape, 2);
  EXPECT_FALSE(scene.rotate3d);
  EXPECT_EQ(scene.speedIndex, 20);
  EXPECT_EQ(scene.speed, 30.0);
  // The scene was set up: the simplex built, the motion reset.
  EXPECT_EQ(NumFaces(model, 0), 5u);
  EXPECT_EQ(scene.angle4d, 0.0);

  WriteValue(testKey, "opaque", REG_DWORD, Dword(1));
  WriteValue(testKey, "shape", REG_SZ, Text("brick"));
  WriteValue(testKey, "speed", REG_DWORD, Dword(3));
  scene.angle4d = 45.0;
  for (int call = 0; call < 3; ++call) LoadVisualSettings();
  EXPECT_FALSE(scene.opaque);
  EXPECT_EQ(scene.shape, 2);
  EXPECT_EQ(scene.speedIndex, 20);
  EXPECT_EQ(NumFaces(model, 0), 5u);
  EXPECT_EQ(scene.angle4d, 45.0);
}
