#pragma once
// The services for a host that runs its own loop around the frame tick (the native tools and the
// X11 program): the build's own services, except that a quit request is kept for the loop to
// see, as the saver's message loop would.
#include "platform/Platform.h"

class THostPlatform : public TPlatformServices {
 public:
  explicit THostPlatform(TPlatformServices& base) : base(base) {}
  void PostQuit(int exitCode) override {
    quitRequested = true;
    quitCode = exitCode;
  }
  void Beep(TBeep kind) override { base.Beep(kind); }
  void SeedRandom(unsigned seed) override { base.SeedRandom(seed); }
  int Random15() override { return base.Random15(); }
  std::string DebugLogPath() override { return base.DebugLogPath(); }

  bool quitRequested = false;
  int quitCode = 0;

 private:
  TPlatformServices& base;
};
