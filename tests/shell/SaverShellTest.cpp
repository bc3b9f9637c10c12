// The pieces of the saver shell that need no running saver: the mouse threshold, what counts as
// a saver window, the monitor list, and the GDI pens.
#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <vector>

#include "scene/Pens.h"
#include "shell/Dismissal.h"
#include "shell/MonitorList.h"
#include "shell/ScrClass.h"
#include "shell/Win32WindowRecord.h"

namespace {

// The tests write EXPECT_TRUE(a == b) because an operator in an unnamed namespace is not found
// from inside the templates behind EXPECT_EQ.
bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

// The threshold itself still counts as no movement, and each axis is judged alone: 50 in both x
// and y is a distance of about 70, yet not beyond 50. From INT_MIN to INT_MAX the difference is
// 4294967295, which in 32 bits would wrap to -1 and look like hardly any movement, so the
// subtraction needs a wider type.
TEST(MouseThreshold, OnlyMovementBeyondTheThresholdInXOrYCounts) {
  const struct {
    POINT start, now;
    int32_t threshold;
    bool beyond;
  } cases[] = {
      {{500, 400}, {550, 450}, 50, false},
      {{500, 400}, {450, 350}, 50, false},
      {{500, 400}, {551, 400}, 50, true},
      {{500, 400}, {500, 349}, 50, true},
      {{500, 400}, {500, 400}, 0, false},
      {{500, 400}, {501, 400}, 0, true},
      {{0, 0}, {4000, -4000}, 999999, false},
      // Far-apart coordinates must not overflow into a small difference.
      {{INT_MIN, 0}, {INT_MAX, 0}, 999999, true},
      {{0, INT_MAX}, {0, INT_MIN}, INT_MAX, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MovedBeyondThreshold(c.start, c.now, c.threshold), c.beyond)
        << c.start.x << "," << c.start.y << " -> " << c.now.x << "," << c.now.y << " threshold " << c.threshold;
  }
}

TEST(SaverWindowClass, ClassNamesStartingScrClassCountAsSaverWindows) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  auto makeWindow = [&](const char* className) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = instance;
    wc.lpszClassName = className;
    RegisterClassA(&wc);
    return CreateWindowExA(0, className, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, instance, nullptr);
  };
  // The two names that must be refused lie close to the prefix: one is a single letter short of
  // it, the other shares only its first three letters.
  const struct {
    const char* className;
    bool saver;
  } cases[] = {{"ScrClassTest", true}, {"ScrClas", false}, {"ScrMonitor", false}};
  for (const auto& c : cases) {
    HWND window = makeWindow(c.className);
    ASSERT_NE(window, nullptr) << c.className;
    EXPECT_EQ(IsSaverWindow(window), c.saver) << c.className;
    DestroyWindow(window);
  }
  // Null has no class name to read and must give false, so a caller can pass on a window handle
  // without testing it first.
  EXPECT_FALSE(IsSaverWindow(nullptr));
  // WM_ACTIVATEAPP carries a thread identifier where other messages carry a window.
  EXPECT_FALSE(IsSaverWindow(reinterpret_cast<HWND>(static_cast<ULONG_PTR>(GetCurrentThreadId()))));
}

TEST(WinSaverWindow, ResizeMakesTheBackBufferAgainAtTheNewSizeAndNoneForAnEmptySize) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = instance;
  wc.lpszClassName = "VornixResizeTest";
  RegisterClassA(&wc);
  HWND hwnd = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 100, 80, nullptr, nullptr, instance, nullptr);
  ASSERT_NE(hwnd, nullptr);
  {
    // The inner block ends this object's life before DestroyWindow below, so it never outlives the
    // window it was made for.
    TWinSaverWindow window(hwnd, -1);
    const struct {
      int32_t width, height;
      bool buffer;
    } cases[] = {{300, 200, true}, {0, 0, false}, {0, 50, false}, {64, 0, false}, {64, 48, true}};
    // One object goes through all the sizes in order. The first empty size therefore has to drop
    // the 300x200 buffer, not just fail to make one, and 64x48 shows that a buffer comes back
    // after three empty sizes in a row.
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
      window.Resize(c.width, c.height);
      EXPECT_EQ(window.width, c.width);
      EXPECT_EQ(window.height, c.height);
      // Fatal on a mismatch, since the lines below either expect no frame or read the bitmap's
      // properties.
      ASSERT_EQ(window.backBuffer != nullptr, c.buffer);
      if (!c.buffer) {
        // Without a back buffer BeginFrame returns null, so whoever draws has to test its result
        // before using it.
        EXPECT_EQ(window.BeginFrame(), nullptr);
        continue;
      }
      BITMAP info{};
      ASSERT_NE(GetObjectA(window.backBuffer, sizeof info, &info), 0);
      EXPECT_EQ(info.bmWidth, c.width);
      EXPECT_EQ(info.bmHeight, c.height);
      // A colour bitmap like the screen's, not the monochrome one an empty size would give.
      EXPECT_GT(info.bmBitsPixel, 1);
    }
  }
  DestroyWindow(hwnd);
}

// The rectangles are squares cut from the width alone. For 1024, a quarter is 256 and two thirds
// are 682, so the first runs from 256 to 682 both ways. The third takes the 342 columns left over
// on the right and ends at row 682, which puts its top at 682 - 342 = 340.
TEST(MonitorList, SimulatedMonitorsFollowTheScreenWidth) {
  const std::vector<RECT> expected1024 = {{256, 256, 682, 682}, {0, 256, 256, 512}, {682, 340, 1024, 682}};
  const std::vector<RECT> rects = SimulatedMonitorRects(1024);
  ASSERT_EQ(rects.size(), 3u);
  for (size_t i = 0; i < rects.size(); ++i) EXPECT_TRUE(rects[i] == expected1024[i]) << i;
  // Integer division truncates: 1366 / 4 = 341, 2732 / 3 = 910.
  const std::vector<RECT> odd = SimulatedMonitorRects(1366);
  EXPECT_TRUE(odd[0] == (RECT{341, 341, 910, 910}));
  // The same steps for 1366: 1366 - 910 = 456 columns remain, and 910 - 456 = 454 is the top.
  EXPECT_TRUE(odd[2] == (RECT{910, 454, 1366, 910}));
}

// The monitor at the origin is added second here, so it has to move ahead of one already in the
// list. The others stay in the order they were added, whatever their coordinates.
TEST(MonitorList, TheMonitorAtTheOriginGoesFirstAndTheOthersKeepTheirOrder) {
  std::vector<RECT> rects;
  AddMonitorRect(rects, {-1280, 0, 0, 1024});
  AddMonitorRect(rects, {0, 0, 1920, 1080});
  AddMonitorRect(rects, {1920, -200, 3200, 824});
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_TRUE(rects[0] == (RECT{0, 0, 1920, 1080}));
  EXPECT_TRUE(rects[1] == (RECT{-1280, 0, 0, 1024}));
  EXPECT_TRUE(rects[2] == (RECT{1920, -200, 3200, 824}));
  // A monitor at (0, y) or (x, 0) only is not the primary one.
  AddMonitorRect(rects, {0, 1080, 800, 1680});
  // It shares x = 0 with the primary monitor but not y = 0, so it goes to the end like any other.
  EXPECT_TRUE(rects[3] == (RECT{0, 1080, 800, 1680}));
}
