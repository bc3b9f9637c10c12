#pragma once
// The ways the shape turns in 4-space by itself, as the "motion" setting chooses them. The turn
// given by hand (scene/HandTurn.h) is applied after any of them.
#include <cstdint>

#include "linalg/Matrix.h"

enum TMotion : int32_t {
  motionPlane = 0,  // one plane at a time, frame4d[0] and [1], a new one every two full turns
  motionDouble,     // that plane and the one completely orthogonal to it (frame4d[2] and [3]) at
                    // the same rate: the isoclinic turn, which moves every point by the same angle
  motionTumble,     // all six planes of the axes at once, each at its own slowly drifting rate
};
inline constexpr int32_t motionCount = 3;

// The six planes of the axes, in the order of tumble rates: xy, xz, xw, yz, yw, zw; a positive
// rate turns the first axis towards the second.
inline constexpr uint32_t tumblePlanes[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};

// The automatic turn for the scene's motion: of angle4d in the frame's planes, or the tumble's
// turn so far, after the orientation the motion set out from.
TMatrix MotionRotation();
// After a change of motion: the new motion sets out from the orientation shown (rotation4d), so
// that the picture goes on from where it was instead of jumping to the new motion's own turn.
void CarryOnMotion();
// Moves the tumble on by one tick of speed (degrees a tick, the speed slider's): each plane turns
// by speed times its rate. The rates are the scene's tumbleRates where given, else drifting ones.
void StepTumble(double speed);
// The tumble back at its start: no turn, its drift at its first tick.
void ResetTumble();
// Plane k's rate (a factor of the speed) at tick `tick` of the drifting tumble: each between 0.15
// and 0.7 of the speed, no two alike, each drifting with a period of its own of some minutes.
double TumbleRate(uint32_t k, double tick);
// The mean of plane k's drifting rate.
double TumbleMeanRate(uint32_t k);
