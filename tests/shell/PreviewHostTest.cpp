/*
 * Checks how FindPreviewHost gets its window, which is the first child of a window of class
 * Scrprev. Some tests have the fixture make that window inside the test process; the others make
 * none, so the function has to start the program through a search path set for the test. Each test
 * compares the whole debug output of the call, so an extra trace line fails it as well. Window
 * class, environment and desktop are shared between the tests, so no Scrprev window may be left
 * when the next one begins.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "DebugOutputCapture.h"
#include "TestFiles.h"
#include "shell/PreviewHost.h"

namespace {

// Puts the fixture folder (holding a stand-in Scrprev.exe) on the search path, or takes every
// folder that could hold one off it, and restores the path afterwards. VORNIX_SCRPREV picks
// the stand-in's fault.
class TToolSearch {
 public:
  TToolSearch(bool toolOnPath, const char* fault) {
    // Windows allows an environment variable 32767 characters and the ending null at most, so a
    // PATH of full length still fits.
    char path[32768] = "";
    hadPath_ = GetEnvironmentVariableA("PATH", path, sizeof path) != 0;
    path_ = path;
    const std::string fixtures = FixtureFolder();
    SetEnvironmentVariableA("PATH", toolOnPath ? (fixtures + ";" + SystemFolder()).c_str() : SystemFolder().c_str());
    SetEnvironmentVariableA("VORNIX_SCRPREV", fault);
  }
  ~TToolSearch() {
    // Null deletes the variable, so a process that had no PATH is left without one again, not with
    // an empty one.
    SetEnvironmentVariableA("PATH", hadPath_ ? path_.c_str() : nullptr);
    SetEnvironmentVariableA("VORNIX_SCRPREV", nullptr);
  }

 private:
  bool hadPath_;
  std::string path_;
};

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

class PreviewHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lookup goes by class name over the whole desktop, so a tool that is already open could
    // be found in place of the test's own. A fatal failure here skips the test body, but TearDown
    // still runs.
    ASSERT_EQ(FindWindowA("Scrprev", nullptr), nullptr) << "a preview tool is already running";
    WNDCLASSA tool{};
    tool.lpfnWndProc = PlainProc;
    tool.hInstance = GetModuleHandleA(nullptr);
    tool.lpszClassName = "Scrprev";
    RegisterClassA(&tool);
  }
  void TearDown() override {
    // The window has to go first: Windows refuses to unregister a class while a window of it
    // exists.
    if (tool_) DestroyWindow(tool_);
    UnregisterClassA("Scrprev", GetModuleHandleA(nullptr));
  }

  // A tool window of this process, with or without its host child. Hidden, because the platform
  // here takes seconds to destroy a visible top-level window.
  HWND MakeTool(bool withChild) {
    tool_ = CreateWindowExA(0, "Scrprev", "Scrprev", WS_OVERLAPPEDWINDOW, 50, 50, 300, 200, nullptr,
                            nullptr, GetModuleHandleA(nullptr), nullptr);
    if (withChild) {
      CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 10, 10, 200, 150, tool_, nullptr,
                      GetModuleHandleA(nullptr), nullptr);
    }
    return tool_;
  }

  HWND tool_ = nullptr;
};

// Closes a tool started by the code under test and waits until its process has ended.
void CloseStartedTool(HWND tool) {
  DWORD processId = 0;
  GetWindowThreadProcessId(tool, &processId);
  // Opened before the close is posted, because once the process has ended its identifier may no
  // longer lead to it and there would be nothing to wait on.
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
  PostMessageA(tool, WM_CLOSE, 0, 0);
  if (process) {
    EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0);
    CloseHandle(process);
  }
}

}  // namespace

TEST_F(PreviewHostTest, ARunningToolIsBroughtForwardAndItsChildReturned) {
  HWND tool = MakeTool(true);
  // Moves the foreground elsewhere first, so that finding the tool there afterwards is the work of
  // FindPreviewHost.
  SetForegroundWindow(GetDesktopWindow());
  TDebugOutputCapture capture;
  const HWND host = FindPreviewHost();
  const std::vector<std::string> traced = capture.Lines();
  EXPECT_EQ(host, GetWindow(tool, GW_CHILD));
  EXPECT_NE(host, nullptr);
  EXPECT_EQ(GetForegroundWindow(), tool);
  EXPECT_EQ(traced, std::vector<std::string>{});
}

TEST_F(PreviewHostTest, AToolWithoutChildGivesNoWindow) {
  MakeTool(false);
  TDebugOutputCapture capture;
  const HWND host = FindPreviewHost();
  const std::vector<std::string> traced = capture.Lines();
  EXPECT_EQ(host, nullptr);
  EXPECT_EQ(traced, std::vector<std::string>{"Couldn't find Scrprev child"});
}

TEST_F(PreviewHostTest, AToolThatCannotBeStartedGivesOneTraceLineAndNoWindow) {
  // The fixture has registered the class but made no window of it, so FindWindow finds nothing and
  // the function must try to start the program.
  const TToolSearch search(false, nullptr);
  TDebugOutputCapture capture;
  const HWND host = FindPreviewHost();
  const std::vector<std::string> traced = capture.Lines();
  EXPECT_EQ(host, nullptr);
  EXPECT_EQ(traced, std::vector<std::string>{"Error creating scrprev process"});
}

TEST_F(PreviewHostTest, AToolNotRunningIsStartedFromTheSearchPath) {
  const TToolSearch search(true, nullptr);
  TDebugOutputCapture capture;
  const HWND host = FindPreviewHost();
  const std::vector<std::string> traced = capture.Lines();
  EXPECT_EQ(traced, std::vector<std::string>{});
  ASSERT_NE(host, nullptr);
  const HWND tool = GetParent(host);
  char name[64] = "";
  GetClassNameA(tool, name, sizeof name);
  EXPECT_STREQ(name, "Scrprev");
  DWORD processId = 0;
  GetWindowThreadProcessId(tool, &processId);
  // The class name alone would also fit a window from MakeTool; the foreign process identifier
  // shows that a program was really started.
  EXPECT_NE(processId, GetCurrentProcessId());
  CloseStartedTool(tool);
}

// The faulty stand-ins end by themselves a few seconds later.
TEST_F(PreviewHostTest, AStartedToolThatFailsGivesItsTraceLineAndNoWindow) {
  const struct {
    const char* fault;
    const char* line;
  } cases[] = {
      {"busy", "Scrprev never becomes idle"},
      {"nowindow", "Unable to find Scrprev window"},
  };
  for (const auto& c : cases) {
    const TToolSearch search(true, c.fault);
    TDebugOutputCapture capture;
    const HWND host = FindPreviewHost();
    const std::vector<std::string> traced = capture.Lines();
    EXPECT_EQ(host, nullptr) << c.fault;
    EXPECT_EQ(traced, std::vector<std::string>{c.line}) << c.fault;
  }
}
