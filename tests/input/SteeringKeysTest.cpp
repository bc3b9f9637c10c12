// The steering keys, by their virtual-key codes: each changes its own field of the scene.
#include <gtest/gtest.h>

#include <cstdint>

#include "scene/Scene.h"
#include "scene/SpeedTable.h"
#include "input/SteeringKeys.h"

namespace {

// The scene is one global that outlives each test, so every test begins here, from known values.
// speedIndex must lie within SpeedTable, and direction is 1.0 or -1.0. Of the flags only opaque
// starts true, which is why the first O turns it off while the other keys turn theirs on.
void ResetSteering(int32_t speedIndex, double direction) {
  scene.speedIndex = speedIndex;
  scene.direction = direction;
  // Speed is derived from the other two and has to be set with them, or the first check of it
  // would see the last test's value.
  scene.speed = SpeedTable[speedIndex] * direction;
  scene.rotate3d = false;
  scene.opaque = true;
  scene.holdRotation = false;
  scene.changeRotation = false;
  scene.seeThrough = false;
  scene.depthColours = false;
  scene.section = false;
  scene.stereographic = false;
  scene.lightX = 3.0;
  scene.lightY = 8.0;
  scene.smooth = false;
  scene.motion = 0;
  scene.stereo = 0;
}

}  // namespace

// The virtual-key codes of digits and letters equal the ASCII codes of the digits and capitals, so
// character literals can stand for the keys.
TEST(SteeringKeys, EachKeyChangesItsOwnSceneField) {
  ResetSteering(6, 1.0);
  EXPECT_TRUE(ApplySteeringKey('3'));
  EXPECT_TRUE(scene.rotate3d);
  EXPECT_TRUE(ApplySteeringKey('T'));
  EXPECT_TRUE(scene.seeThrough);
  EXPECT_TRUE(ApplySteeringKey('O'));
  EXPECT_FALSE(scene.opaque);
  EXPECT_TRUE(ApplySteeringKey('H'));
  EXPECT_TRUE(scene.holdRotation);
  EXPECT_TRUE(ApplySteeringKey('C'));
  EXPECT_TRUE(scene.changeRotation);
  EXPECT_TRUE(ApplySteeringKey('G'));
  EXPECT_TRUE(scene.depthColours);
  EXPECT_TRUE(ApplySteeringKey('X'));
  EXPECT_TRUE(scene.section);
  EXPECT_TRUE(ApplySteeringKey('P'));
  EXPECT_TRUE(scene.stereographic);
  // Two steps one way and one back tell the keys of a pair apart: L, L, R takes 3 to 2, where
  // swapped keys would give 4. In the same way U, D, D takes 8 to 7, not 9.
  EXPECT_TRUE(ApplySteeringKey('L'));
  EXPECT_TRUE(ApplySteeringKey('L'));
  EXPECT_TRUE(ApplySteeringKey('R'));
  EXPECT_DOUBLE_EQ(scene.lightX, 2.0);
  EXPECT_TRUE(ApplySteeringKey('U'));
  EXPECT_TRUE(ApplySteeringKey('D'));
  EXPECT_TRUE(ApplySteeringKey('D'));
  EXPECT_DOUBLE_EQ(scene.lightY, 7.0);
  // Toggles come back.
  EXPECT_TRUE(ApplySteeringKey('3'));
  EXPECT_FALSE(scene.rotate3d);
  EXPECT_TRUE(ApplySteeringKey('O'));
  EXPECT_TRUE(scene.opaque);
  EXPECT_TRUE(ApplySteeringKey('T'));
  EXPECT_FALSE(scene.seeThrough);
  EXPECT_TRUE(ApplySteeringKey('G'));
  EXPECT_FALSE(scene.depthColours);
  EXPECT_TRUE(ApplySteeringKey('H'));
  EXPECT_FALSE(scene.holdRotation);
  EXPECT_TRUE(ApplySteeringKey('X'));
  EXPECT_FALSE(scene.section);
  EXPECT_TRUE(ApplySteeringKey('P'));
  EXPECT_FALSE(scene.stereographic);
}

