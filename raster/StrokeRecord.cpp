/*
 * Lists strokes only between a Blacken and the next Forget; the 257th stroke forgets them all.
 */
#include "raster/StrokeRecord.h"

void TStrokeRecord::Forget() {
  known = false;
  strokes.clear();
}

void TStrokeRecord::Blacken() {
  known = true;
  strokes.clear();
}

void TStrokeRecord::Add(const TStroke& stroke) {
  if (!known) return;
  if (strokes.size() == maxStrokes) return Forget();
  strokes.push_back(stroke);
}
