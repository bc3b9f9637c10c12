/*
 * Turns a key code into a change of the shared scene: most keys flip a switch, while others step
 * the light or the speed. Nothing is drawn or rebuilt here.
 */
#include "scene/SteeringKeys.h"

#include "scene/Scene.h"
#include "scene/SpeedTable.h"

namespace {

// The F key stops at 6 degrees a tick, below the top of the table.
constexpr int32_t fastestKeySpeedIndex = 11;

// Keeps the index and the signed speed in step; the index must lie within SpeedTable.
void SetSpeedIndex(int32_t index) {
  scene.speedIndex = index;
  scene.speed = SpeedTable[index] * scene.direction;
}

}  // namespace

bool ApplySteeringKey(uintptr_t virtualKey) {
  switch (virtualKey) {
    case '3':
      scene.rotate3d = !scene.rotate3d;
      return true;
    case 'B':
      scene.direction = -scene.direction;
      // The speed already carries the direction's sign, so both must flip together.
      scene.speed = -scene.speed;
      return true;
    case 'C':
      scene.changeRotation = true;
      return true;
    case 'D':
      scene.lightY -= 1.0;
      return true;
    case 'G':
      scene.depthColours = !scene.depthColours;
      return true;
    case 'T':
      scene.seeThrough = !scene.seeThrough;
      return true;
    case 'F':
      // At index 11 or above the speed stays put, yet the key still counts as handled, so the
      // result does not tell whether anything changed.
      if (scene.speedIndex < fastestKeySpeedIndex) SetSpeedIndex(scene.speedIndex + 1);
      return true;
    case 'H':
      scene.holdRotation = !scene.holdRotation;
      return true;
    case 'L':
      scene.lightX -= 1.0;
      return true;
    case 'O':
      scene.opaque = !scene.opaque;
      return true;
    case 'P':
      scene.stereographic = !scene.stereographic;
      return true;
    case 'R':
      scene.lightX += 1.0;
      return true;
    case 'S':
      if (scene.speedIndex > 0) SetSpeedIndex(scene.speedIndex - 1);
      return true;
    case 'U':
      scene.lightY += 1.0;
      return true;
    case 'X':
      scene.section = !scene.section;
      return true;
    default:
      return false;
  }
}
