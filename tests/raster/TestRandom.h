#pragma once
// A small fixed pseudo-random sequence for the drawing tests: the same frames on every run, and a
// copy that replays them on a second surface.

struct TRandom {
  unsigned state;
  int operator()(int range) {  // 0 to range - 1
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 8) % static_cast<unsigned>(range));
  }
};
