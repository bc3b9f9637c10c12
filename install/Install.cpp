// The saver installs itself into the Windows directory and uninstalls itself; it talks to the user
// only through message boxes without an owner.
#include "install/Install.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

#include "install/InstallTexts.h"
#include "resources/resource.h"
#include "win/PlatformCalls.h"
#include "win/RegistryKey.h"
#include "win/SaverIdentity.h"
#include "win/SystemLibrary.h"

namespace {

const char installCaption[] = "Saver Install";

std::string WindowsDirectory() {
  char buffer[MAX_PATH] = "";
  GetWindowsDirectoryA(buffer, MAX_PATH);
  return buffer;
}

// Windows 9x has no MoveFileExA, so it is looked up; null there.
using TMoveFileEx = BOOL(WINAPI*)(LPCSTR, LPCSTR, DWORD);
TMoveFileEx MoveFileExFunction() {
  return LibraryFunction<TMoveFileEx>(GetModuleHandleA("kernel32.dll"), "MoveFileExA");
}

// Without MoveFileExA the file cannot be marked and the user is told so.
bool DeleteAtRestart(const std::string& path) {
  const TMoveFileEx moveFileEx = MoveFileExFunction();
  return moveFileEx && moveFileEx(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT) != 0;
}

// Moves a file over another; without MoveFileExA (Windows 9x) the old file is deleted first.
bool MoveOver(const char* from, const char* to) {
  if (const TMoveFileEx moveFileEx = MoveFileExFunction()) return moveFileEx(from, to, MOVEFILE_REPLACE_EXISTING) != 0;
  DeleteFileA(to);
  return MoveFileA(from, to) != 0;
}

std::string RunningFilePath() {
  char buffer[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, buffer, MAX_PATH);
  return buffer;
}

// Whether a file can be made in the directory: the probe file is made and removed again. Some
// platforms (Wine) report a name even when the file could not be made, so the file must exist too.
bool DirectoryIsWritable(const std::string& directory) {
  char probe[MAX_PATH] = "";
  if (GetTempFileNameA(directory.c_str(), "pst", 0, probe) == 0) return false;
  if (GetFileAttributesA(probe) == INVALID_FILE_ATTRIBUTES) return false;
  DeleteFileA(probe);
  return true;
}

std::string HelpPageAddress() {
  char buffer[1024] = "";
  if (LoadStringA(saverInstance, IDS_HELP_ADDRESS, buffer, sizeof buffer) == 0) return "";
  return buffer;
}

// The platform's "install" verb on a screen-saver file opens its settings with the saver chosen.
bool OpenInstalledSaver(const std::string& targetPath) {
  SHELLEXECUTEINFOA request{};
  request.cbSize = sizeof request;
  request.fMask = SEE_MASK_NOCLOSEPROCESS;
  request.lpVerb = "install";
  request.lpFile = targetPath.c_str();
  request.nShow = SW_SHOWNORMAL;
  if (!ShellExecuteExA(&request)) return false;
  if (request.hProcess) {
    WaitForInputIdle(request.hProcess, 2000);
    CloseHandle(request.hProcess);
  }
  return true;
}

// The copy goes to a temporary file beside the target and takes the target's place only once it
// is complete, so a copy that fails half way (a full disk) leaves no broken saver behind and an
// installed version as it was. On failure the last error is the failing call's.
bool CopyIntoPlace(const std::string& source, const std::string& target, const std::string& directory) {
  char temporary[MAX_PATH] = "";
  if (GetTempFileNameA(directory.c_str(), "vnx", 0, temporary) == 0) return false;
  if (platformCalls.copyFile(source.c_str(), temporary, FALSE) &&
      MoveOver(temporary, target.c_str()))
    return true;
  const DWORD error = GetLastError();
  DeleteFileA(temporary);
  SetLastError(error);
  return false;
}

void ShowArrowCursor() { SetCursor(LoadCursorA(nullptr, IDC_ARROW)); }

}  // namespace

void WriteUninstallEntry(const std::string& targetPath) {
  const TRegistryKey key = CreateRegistryKey(HKEY_LOCAL_MACHINE, UninstallKey(saverName).c_str());
  if (!key) return;
  for (const auto& value : UninstallValues(saverName, targetPath, HelpPageAddress())) {
    platformCalls.regSetValueEx(key.get(), value.first.c_str(), 0, REG_SZ,
                                reinterpret_cast<const BYTE*>(value.second.c_str()),
                                static_cast<DWORD>(value.second.size() + 1));
  }
}

void InstallSaver() {
  const std::string windowsDirectory = WindowsDirectory();
  if (!DirectoryIsWritable(windowsDirectory)) {
    MessageBoxA(nullptr, "You must be logged on as system administrator to install screen savers", installCaption,
                MB_ICONINFORMATION);
    return;
  }
  const std::string targetPath = InstallTargetPath(windowsDirectory, saverName);
  const bool targetExists = GetFileAttributesA(targetPath.c_str()) != INVALID_FILE_ATTRIBUTES;
  if (MessageBoxA(nullptr, InstallQuestion(saverName, targetExists).c_str(), installCaption, MB_YESNOCANCEL) !=
      IDYES)
    return;

  const std::string sourcePath = RunningFilePath();
  SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  if (!CopyIntoPlace(sourcePath, targetPath, windowsDirectory)) {
    const std::string text = InstallFailureText(FormatLastError());
    MessageBoxA(nullptr, text.c_str(), installCaption, MB_ICONERROR);
    ShowArrowCursor();
    return;
  }
  WriteUninstallEntry(targetPath);
  if (OpenInstalledSaver(targetPath)) {
    ShowArrowCursor();
  } else {
    ShowArrowCursor();
    MessageBoxA(nullptr, "The saver has been installed", saverName.c_str(), MB_OK);
  }
}

void UninstallSaver() {
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, UninstallKey(saverName).c_str());
  const std::string path = RunningFilePath();
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  const bool registered = DeleteAtRestart(path);
  const std::string caption = saverName + " uninstaller";
  MessageBoxA(nullptr, UninstallResultText(registered, FileNameOfPath(path)).c_str(), caption.c_str(), MB_OK);
}
