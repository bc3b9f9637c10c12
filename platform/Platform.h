#pragma once
// The few services the geometry and scene core take from the platform. The Windows build binds
// them to the real calls, the native build to plain C++; tests install their own to observe them.
#include <string>

enum class TBeep { Warning, Error };

class TPlatformServices {
 public:
  virtual ~TPlatformServices() = default;
  // Posts the quit request to the calling thread's message loop (PostQuitMessage).
  virtual void PostQuit(int exitCode) = 0;
  // MessageBeep with MB_ICONWARNING or MB_ICONERROR.
  virtual void Beep(TBeep kind) = 0;
  // The clock-seeded generator of 15-bit integers (0 to 32767).
  virtual void SeedRandom(unsigned seed) = 0;
  virtual int Random15() = 0;
  // Where AppendDebugLog writes.
  virtual std::string DebugLogPath() = 0;
};

// Both builds' binding of the generator: the C runtime's, the 15-bit one the animation was
// designed around (RAND_MAX is 32767 under Windows; natively only the low 15 bits are taken).
class TCRuntimeRandom : public TPlatformServices {
 public:
  void SeedRandom(unsigned seed) override;
  int Random15() override;
};

// The services in force: the build's own binding unless a test has installed others.
TPlatformServices& Platform();
// Installs services (nullptr restores the build's binding); returns the ones replaced.
TPlatformServices* SetPlatform(TPlatformServices* services);
// The build's own binding (defined once per build: native or Windows).
TPlatformServices& DefaultPlatform();
