// Plain C++ binding of the platform services for the native build.
#include <cstdio>

#include "platform/Platform.h"

namespace {

class TNativePlatform final : public TCRuntimeRandom {
 public:
  // There is no message loop natively; the request is only noted so that callers can look at it.
  void PostQuit(int exitCode) override { std::fprintf(stderr, "quit requested (%d)\n", exitCode); }
  void Beep(TBeep) override { std::fputc('\a', stderr); }
  std::string DebugLogPath() override { return "/tmp/vornix.txt"; }
};

}  // namespace

TPlatformServices& DefaultPlatform() {
  static TNativePlatform services;
  return services;
}
