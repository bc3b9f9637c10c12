/*
 * Defines the process-wide scene and sizes its matrices; the three projected copies are built in a
 * chain starting from model, each from the one before, so their order of declaration matters.
 */
#include "scene/Scene.h"

#include "linalg/PlaneRotation.h"

TScene scene;

TScene::TScene()
    : frame4d{TMatrix(4, 1), TMatrix(4, 1), TMatrix(4, 1), TMatrix(4, 1)},
      axis3d{TMatrix(3, 1), TMatrix(3, 1)},
      rotation4d(4, 4),
      handTurn(4, 4),
      motionStart(4, 4),
      rotation3d(3, 3),
      eye4d(Vector4(0, 0, 0, 3)),
      eyeBase(Vector3(2, 3, 5)),
      eyeRotated(3, 1),
      lightDir(3, 1),
      rotated4d(4, model),
      projected3d(3, rotated4d),
      projected2d(2, projected3d) {
  // Until the settings are read the scene stands still.
  rotate3d = false;
  speed = 0.0;
}
