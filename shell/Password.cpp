#include "shell/Password.h"

#include "win/SystemLibrary.h"
#include "win/Trace.h"

namespace {

bool SystemEnforcesPassword() {
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  GetVersionExA(&version);
#pragma GCC diagnostic pop
  return version.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

}  // namespace

bool CheckSaverPassword(HWND window) {
  if (SystemEnforcesPassword()) return true;
  HMODULE library = LoadSystemLibrary("PASSWORD.CPL");
  if (!library) {
    TraceLine("Unable to load PASSWORD.CPL. Aborting");
    return true;
  }
  using TVerifyScreenSavePwd = BOOL(WINAPI*)(HWND);
  const auto verify = LibraryFunction<TVerifyScreenSavePwd>(library, "VerifyScreenSavePwd");
  if (!verify) {
    TraceLine("Unable to get VerifyPwProc address. Aborting");
    FreeLibrary(library);
    return true;
  }
  TraceLine("About to call VerifyPwProc");
  const BOOL result = verify(window);
  FreeLibrary(library);
  return result != 0;
}

void ChangeSaverPassword(HWND parent) {
  HMODULE library = LoadSystemLibrary("MPR.DLL");
  if (!library) {
    TraceLine("MPR.DLL not found: cannot change password.");
    return;
  }
  using TPwdChangePasswordA = DWORD(WINAPI*)(LPCSTR, HWND, DWORD, LPVOID);
  const auto change = LibraryFunction<TPwdChangePasswordA>(library, "PwdChangePasswordA");
  if (!change) {
    FreeLibrary(library);
    TraceLine("PwdChangeProc not found: cannot change password");
    return;
  }
  change("SCRSAVE", parent, 0, nullptr);
  FreeLibrary(library);
}
