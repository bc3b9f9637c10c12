#include "win/MemoryDc.h"

#include <cstdlib>

#include "win/PlatformCalls.h"

TMemoryDc::TMemoryDc(HDC like) : dc_(platformCalls.createCompatibleDC(like)) {}

TMemoryDc::~TMemoryDc() {
  if (!dc_) return;
  while (selections_ > 0) SelectObject(dc_, replaced_[--selections_]);
  DeleteDC(dc_);
}

void TMemoryDc::Select(HGDIOBJ object) {
  if (!dc_) return;
  // More selections than remembered would leave an object in the DC when it is deleted.
  if (selections_ == capacity) std::abort();
  replaced_[selections_++] = SelectObject(dc_, object);
}
