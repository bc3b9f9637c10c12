#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "DebugOutputCapture.h"
#include "TestFiles.h"
#include "shell/Password.h"
#include "win/WindowsVersion.h"

// The test prefix reports the Windows NT family (the Windows 9x branch is covered end to end).
// There the system keeps its own password: the check lets the saver close without touching the
// password library, even when one is installed.
TEST(CheckSaverPassword, OnWindowsNtLetsTheSaverCloseWithoutThePasswordLibrary) {
  ASSERT_EQ(WindowsPlatform(), static_cast<DWORD>(VER_PLATFORM_WIN32_NT));

  TFileCopy installed(FixtureFolder() + "password\\PASSWORD.CPL", SystemFolder() + "PASSWORD.CPL");
  ASSERT_TRUE(installed.made());
  TDebugOutputCapture capture;
  const bool closes = CheckSaverPassword(nullptr);
  const std::vector<std::string> traced = capture.Lines();
  EXPECT_TRUE(closes);
  EXPECT_EQ(traced, std::vector<std::string>{});
  EXPECT_EQ(GetModuleHandleA("PASSWORD.CPL"), nullptr);
}

// The platform's own MPR.DLL has the export, so the change goes through without a trace line.
TEST(ChangeSaverPassword, CallsThePlatformLibraryAndLetsItGo) {
  const bool loadedBefore = GetModuleHandleA("MPR.DLL") != nullptr;
  TDebugOutputCapture capture;
  ChangeSaverPassword(nullptr);
  EXPECT_EQ(capture.Lines(), std::vector<std::string>{});
  if (!loadedBefore) {
    EXPECT_EQ(GetModuleHandleA("MPR.DLL"), nullptr);
  }
}
