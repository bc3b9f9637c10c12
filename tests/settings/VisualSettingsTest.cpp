/*
 * Checks what ReadVisualSettings puts into the global scene for given values in the real registry.
 * SetUp selects the test key by saver name and deletes it; then for each case Store writes the
 * values, and ReadOver spoils the scene, reads, and hands back five fields to compare. The second
 * test stores through the program's own ShapeWord and StoreWriteString instead, so writer and
 * reader are held to the same names. Cases share one key and one scene, so each has to set up both
 * before it reads.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "RegistryTestSupport.h"
#include "input/ShapeWord.h"
#include "scene/Scene.h"
#include "settings/SettingsStore.h"
#include "settings/VisualSettings.h"
#include "win/SaverIdentity.h"

namespace {

// The last part must match the saverName set in SetUp, or the values written here are not the ones
// read.
const char testKey[] = "Software\\Lumasave\\VornixTest";

// Type and bytes are independent, so a case can store a mismatch such as a REG_DWORD with no
// bytes.
struct TStored {
  const char* name;
  DWORD type;
  TBytes data;
};

// The field order matters: ReadOver and the case table both fill this by position.
struct TVisual {
  bool opaque;
  int32_t shape;
  bool rotate3d;
  int32_t speedIndex;
  double speed;
};

class VisualSettingsTest : public ::testing::Test {
 protected:
  // The restorer members are constructed before this runs, so they have remembered the key before
  // it is deleted.
  void SetUp() override {
    saverName = "VornixTest";
    DeleteKey(testKey);
  }

  // Deleting first keeps the previous case's values out; with an empty list the key stays absent.
  static void Store(const std::vector<TStored>& stored) {
    DeleteKey(testKey);
    for (const TStored& value : stored) WriteValue(testKey, value.name, value.type, value.data);
  }

  // Scrambles the scene's fields against the expectation, so that a field left alone is seen, then
  // reads the settings into them.
  static TVisual ReadOver(const TVisual& expected) {
    scene.opaque = !expected.opaque;
    // No case expects 99, -7 or -99.0, so an unset field cannot match by chance. The flags have
    // only two values, hence the inversion.
    scene.shape = 99;
    scene.rotate3d = !expected.rotate3d;
    scene.speedIndex = -7;
    scene.speed = -99.0;
    ReadVisualSettings();
    return {scene.opaque, scene.shape, scene.rotate3d, scene.speedIndex, scene.speed};
  }

  // Members are destroyed in reverse order, so the sub-key is put back before its parent.
  TKeyRestorer parent_{"Software\\Lumasave"};
  TKeyRestorer key_{testKey};
};

}  // namespace

// Every read also leaves the stored values exactly as they were.
TEST_F(VisualSettingsTest, EachSettingIsReadWithItsDefaultAndItsChecks) {
  const struct {
    const char* what;
    // Integers are not tied to REG_DWORD: one binary byte {20} gives index 20 and speed 30.0, and
    // no bytes give 0, so opaque becomes false. Five or eight bytes are too long and leave the
    // default.
    std::vector<TStored> stored;
    // With nothing stored the result is {true, 0, true, 6, 1.0}. The text "cube" does not settle
    // the shape: with "cube" 0 beside it the result is 2, whereas "brick" stays 1.
    TVisual expected;
  } cases[] = {
      {"no key at all", {}, {true, 0, true, 6, 1.0}},
      {"wireframe, no 3D rotation", {{"opaque", REG_DWORD, Dword(0)}, {"3d", REG_DWORD, Dword(0)}}, {false, 0, false, 6, 1.0}},
      {"any non-zero integer is true", {{"opaque", REG_DWORD, Dword(-1)}, {"3d", REG_DWORD, Dword(2)}}, {true, 0, true, 6, 1.0}},
      // Speeds in range come from the table; out of range they are replaced by 6, not clamped.
      {"speed 20", {{"speed", REG_DWORD, Dword(20)}}, {true, 0, true, 20, 30.0}},
      {"speed 21", {{"speed", REG_DWORD, Dword(21)}}, {true, 0, true, 6, 1.0}},
      {"speed -1", {{"speed", REG_DWORD, Dword(-1)}}, {true, 0, true, 6, 1.0}},
      {"speed 0", {{"speed", REG_DWORD, Dword(0)}}, {true, 0, true, 0, 0.0}},
      {"speed 11", {{"speed", REG_DWORD, Dword(11)}}, {true, 0, true, 11, 6.0}},
      {"speed most negative", {{"speed", REG_DWORD, Dword(INT32_MIN)}}, {true, 0, true, 6, 1.0}},
      // Shapes by name, ignoring case; anything else is the Hypercube unless "cube" says 0.
      {"SIMPLEX", {{"shape", REG_SZ, Text("SIMPLEX")}}, {true, 2, true, 6, 1.0}},
      {"Brick", {{"shape", REG_SZ, Text("Brick")}}, {true, 1, true, 6, 1.0}},
      {"cube", {{"shape", REG_SZ, Text("cube")}}, {true, 0, true, 6, 1.0}},
      {"Cube", {{"shape", REG_SZ, Text("Cube")}}, {true, 0, true, 6, 1.0}},
      {"sphere", {{"shape", REG_SZ, Text("sphere")}}, {true, 0, true, 6, 1.0}},
      {"an empty name", {{"shape", REG_SZ, Text("")}}, {true, 0, true, 6, 1.0}},
      {"simplex and a space", {{"shape", REG_SZ, Text("simplex ")}}, {true, 0, true, 6, 1.0}},
      {"sphere, cube 0", {{"shape", REG_SZ, Text("sphere")}, {"cube", REG_DWORD, Dword(0)}}, {true, 2, true, 6, 1.0}},
      {"cube, cube 0", {{"shape", REG_SZ, Text("cube")}, {"cube", REG_DWORD, Dword(0)}}, {true, 2, true, 6, 1.0}},
      {"no shape, cube 0", {{"cube", REG_DWORD, Dword(0)}}, {true, 2, true, 6, 1.0}},
      {"no shape, cube 1", {{"cube", REG_DWORD, Dword(1)}}, {true, 0, true, 6, 1.0}},
      {"brick, cube 0", {{"shape", REG_SZ, Text("brick")}, {"cube", REG_DWORD, Dword(0)}}, {true, 1, true, 6, 1.0}},
      // Values of other types and lengths.
      {"speed as one byte", {{"speed", REG_BINARY, {20}}}, {true, 0, true, 20, 30.0}},
      {"speed as a text", {{"speed", REG_SZ, Text("20")}}, {true, 0, true, 6, 1.0}},
      {"speed as eight bytes", {{"speed", REG_QWORD, {3, 0, 0, 0, 0, 0, 0, 0}}}, {true, 0, true, 6, 1.0}},
      {"opaque as a long text", {{"opaque", REG_SZ, Text("false")}}, {true, 0, true, 6, 1.0}},
      {"opaque as no bytes", {{"opaque", REG_DWORD, {}}}, {false, 0, true, 6, 1.0}},
      {"3d as five zero bytes", {{"3d", REG_BINARY, {0, 0, 0, 0, 0}}}, {true, 0, true, 6, 1.0}},
      {"cube 0 as eight bytes", {{"cube", REG_QWORD, {0, 0, 0, 0, 0, 0, 0, 0}}}, {true, 0, true, 6, 1.0}},
      {"shape as a word", {{"shape", REG_DWORD, Dword(2)}}, {true, 0, true, 6, 1.0}},
      {"shape as binary without NUL", {{"shape", REG_BINARY, {'b', 'r', 'i', 'c', 'k'}}}, {true, 1, true, 6, 1.0}},
      {"shape with an inner NUL", {{"shape", REG_SZ, {'s', 'i', 'm', 'p', 'l', 'e', 'x', 0, 'x', 0}}}, {true, 2, true, 6, 1.0}},
      {"shape as a long text", {{"shape", REG_SZ, Text(std::string(3000, 'b'))}}, {true, 0, true, 6, 1.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Store(c.stored);
    const TKeyContents before = ReadKey(testKey);
    const TVisual read = ReadOver(c.expected);
    EXPECT_EQ(read.opaque, c.expected.opaque);
    EXPECT_EQ(read.shape, c.expected.shape);
    EXPECT_EQ(read.rotate3d, c.expected.rotate3d);
    EXPECT_EQ(read.speedIndex, c.expected.speedIndex);
    EXPECT_EQ(read.speed, c.expected.speed);
    // Compares types as well as bytes, so a one-byte binary speed rewritten as a four-byte
    // REG_DWORD would fail.
    EXPECT_EQ(ReadKey(testKey), before);
  }
}

// What the Visual page writes for each shape reads back as that shape.
TEST_F(VisualSettingsTest, ShapeNamesRoundTrip) {
  // The last two rows lie just outside the valid shapes and fall back to "cube", which reads as 0.
  const struct {
    int shape;
    const char* name;
    int32_t readBack;
  } cases[] = {{0, "cube", 0},     {1, "brick", 1},    {2, "simplex", 2},  {3, "16-cell", 3},
               {4, "24-cell", 4},  {5, "600-cell", 5}, {6, "120-cell", 6}, {7, "rectified-5-cell", 7},
               {45, "omnitruncated-120-cell", 45}, {127, "dodecagonal-antiprismatic-prism", 127},
               {shapeCount, "cube", 0}, {-1, "cube", 0}};
  for (const auto& c : cases) {
    // Pins the literal word; a round trip alone would still pass if writer and reader changed
    // together.
    EXPECT_STREQ(ShapeWord(c.shape), c.name) << c.shape;
    // Each pass overwrites the same value. No "cube" value exists after SetUp, so the word "cube"
    // reads back as 0, not 2.
    StoreWriteString("shape", ShapeWord(c.shape));
    scene.shape = 99;
    ReadVisualSettings();
    EXPECT_EQ(scene.shape, c.readBack) << c.shape;
  }
}
