// Plain C++ binding of the platform services for the native build.
#include <cstdio>
#include <cstdlib>

#include "platform/Platform.h"

namespace {

class TNativePlatform final : public TPlatformServices {
 public:
  // There is no message loop natively; the request is only noted so that callers can look at it.
  void PostQuit(int exitCode) override { std::fprintf(stderr, "quit requested (%d)\n", exitCode); }
  void Beep(TBeep) override { std::fputc('\a', stderr); }
  void SeedRandom(unsigned seed) override { std::srand(seed); }
  int Random15() override { return std::rand() & 0x7FFF; }
  std::string DebugLogPath() override { return "/tmp/vornix.txt"; }
};

}  // namespace

TPlatformServices& DefaultPlatform() {
  static TNativePlatform services;
  return services;
}