// M and E step through their menus and come round to the first value.
TEST(SteeringKeys, MenuKeysStepThroughEveryValueAndAKeyTogglesSmoothLines) {
  ResetSteering(6, 1.0);
  // The last value expected is 0, so one press more than the highest choice has to wrap: after 2
  // for M and after 3 for E.
  for (int32_t expected : {1, 2, 0}) {
    EXPECT_TRUE(ApplySteeringKey('M'));
    EXPECT_EQ(scene.motion, expected);
  }
  for (int32_t expected : {1, 2, 3, 0}) {
    EXPECT_TRUE(ApplySteeringKey('E'));
    EXPECT_EQ(scene.stereo, expected);
  }
  scene.stereo = 99;  // a value out of range starts the menu again
  ApplySteeringKey('E');
  EXPECT_EQ(scene.stereo, 0);
  EXPECT_TRUE(ApplySteeringKey('A'));
  EXPECT_TRUE(scene.smooth);
  EXPECT_TRUE(ApplySteeringKey('A'));
  EXPECT_FALSE(scene.smooth);
}

TEST(SteeringKeys, SpeedStepsStopAtElevenAndAtZeroAndKeepTheReversedDirection) {
  ResetSteering(10, 1.0);
  ApplySteeringKey('F');
  EXPECT_EQ(scene.speedIndex, 11);
  EXPECT_DOUBLE_EQ(scene.speed, 6.0);
  ApplySteeringKey('F');
  EXPECT_EQ(scene.speedIndex, 11);
  EXPECT_DOUBLE_EQ(scene.speed, 6.0);

  // B turns the sign of the direction and works out the speed again at once, without waiting for
  // the next F or S.
  ApplySteeringKey('B');
  EXPECT_DOUBLE_EQ(scene.direction, -1.0);
  EXPECT_DOUBLE_EQ(scene.speed, -6.0);
  ApplySteeringKey('S');
  EXPECT_EQ(scene.speedIndex, 10);
  EXPECT_DOUBLE_EQ(scene.speed, -5.0);

  // At index 0 the speed has no usable sign, so the reversal must live in direction. The later F
  // proves it by giving -0.03125, not 0.03125. A minus zero still passes the check against 0.0.
  ResetSteering(1, -1.0);
  ApplySteeringKey('S');
  EXPECT_EQ(scene.speedIndex, 0);
  EXPECT_DOUBLE_EQ(scene.speed, 0.0);
  ApplySteeringKey('S');
  EXPECT_EQ(scene.speedIndex, 0);
  ApplySteeringKey('F');
  EXPECT_EQ(scene.speedIndex, 1);
  EXPECT_DOUBLE_EQ(scene.speed, -0.03125);

  // A speed index the Visual page set above the key's limit is not raised, and S still lowers it.
  ResetSteering(20, 1.0);
  ApplySteeringKey('F');
  EXPECT_EQ(scene.speedIndex, 20);
  ApplySteeringKey('S');
  EXPECT_EQ(scene.speedIndex, 19);
  EXPECT_DOUBLE_EQ(scene.speed, 24.0);
}

// False tells the caller that the key was not used. Some codes are close to real keys: 's' is
// 0x73, the code of F4, so letters must not be folded to capitals, and 0x1033 would become '3' if
// it were cut to one byte.
TEST(SteeringKeys, OtherKeysAreNotHiddenAndChangeNothing) {
  ResetSteering(6, 1.0);
  // Space, Escape, F1, Shift and the numeric keypad's 3 by their virtual-key codes.
  for (uintptr_t key : {uintptr_t('Q'), uintptr_t(0x20), uintptr_t(0x1B), uintptr_t('1'), uintptr_t('4'), uintptr_t(0x70),
                        uintptr_t(0x10), uintptr_t(0x63), uintptr_t('s'), uintptr_t(0x1033)}) {
    EXPECT_FALSE(ApplySteeringKey(key)) << key;
  }
  EXPECT_EQ(scene.speedIndex, 6);
  EXPECT_DOUBLE_EQ(scene.speed, 1.0);
  EXPECT_FALSE(scene.rotate3d);
  EXPECT_TRUE(scene.opaque);
  EXPECT_FALSE(scene.smooth);
  EXPECT_DOUBLE_EQ(scene.lightX, 3.0);
}
