#pragma once
// The per-window 3D viewing transform: a look-at camera and a window-to-viewport mapping.

struct TPoint3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

struct TPoint2 {
  double x = 0.0, y = 0.0;
};

struct TRect {
  TPoint2 min;
  TPoint2 max;
  TRect() = default;
  TRect(double x1, double y1, double x2, double y2);  // orders the corners
};

class TCamera {
 public:
  TCamera();

  void Reset();
  void UpdateView();
  void UpdateMapping();

  TPoint3 eye;
  TPoint3 lookAt;
  TPoint3 up;
  double model[4][4];
  double view[4][4];
  double focal = 0.0;
  TRect window;
  TRect viewport;
  TPoint2 offset;
  TPoint2 scale;
};

// p transformed by M with the homogeneous divide; a zero divisor ends the process.
TPoint3 TransformPoint(const double (&M)[4][4], const TPoint3& p);
