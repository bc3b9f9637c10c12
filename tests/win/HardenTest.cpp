/*
 * Places copies of one library in the program's folder, the current directory and the system
 * directory, and loads them by bare name before and after HardenLibrarySearch. The first round
 * proves that the two ordinary places were reachable, so the later failures are due to the
 * hardening.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "TestFiles.h"
#include "win/LibraryHandle.h"
#include "win/SystemLibrary.h"

// After the hardening even the ordinary LoadLibraryA no longer takes a library from the program's
// folder or the current directory; the system directory still serves.
TEST(HardenLibrarySearch, TakesTheProgramFolderAndTheCurrentDirectoryOutOfTheSearch) {
  const std::string probe = FixtureFolder() + "system-agent\\sage.dll";
  const std::string pid = std::to_string(GetCurrentProcessId());
  // The process number keeps runs at the same time from using each other's copies.
  const std::string inProgramFolder = "vxharden-program-" + pid + ".dll";
  const std::string inCurrentDirectory = "vxharden-current-" + pid + ".dll";
  const std::string inSystemFolder = "vxharden-system-" + pid + ".dll";
  TScratchFolder scratch;
  const TCurrentDirectory current(scratch.path());
  TFileCopy besideProgram(probe, ProgramFolder() + inProgramFolder);
  TFileCopy inCurrent(probe, scratch.path() + inCurrentDirectory);
  TFileCopy installed(probe, SystemFolder() + inSystemFolder);
  ASSERT_TRUE(besideProgram.made() && inCurrent.made() && installed.made());

  for (const std::string& name : {inProgramFolder, inCurrentDirectory}) {
    // The holder frees the library at the end of each round. Were it still loaded, the later call
    // would find it by name without searching any folder.
    const TLibraryHandle before(LoadLibraryA(name.c_str()));
    ASSERT_TRUE(before) << name << " must be reachable before the hardening";
  }

  HardenLibrarySearch();

  for (const std::string& name : {inProgramFolder, inCurrentDirectory}) {
    const TLibraryHandle after(LoadLibraryA(name.c_str()));
    EXPECT_FALSE(after) << name;
  }
  EXPECT_TRUE(TLibraryHandle(LoadLibraryA(inSystemFolder.c_str())));
  EXPECT_TRUE(TLibraryHandle(LoadSystemLibrary(inSystemFolder.c_str())));
}
