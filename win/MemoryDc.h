#pragma once
// A memory device context that cleans up after itself: the objects selected into it through
// Select are put back, last first, and the context is deleted when the holder goes. The objects
// themselves stay the caller's.
#include <windows.h>

class TMemoryDc {
 public:
  // A memory DC compatible with `like` (null: with the screen), made through platformCalls.
  // get() is null when it failed; Select then does nothing.
  explicit TMemoryDc(HDC like);
  ~TMemoryDc();
  TMemoryDc(const TMemoryDc&) = delete;
  TMemoryDc& operator=(const TMemoryDc&) = delete;

  HDC get() const { return dc_; }
  // SelectObject that remembers what it replaced, for the clean-up (up to four selections).
  void Select(HGDIOBJ object);

 private:
  static constexpr int capacity = 4;
  HDC dc_;
  HGDIOBJ replaced_[capacity] = {};
  int selections_ = 0;
};
