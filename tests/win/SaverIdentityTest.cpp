// The saver's name comes from string resource 1 of the module; a module without it tells the user
// in a message box and loads nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>

#include "TestFiles.h"
#include "win/LibraryHandle.h"
#include "win/SaverIdentity.h"

namespace {

struct TSeenBox {
  bool shown = false;
  std::string text;
  bool errorIcon = false;
};

// Waits up to 10 s for a message box captioned "Saver" of this process, reads it and presses OK.
TSeenBox AnswerSaverBox() {
  TSeenBox seen;
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < 10000) {
    HWND box = FindWindowA("#32770", "Saver");
    DWORD process = 0;
    if (box) GetWindowThreadProcessId(box, &process);
    if (box && process == GetCurrentProcessId()) {
      seen.shown = true;
      char text[256] = "";
      GetDlgItemTextA(box, 0xFFFF, text, sizeof text);  // the text control of a message box
      seen.text = text;
      // The icon control shows the system's error icon.
      const auto icon = reinterpret_cast<HICON>(SendDlgItemMessageA(box, 0x440, STM_GETICON, 0, 0));
      seen.errorIcon = icon != nullptr && icon == LoadIconA(nullptr, IDI_HAND);
      PostMessageA(box, WM_COMMAND, IDOK, 0);
      return seen;
    }
    Sleep(20);
  }
  return seen;
}

}  // namespace

TEST(SaverIdentity, TheNameIsStringResourceOneAndItsLackIsTold) {
  const TLibraryHandle withoutStrings(LoadLibraryA((FixtureFolder() + "system-agent\\sage.dll").c_str()));
  ASSERT_TRUE(withoutStrings);
  const struct {
    const char* name;
    HINSTANCE module;
    bool loads;
    std::string saverName;  // afterwards
  } cases[] = {
      {"this program, with the saver's strings", GetModuleHandleA(nullptr), true, "Vornix"},
      {"a library without strings", withoutStrings.get(), false, "Vornix"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSeenBox seen;
    std::thread answer;
    if (!c.loads) answer = std::thread([&seen] { seen = AnswerSaverBox(); });
    EXPECT_EQ(LoadSaverName(c.module), c.loads);
    if (answer.joinable()) answer.join();
    EXPECT_EQ(saverInstance, c.module);
    EXPECT_EQ(saverName, c.saverName);
    EXPECT_EQ(seen.shown, !c.loads);
    if (!c.loads) {
      EXPECT_EQ(seen.text, "Must store saver name as String Resource 1");
      EXPECT_TRUE(seen.errorIcon);
    }
  }
}
