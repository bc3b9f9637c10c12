// Installing when the copy fails half way: the user is told why, and neither a broken saver nor
// an uninstall entry is left behind, while an installed version stays as it was.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "PlatformFaults.h"
#include "install/Install.h"
#include "install/InstallTexts.h"
#include "win/SaverIdentity.h"

namespace {

const char testSaverName[] = "VornixFaultTest";

std::string WindowsDirectory() {
  char buffer[MAX_PATH] = "";
  GetWindowsDirectoryA(buffer, MAX_PATH);
  return buffer;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The files of the directory whose names start with the prefix.
std::vector<std::string> FilesStartingWith(const std::string& directory, const std::string& prefix) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((directory + "\\" + prefix + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do names.push_back(found.cFileName);
  while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

// Writes the first half of the file and then fails as a full disk would.
BOOL WINAPI CopyHalfThenFail(LPCSTR source, LPCSTR target, BOOL) {
  const std::string contents = ReadFile(source);
  WriteFile(target, contents.substr(0, contents.size() / 2));
  SetLastError(ERROR_DISK_FULL);
  return FALSE;
}

// Answers the message boxes of one thread as they come: Yes to the question, OK to the rest,
// keeping each box's text.
class TBoxAnswerer {
 public:
  explicit TBoxAnswerer(DWORD thread) : thread_(thread), worker_([this] { Run(); }) {}
  ~TBoxAnswerer() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
  }
  std::vector<std::string> Texts() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
    return texts_;
  }

 private:
  static BOOL CALLBACK FindBox(HWND window, LPARAM data) {
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    if (std::string(className) != "#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(data) = window;
    return FALSE;
  }

  void Run() {
    HWND answered = nullptr;
    while (!stop_) {
      HWND box = nullptr;
      EnumThreadWindows(thread_, FindBox, reinterpret_cast<LPARAM>(&box));
      if (box && box != answered) {
        char text[2048] = "";
        GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
        texts_.push_back(text);
        const bool question = GetDlgItem(box, IDYES) != nullptr;
        PostMessageA(box, WM_COMMAND, question ? IDYES : IDOK, 0);
        answered = box;
      }
      Sleep(20);
    }
  }

  DWORD thread_;
  std::atomic<bool> stop_{false};
  std::vector<std::string> texts_;
  std::thread worker_;
};

class InstallFault : public ::testing::Test {
 protected:
  void SetUp() override {
    saverName = testSaverName;
    saverInstance = GetModuleHandleA(nullptr);
    directory_ = WindowsDirectory();
    target_ = InstallTargetPath(directory_, saverName);
    DeleteFileA(target_.c_str());
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, UninstallKey(saverName).c_str());
    platformCalls.copyFile = CopyHalfThenFail;
  }
  void TearDown() override { DeleteFileA(target_.c_str()); }

  // Runs the install with every box answered; the texts of the boxes shown.
  std::vector<std::string> Install() {
    TBoxAnswerer answerer(GetCurrentThreadId());
    InstallSaver();
    return answerer.Texts();
  }

  void ExpectNothingLeftBehind() {
    EXPECT_EQ(FilesStartingWith(directory_, "vnx"), std::vector<std::string>());
    HKEY key = nullptr;
    EXPECT_NE(RegOpenKeyExA(HKEY_LOCAL_MACHINE, UninstallKey(saverName).c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
  }

  TPlatformCallsRestorer restorer_;
  std::string directory_;
  std::string target_;
};

std::string DiskFullText() {
  SetLastError(ERROR_DISK_FULL);
  return InstallFailureText(FormatLastError());
}

}  // namespace

TEST_F(InstallFault, ACopyThatFailsHalfWayIsReportedAndLeavesNoSaver) {
  const std::vector<std::string> texts = Install();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], InstallQuestion(saverName, false));
  EXPECT_EQ(texts[1], DiskFullText());
  EXPECT_FALSE(FileExists(target_));
  ExpectNothingLeftBehind();
}

TEST_F(InstallFault, ACopyThatFailsHalfWayKeepsTheInstalledVersion) {
  WriteFile(target_, "the version installed before");
  const std::vector<std::string> texts = Install();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], InstallQuestion(saverName, true));
  EXPECT_EQ(texts[1], DiskFullText());
  EXPECT_EQ(ReadFile(target_), "the version installed before");
  ExpectNothingLeftBehind();
}

namespace {

std::vector<std::string> written;  // "name=text" of each value, as asked for

LSTATUS WINAPI RecordingSetValue(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size) {
  written.push_back(std::string(name) + "=" + reinterpret_cast<const char*>(data));
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(size, std::string(reinterpret_cast<const char*>(data)).size() + 1);
  return RegSetValueExA(key, name, reserved, type, data, size);
}

// The uninstall entry's values go through the table of platform calls, as every settings write
// does, so that a test can see them and make them fail.
TEST_F(InstallFault, TheUninstallEntryIsWrittenThroughThePlatformCalls) {
  written.clear();
  platformCalls.regSetValueEx = RecordingSetValue;
  WriteUninstallEntry("C:\\windows\\VornixFaultTest.scr");
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, UninstallKey(saverName).c_str());
  ASSERT_GE(written.size(), 5u);
  EXPECT_EQ(written[0], "DisplayName=VornixFaultTest saver");
  EXPECT_EQ(written[1], "UninstallString=\"C:\\windows\\VornixFaultTest.scr\" /u");
  EXPECT_EQ(written[4], "DisplayIcon=C:\\windows\\VornixFaultTest.scr");
}

}  // namespace
