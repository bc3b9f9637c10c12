/*
 * Checks and changes the Windows 9x saver password through system libraries loaded at the moment
 * of use, so the program itself does not depend on their presence. Where no check can be made, the
 * answer is true and the saver may close.
 */
#include "shell/Password.h"

#include "win/LibraryHandle.h"
#include "win/SystemLibrary.h"
#include "win/Trace.h"
#include "win/WindowsVersion.h"

bool CheckSaverPassword(HWND window) {
  // The NT family enforces its own password.
  if (IsWindowsNtFamily()) return true;
  const TLibraryHandle library(LoadSystemLibrary("PASSWORD.CPL"));
  if (!library) {
    TraceLine("Unable to load PASSWORD.CPL. Aborting");
    return true;
  }
  using TVerifyScreenSavePwd = BOOL(WINAPI*)(HWND);
  // The library handle stays in scope until the call through this pointer has returned.
  const auto verify = LibraryFunction<TVerifyScreenSavePwd>(library.get(), "VerifyScreenSavePwd");
  if (!verify) {
    TraceLine("Unable to get VerifyPwProc address. Aborting");
    return true;
  }
  TraceLine("About to call VerifyPwProc");
  return verify(window) != 0;
}

void ChangeSaverPassword(HWND parent) {
  const TLibraryHandle library(LoadSystemLibrary("MPR.DLL"));
  if (!library) {
    TraceLine("MPR.DLL not found: cannot change password.");
    return;
  }
  using TPwdChangePasswordA = DWORD(WINAPI*)(LPCSTR, HWND, DWORD, LPVOID);
  const auto change = LibraryFunction<TPwdChangePasswordA>(library.get(), "PwdChangePasswordA");
  if (!change) {
    TraceLine("PwdChangeProc not found: cannot change password");
    return;
  }
  change("SCRSAVE", parent, 0, nullptr);
}
