// Win32 binding of the platform services that the geometry and scene core use.
#include <windows.h>

#include "platform/Platform.h"

namespace {

class TWinPlatform final : public TCRuntimeRandom {
 public:
  void PostQuit(int exitCode) override { PostQuitMessage(exitCode); }
  void Beep(TBeep kind) override { MessageBeep(kind == TBeep::Warning ? MB_ICONWARNING : MB_ICONERROR); }
  std::string DebugLogPath() override { return "c:\\temp\\vornix.txt"; }
};

}  // namespace

TPlatformServices& DefaultPlatform() {
  static TWinPlatform services;
  return services;
}
