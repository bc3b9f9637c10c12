/*
 * Checks that LoadSystemLibrary finds a bare name in the system directory, ignores copies
 * elsewhere and refuses names that carry a path. One small library is copied under names of this
 * process's own to wherever a test needs it, then asked for by that name. Copies, folders and the
 * current directory are held by scoped objects, so the order of declaration in a test is also the
 * order of its cleanup, reversed.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "TestFiles.h"
#include "win/LibraryHandle.h"
#include "win/SystemLibrary.h"

namespace {

// Any small library of ours serves as the planted or installed copy.
std::string ProbeLibrary() { return FixtureFolder() + "system-agent\\sage.dll"; }

// The process id keeps test programs that run side by side off each other's files: in process 1234
// "vxsystem" becomes "vxsystem-1234.dll".
std::string UniqueName(const char* stem) {
  return std::string(stem) + "-" + std::to_string(GetCurrentProcessId()) + ".dll";
}

std::string LoadedPath(HMODULE module) {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(module, path, MAX_PATH);
  return path;
}

// Compares just the first folder.size() characters, without regard to case, since Windows may
// report the same path in another spelling.
bool SameFolder(const std::string& path, const std::string& folder) {
  return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, path.c_str(), static_cast<int>(folder.size()),
                        folder.c_str(), static_cast<int>(folder.size())) == CSTR_EQUAL;
}

}  // namespace

TEST(LoadSystemLibrary, LoadsWhatTheSystemDirectoryHolds) {
  {
    const TLibraryHandle user32(LoadSystemLibrary("user32.dll"));
    ASSERT_TRUE(user32);
    // A module already in the process keeps its one handle, so equality shows that the system's
    // own copy came back.
    EXPECT_EQ(user32.get(), GetModuleHandleA("user32.dll"));
  }

  const std::string name = UniqueName("vxsystem");
  // Declared before the handle below, so it is destroyed after it: Windows does not delete a
  // library file that is still loaded.
  TFileCopy installed(ProbeLibrary(), SystemFolder() + name);
  ASSERT_TRUE(installed.made());
  const TLibraryHandle probe(LoadSystemLibrary(name.c_str()));
  ASSERT_TRUE(probe);
  EXPECT_TRUE(SameFolder(LoadedPath(probe.get()), SystemFolder())) << LoadedPath(probe.get());
  EXPECT_NE(GetProcAddress(probe.get(), "Screen_Saver_Changed"), nullptr);
}

// A copy planted in the program's folder or the current directory is never taken, although the
// ordinary search would take it.
TEST(LoadSystemLibrary, IgnoresCopiesInTheProgramFolderAndTheCurrentDirectory) {
  // Must stay first: going in reverse, the copies are deleted, the current directory is set back
  // and only then is this folder removed, which Windows does only when it is empty.
  TScratchFolder scratch;
  const TCurrentDirectory current(scratch.path());
  const std::string inProgramFolder = UniqueName("vxplanted-program");
  const std::string inCurrentDirectory = UniqueName("vxplanted-current");
  TFileCopy besideProgram(ProbeLibrary(), ProgramFolder() + inProgramFolder);
  TFileCopy inCurrent(ProbeLibrary(), scratch.path() + inCurrentDirectory);
  ASSERT_TRUE(besideProgram.made());
  ASSERT_TRUE(inCurrent.made());

  for (const std::string& name : {inProgramFolder, inCurrentDirectory}) {
    const TLibraryHandle planted(LoadSystemLibrary(name.c_str()));
    EXPECT_FALSE(planted) << name;
    // The control: the same name through the ordinary search must succeed, or the refusal above
    // would prove nothing.
    const TLibraryHandle ordinary(LoadLibraryA(name.c_str()));
    EXPECT_TRUE(ordinary) << "the plant " << name << " must be reachable for this test to mean anything";
  }
}

TEST(LoadSystemLibrary, RefusesNamesThatCarryAPath) {
  const std::string user32 = SystemFolder() + "user32.dll";
  // Parent, current-folder, drive-relative and forward-slash forms are refused like the full path,
  // and so are an empty name and null.
  for (const char* name : {user32.c_str(), "..\\user32.dll", ".\\user32.dll", "C:user32.dll",
                           "system32/user32.dll", "", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(LoadSystemLibrary(name), nullptr) << (name ? name : "(null)");
  }
}
