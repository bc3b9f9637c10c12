// The pieces of the saver shell that need no running saver: the steering keys, the mouse
// threshold, what counts as a saver window, the monitor list, and the GDI pens.
#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <vector>

#include "scene/Pens.h"
#include "scene/Scene.h"
#include "scene/SpeedTable.h"
#include "shell/Dismissal.h"
#include "shell/MonitorList.h"
#include "shell/ScrClass.h"
#include "shell/Win32WindowRecord.h"

namespace {

void ResetSteering(int32_t speedIndex, double direction) {
  scene.speedIndex = speedIndex;
  scene.direction = direction;
  scene.speed = SpeedTable[speedIndex] * direction;
  scene.rotate3d = false;
  scene.opaque = true;
  scene.holdRotation = false;
  scene.changeRotation = false;
  scene.lightX = 3.0;
  scene.lightY = 8.0;
}

bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

TEST(HiddenKeys, EachKeyChangesItsOwnSceneField) {
  ResetSteering(6, 1.0);
  EXPECT_TRUE(ApplyHiddenKey('3'));
  EXPECT_TRUE(scene.rotate3d);
  EXPECT_TRUE(ApplyHiddenKey('O'));
  EXPECT_FALSE(scene.opaque);
  EXPECT_TRUE(ApplyHiddenKey('H'));
  EXPECT_TRUE(scene.holdRotation);
  EXPECT_TRUE(ApplyHiddenKey('C'));
  EXPECT_TRUE(scene.changeRotation);
  EXPECT_TRUE(ApplyHiddenKey('T'));
  EXPECT_TRUE(scene.seeThrough);
  EXPECT_TRUE(ApplyHiddenKey('G'));
  EXPECT_TRUE(scene.depthColours);
  EXPECT_TRUE(ApplyHiddenKey('L'));
  EXPECT_TRUE(ApplyHiddenKey('L'));
  EXPECT_TRUE(ApplyHiddenKey('R'));
  EXPECT_DOUBLE_EQ(scene.lightX, 2.0);
  EXPECT_TRUE(ApplyHiddenKey('U'));
  EXPECT_TRUE(ApplyHiddenKey('D'));
  EXPECT_TRUE(ApplyHiddenKey('D'));
  EXPECT_DOUBLE_EQ(scene.lightY, 7.0);
  // Toggles come back.
  EXPECT_TRUE(ApplyHiddenKey('3'));
  EXPECT_FALSE(scene.rotate3d);
  EXPECT_TRUE(ApplyHiddenKey('O'));
  EXPECT_TRUE(scene.opaque);
  EXPECT_TRUE(ApplyHiddenKey('T'));
  EXPECT_FALSE(scene.seeThrough);
  EXPECT_TRUE(ApplyHiddenKey('G'));
  EXPECT_FALSE(scene.depthColours);
  EXPECT_TRUE(ApplyHiddenKey('H'));
  EXPECT_FALSE(scene.holdRotation);
}

TEST(HiddenKeys, SpeedStepsStopAtElevenAndAtZeroAndKeepTheReversedDirection) {
  ResetSteering(10, 1.0);
  ApplyHiddenKey('F');
  EXPECT_EQ(scene.speedIndex, 11);
  EXPECT_DOUBLE_EQ(scene.speed, 6.0);
  ApplyHiddenKey('F');
  EXPECT_EQ(scene.speedIndex, 11);
  EXPECT_DOUBLE_EQ(scene.speed, 6.0);

  ApplyHiddenKey('B');
  EXPECT_DOUBLE_EQ(scene.direction, -1.0);
  EXPECT_DOUBLE_EQ(scene.speed, -6.0);
  ApplyHiddenKey('S');
  EXPECT_EQ(scene.speedIndex, 10);
  EXPECT_DOUBLE_EQ(scene.speed, -5.0);

  ResetSteering(1, -1.0);
  ApplyHiddenKey('S');
  EXPECT_EQ(scene.speedIndex, 0);
  EXPECT_DOUBLE_EQ(scene.speed, 0.0);
  ApplyHiddenKey('S');
  EXPECT_EQ(scene.speedIndex, 0);
  ApplyHiddenKey('F');
  EXPECT_EQ(scene.speedIndex, 1);
  EXPECT_DOUBLE_EQ(scene.speed, -0.03125);

  // A speed index the Visual page set above the key's limit is not raised, and S still lowers it.
  ResetSteering(20, 1.0);
  ApplyHiddenKey('F');
  EXPECT_EQ(scene.speedIndex, 20);
  ApplyHiddenKey('S');
  EXPECT_EQ(scene.speedIndex, 19);
  EXPECT_DOUBLE_EQ(scene.speed, 24.0);
}

TEST(HiddenKeys, OtherKeysAreNotHiddenAndChangeNothing) {
  ResetSteering(6, 1.0);
  for (WPARAM key : {WPARAM('A'), WPARAM(VK_SPACE), WPARAM(VK_ESCAPE), WPARAM('1'), WPARAM('4'), WPARAM(VK_F1),
                     WPARAM(VK_SHIFT), WPARAM(0x63) /* numeric keypad 3 */, WPARAM('s'), WPARAM(0x1033)}) {
    EXPECT_FALSE(ApplyHiddenKey(key)) << key;
  }
  EXPECT_EQ(scene.speedIndex, 6);
  EXPECT_DOUBLE_EQ(scene.speed, 1.0);
  EXPECT_FALSE(scene.rotate3d);
  EXPECT_TRUE(scene.opaque);
  EXPECT_DOUBLE_EQ(scene.lightX, 3.0);
}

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
    TWinSaverWindow window(hwnd, -1);
    const struct {
      int32_t width, height;
      bool buffer;
    } cases[] = {{300, 200, true}, {0, 0, false}, {0, 50, false}, {64, 0, false}, {64, 48, true}};
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
      window.Resize(c.width, c.height);
      EXPECT_EQ(window.width, c.width);
      EXPECT_EQ(window.height, c.height);
      ASSERT_EQ(window.backBuffer != nullptr, c.buffer);
      if (!c.buffer) {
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

TEST(MonitorList, SimulatedMonitorsFollowTheScreenWidth) {
  const std::vector<RECT> expected1024 = {{256, 256, 682, 682}, {0, 256, 256, 512}, {682, 340, 1024, 682}};
  const std::vector<RECT> rects = SimulatedMonitorRects(1024);
  ASSERT_EQ(rects.size(), 3u);
  for (size_t i = 0; i < rects.size(); ++i) EXPECT_TRUE(rects[i] == expected1024[i]) << i;
  // Integer division truncates: 1366 / 4 = 341, 2732 / 3 = 910.
  const std::vector<RECT> odd = SimulatedMonitorRects(1366);
  EXPECT_TRUE(odd[0] == (RECT{341, 341, 910, 910}));
  EXPECT_TRUE(odd[2] == (RECT{910, 454, 1366, 910}));
}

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
  EXPECT_TRUE(rects[3] == (RECT{0, 1080, 800, 1680}));
}
