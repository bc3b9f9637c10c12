#pragma once
// The one process-wide scene shared by every saver window: what is shown and how, the motion,
// the light and colours, the per-face results of the last tick and the three projected copies.
#include <cstdint>
#include <vector>

#include "linalg/Matrix.h"
#include "polytope/Polytope.h"
#include "scene/EdgeOrder.h"
#include "scene/SceneSettings.h"
#include "scene/Surface.h"
#include "view/Camera.h"

// The settings are the base's fields, one per row of the setting table, changed while the program
// runs through input/SettingChange.h; speed, in degrees per tick, is the speed index's entry in
// direction, so it may be 0 or negative.
struct TScene : TVisualSettings {
  TScene();

  double direction = 1.0;  // +1, or -1 once the B key reversed the turning

  // Motion.
  double speed3d = 0.0;
  double angle4d = 0.0;
  double angle3d = 0.0;
  uint32_t turns = 0;
  bool holdRotation = false;
  bool changeRotation = false;
  TMatrix frame4d[4];
  TMatrix axis3d[2];
  TMatrix rotation4d;
  // The turn given by hand (scene/HandTurn.h), applied after the automatic one in rotation4d;
  // handTurned is false while it is the identity. While dragging, the automatic turn waits.
  TMatrix handTurn;
  bool handTurned = false;
  bool dragging = false;
  // The tumble's turn so far and its ticks (scene/Motion.h); its six rates, by plane, where given
  // (in place of the drifting ones).
  TMatrix tumbleTurn;
  double tumbleTick = 0.0;
  double tumbleRates[6] = {};
  bool tumbleRatesGiven = false;
  // The orientation the motion set out from, applied before its own turn: where a change of
  // motion left the shape (scene/Motion.h); motionCarried is false while it is the identity.
  TMatrix motionStart;
  bool motionCarried = false;
  TMatrix rotation3d;
  TMatrix eye4d;
  TMatrix eyeBase;
  TMatrix eyeRotated;
  TPoint3 cameraEye;

  // Light and colours.
  double lightX = 0.0, lightY = 0.0, lightZ = 0.0;
  TMatrix lightDir;
  // Colours 0 to 7 are the seed's shapes' eight, the rest the families of scene/FacetHues.h.
  double facetRed[32] = {};
  double facetGreen[32] = {};
  double facetBlue[32] = {};
  std::vector<uint8_t> facetHue;  // by facet: which of the colours fills it

  // Results of the last tick, indexed by face numbers.
  std::vector<bool> frontFacet;
  std::vector<bool> silhouetteFace;
  std::vector<bool> visibleFace;
  std::vector<bool> silhouetteEdge;
  std::vector<bool> visibleEdge;
  std::vector<TPen> edgePen;  // the class of each edge this frame
  std::vector<uint32_t> edgeOrder;
  std::vector<double> depthPosition;  // by vertex, with depthColours (scene/DepthColours.h)
  TEdgeOrderWork edgeOrderWork;  // the memory OrderEdges works in, from tick to tick
  // The memory the faces' drawing works in, kept from frame to frame so that a frame allocates
  // nothing once the shape has been drawn.
  struct TFaceWork {
    std::vector<bool> usedEdges;          // by boundary entry, while a face's corners are walked
    std::vector<uint32_t> corners;        // the face's corners in walking order
    std::vector<TDevicePoint> points;     // those corners in the window
    struct TSeenFace {
      uint32_t facet = 0, entry = 0;
      bool given = false;
      double depth = 0.0;  // of its centre, in camera space (more negative is farther)
    };
    std::vector<TSeenFace> seen;  // by 2-face, the faces seen through
    std::vector<uint32_t> order;  // the faces seen through, farthest first
  } faceWork;

  TPolytopeView rotated4d;
  TPolytopeView projected3d;
  TPolytopeView projected2d;
};

extern TScene scene;
