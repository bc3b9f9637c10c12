/*
 * Works out the folders the tests use from the running program and the system, and makes temporary
 * changes to the file system that the destructors undo. Folder names end in a backslash, so
 * callers append a file name directly.
 */
#include "TestFiles.h"

#include <windows.h>

namespace {

// Keeps the last slash: "C:\a\b.exe" gives "C:\a\", and a path without a slash gives an empty
// string.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::string ProgramFolder() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return FolderOf(path);
}

std::string FixtureFolder() {
  // The tests of every area sit in tests/<area>/ of the build, beside tests/fixtures/.
  std::string folder = ProgramFolder();
  // Without its trailing backslash "tests\win\" becomes "tests\win", from which FolderOf takes
  // "tests\"; left on, FolderOf would return the same folder again.
  folder.pop_back();
  return FolderOf(folder) + "fixtures\\";
}

std::string SystemFolder() {
  char path[MAX_PATH] = "";
  GetSystemDirectoryA(path, MAX_PATH);
  return std::string(path) + "\\";
}

TScratchFolder::TScratchFolder() {
  // Counts the folders made by this process, so that two alive at once get different names.
  static int made = 0;
  char temp[MAX_PATH] = "";
  GetTempPathA(MAX_PATH, temp);
  path_ = std::string(temp) + "vornix-test-" + std::to_string(GetCurrentProcessId()) + "-" +
          std::to_string(++made) + "\\";
  CreateDirectoryA(path_.c_str(), nullptr);
}

TScratchFolder::~TScratchFolder() { RemoveDirectoryA(path_.c_str()); }

TFileCopy::TFileCopy(const std::string& from, const std::string& to)
    : path_(to), made_(CopyFileA(from.c_str(), to.c_str(), FALSE) != 0) {}

// Deletes nothing if the copy failed; otherwise tries up to 100 times, 50 ms apart, thus for about
// 5 s.
TFileCopy::~TFileCopy() {
  if (!made_) return;
  // A library or program just let go of may still be held for a moment.
  for (int attempt = 0; attempt < 100 && !DeleteFileA(path_.c_str()); ++attempt) Sleep(50);
}

TCurrentDirectory::TCurrentDirectory(const std::string& folder) {
  char path[MAX_PATH] = "";
  GetCurrentDirectoryA(MAX_PATH, path);
  previous_ = path;
  SetCurrentDirectoryA(folder.c_str());
}

TCurrentDirectory::~TCurrentDirectory() { SetCurrentDirectoryA(previous_.c_str()); }
