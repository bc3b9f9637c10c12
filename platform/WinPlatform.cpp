// Win32 binding of the platform services that the geometry and scene core use.
#include <windows.h>

#include <cstdlib>

#include "platform/Platform.h"

namespace {

class TWinPlatform final : public TPlatformServices {
 public:
  void PostQuit(int exitCode) override { PostQuitMessage(exitCode); }
  void Beep(TBeep kind) override { MessageBeep(kind == TBeep::Warning ? MB_ICONWARNING : MB_ICONERROR); }
  // The C runtime's generator is the 15-bit one the animation was designed around.
  void SeedRandom(unsigned seed) override { std::srand(seed); }
  int Random15() override { return std::rand() & 0x7FFF; }
  std::string DebugLogPath() override { return "c:\\temp\\vornix.txt"; }
};

}  // namespace

TPlatformServices& DefaultPlatform() {
  static TWinPlatform services;
  return services;
}
