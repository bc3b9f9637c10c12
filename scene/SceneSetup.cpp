/*
 * Builds the shape on show into model and resets the scene state that depends on it. SetupScene
 * builds the shape first, because the per-face lists take their lengths from the face counts in
 * model; motion, light, colours and each window's camera follow.
 */
#include "scene/SceneSetup.h"

#include <cmath>
#include <ctime>

#include "linalg/PlaneRotation.h"
#include "platform/Platform.h"
#include "polytope/Polytope.h"
#include "scene/FacetHues.h"
#include "scene/FileShape.h"
#include "scene/Motion.h"
#include "scene/WindowRecord.h"
#include "scene/Scene.h"
#include "scene/ShapeTable.h"
#include "scene/ShapeTour.h"
#include "scene/Visibility.h"

namespace {

// The row of the shape on show (ShownShape). Any number outside the table builds the Simplex, as the scene always
// has for a number it did not know, with facet 0 in the other shapes' grey.
const TShapeRow& ChosenShape() {
  // Built once, at the first call, so the reference returned for an unknown number stays valid for
  // the rest of the run.
  static const TShapeRow outside = [] {
    TShapeRow row = shapeTable[simplexShape];
    row.firstGrey = shapeTable[0].firstGrey;
    return row;
  }();
  // A file's shape takes the regular shapes' grey.
  const int32_t shown = ShownShape() == fileShapeEntry ? 0 : ShownShape();
  return shown >= 0 && shown < shapeCount ? shapeTable[shown] : outside;
}

// Entries that survive a resize keep their old values, but edgeOrder is rewritten in full, so it
// is a permutation of 0 to E - 1 after a change of shape too.
void ResizePerFaceLists() {
  const uint32_t E = NumFaces(model, 1);
  const uint32_t F = NumFaces(model, 2);
  const uint32_t C = NumFaces(model, 3);
  scene.holdRotation = false;
  scene.changeRotation = false;
  scene.edgeOrder.resize(E);
  for (uint32_t i = 0; i < E; ++i) scene.edgeOrder[i] = i;
  scene.visibleEdge.resize(E);
  scene.visibleFace.resize(F);
  scene.frontFacet.resize(C);
  scene.silhouetteEdge.resize(E);
  scene.silhouetteFace.resize(F);
  scene.edgePen.resize(E);
}

void ResetMotion() {
  scene.cameraEye.x = scene.eyeBase.At(0);
  scene.cameraEye.y = scene.eyeBase.At(1);
  scene.cameraEye.z = scene.eyeBase.At(2);
  for (TMatrix& v : scene.frame4d) v.Zero();
  scene.frame4d[0].At(0) = 1.0;
  scene.frame4d[1].At(3) = 1.0;
  scene.frame4d[2].At(1) = 1.0;
  scene.frame4d[3].At(2) = 1.0;
  scene.angle3d = 0.0;
  scene.angle4d = 0.0;
  scene.turns = 0;
  scene.rotation4d.SetScaledIdentity(1.0);
  scene.handTurn.SetScaledIdentity(1.0);
  scene.handTurned = false;
  ResetTumble();
  scene.motionStart.SetScaledIdentity(1.0);
  scene.motionCarried = false;
  scene.rotation3d.SetScaledIdentity(1.0);
  scene.axis3d[0] = Vector3(1, 0, 0);
  scene.axis3d[1] = Vector3(0, 0, -1);
}

void ResetLightAndColours() {
  scene.lightX = 3;
  scene.lightY = 8;
  scene.lightZ = 5;
  scene.lightDir = Vector3(3, 8, 5);
  // Scaled to unit length: 9 + 64 + 25 = 98, so (3, 8, 5) becomes about (0.303, 0.808, 0.505).
  scene.lightDir *= 1.0 / std::sqrt(SquaredNorm(scene.lightDir));

  const double first = ChosenShape().firstGrey;
  scene.facetRed[0] = scene.facetGreen[0] = scene.facetBlue[0] = first;
  scene.facetRed[7] = scene.facetGreen[7] = scene.facetBlue[7] = 0.9;
  for (int n = 1; n <= 6; ++n) {
    // The three low bits of n switch red, green and blue: n = 5 gives red and blue without green.
    // 0 and 7 would come out black and white, so they are set apart above as greys.
    scene.facetRed[n] = n & 1;
    scene.facetGreen[n] = (n >> 1) & 1;
    scene.facetBlue[n] = (n >> 2) & 1;
  }
  SetFamilyColours();
}

}  // namespace

void SetupScene() {
  // When the file's shape can't be built, ChosenShape maps its entry to row 0, so the table's
  // first shape is built in its place.
  if (ShownShape() != fileShapeEntry || !BuildFileShape()) {
    const TShapeRow& shape = ChosenShape();
    shape.build(shape);
  }
  ChooseFacetHues();

  if (scene.speed < 0.0) scene.speed = 2.0;
  scene.speed3d = 1.0;

  ResizePerFaceLists();
  IndexFaceLattice();
  Platform().SeedRandom(static_cast<unsigned>(std::time(nullptr)));
  ResetMotion();
  ResetLightAndColours();

  // An emptied entry has no window behind it any more.
  for (const boost::shared_ptr<TSaverWindow>& window : windowList) {
    if (window) SetUpWindowCamera(*window);
  }
}
