// A saver window against the platform calls it makes. When the platform fails it (no back
// buffer, no memory DC to draw or copy through, no timer) the window shows black (never what lay
// under it), draws once the resource can be had again, and closes as usual; without its own
// device context it still draws. Its timer slows while
// the picture is at rest. What its partial copies leave on the screen is its back buffer.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <vector>

#include "PlatformFaults.h"
#include "polytope/Polytope.h"
#include "resources/resource.h"
#include "scene/FrameTick.h"
#include "scene/Scene.h"
#include "scene/WindowRecord.h"
#include "shell/DisplayChange.h"
#include "shell/ScrClass.h"
#include "shell/Win32WindowRecord.h"
#include "win/RetryDelay.h"
#include "win/SaverIdentity.h"

namespace {

constexpr int hostWidth = 160;
constexpr int hostHeight = 120;
const int32_t previewIndex = -1;

int failuresLeft = 0;  // calls that fail before the system's function is called again

HBITMAP WINAPI BitmapFails(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset) {
  if (failuresLeft > 0) {
    --failuresLeft;
    *bits = nullptr;
    return nullptr;
  }
  return CreateDIBSection(dc, info, usage, bits, section, offset);
}

HDC WINAPI DcFails(HDC dc) {
  if (failuresLeft > 0) {
    --failuresLeft;
    return nullptr;
  }
  return CreateCompatibleDC(dc);
}

HDC WINAPI WindowDcFails(HWND) { return nullptr; }

UINT_PTR WINAPI TimerFails(HWND, UINT_PTR, UINT, TIMERPROC) { return 0; }

std::vector<UINT> timerPeriods;  // milliseconds, as asked for

UINT_PTR WINAPI RecordingTimer(HWND window, UINT_PTR id, UINT milliseconds, TIMERPROC procedure) {
  timerPeriods.push_back(milliseconds);
  return SetTimer(window, id, milliseconds, procedure);
}

// Runs the message loop until the condition holds or the time is up; the quit message that a
// preview child posts at its end is taken and dropped.
bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start >= milliseconds) return false;
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

void Pump(DWORD milliseconds) {
  PumpUntil([] { return false; }, milliseconds);
}

// A window's client area as it is on the screen, 0x00RRGGBB row by row from the top.
std::vector<DWORD> ScreenPixels(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  HDC windowDc = GetDC(window);
  HDC copy = CreateCompatibleDC(windowDc);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = client.right;
  info.bmiHeader.biHeight = -client.bottom;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(copy, bitmap);
  BitBlt(copy, 0, 0, client.right, client.bottom, windowDc, 0, 0, SRCCOPY);
  GdiFlush();
  const auto* pixels = static_cast<const DWORD*>(bits);
  std::vector<DWORD> shown(pixels, pixels + static_cast<size_t>(client.right) * client.bottom);
  for (DWORD& pixel : shown) pixel &= 0xFFFFFF;
  SelectObject(copy, old);
  DeleteObject(bitmap);
  DeleteDC(copy);
  ReleaseDC(window, windowDc);
  return shown;
}

// The colours of a window's client area as it is on the screen: black, white, or anything else
// (the polytope).
struct TShown {
  bool allBlack = true;
  bool anyWhite = false;
};

TShown Shown(HWND window) {
  TShown shown;
  for (const DWORD rgb : ScreenPixels(window)) {
    if (rgb != 0) shown.allBlack = false;
    if (rgb == 0xFFFFFF) shown.anyWhite = true;
  }
  return shown;
}

// A white host window with one preview saver window filling it.
class SaverFault : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    saverName = "VornixFaultTest";
    saverInstance = GetModuleHandleA(nullptr);
    saverMode = ModePreview;
    RegisterSaverClass();
    WNDCLASSA host{};
    host.lpfnWndProc = DefWindowProcA;
    host.hInstance = saverInstance;
    host.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    host.lpszClassName = "VornixFaultHost";
    RegisterClassA(&host);
  }

  void TearDown() override {
    if (host) DestroyWindow(host);
    Pump(50);
  }

  HWND Start(int width = hostWidth, int height = hostHeight) {
    host = CreateWindowExA(WS_EX_TOPMOST, "VornixFaultHost", "", WS_POPUP | WS_VISIBLE, 0, 0, width, height,
                           nullptr, nullptr, saverInstance, nullptr);
    saver = CreateWindowExA(0, SAVER_WINDOW_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, width, height, host,
                            nullptr, saverInstance, const_cast<int32_t*>(&previewIndex));
    return saver;
  }

  bool Draws(DWORD milliseconds = 10000) {
    return PumpUntil([this] { const TShown s = Shown(saver); return !s.allBlack && !s.anyWhite; }, milliseconds);
  }

  // Closing works as ever: the window goes and its record with it.
  void ExpectClosesCleanly() {
    TWinSaverWindow* object = SaverWindowObject(saver);
    ASSERT_NE(object, nullptr);
    ASSERT_FALSE(windowList.empty());
    EXPECT_EQ(windowList.back().get(), object);
    EXPECT_TRUE(DestroyWindow(host));
    host = nullptr;
    EXPECT_FALSE(IsWindow(saver));
    EXPECT_EQ(windowList.back().get(), nullptr);
  }

  // The window shows exactly these pixels (0x00RRGGBB, rows of width).
  void ExpectShows(const std::vector<DWORD>& expected, int width) {
    const std::vector<DWORD> shown = ScreenPixels(saver);
    ASSERT_EQ(shown.size(), expected.size());
    size_t differing = 0, first = shown.size();
    for (size_t i = 0; i < shown.size(); ++i) {
      if (shown[i] == expected[i]) continue;
      ++differing;
      if (first == shown.size()) first = i;
    }
    EXPECT_EQ(differing, 0u) << "first at " << first % width << "," << first / width;
  }

  TPlatformCallsRestorer restorer;
  HWND host = nullptr;
  HWND saver = nullptr;
};

}  // namespace

TEST_F(SaverFault, TheWindowDrawsWhenNothingFails) {
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(Draws());
  ExpectClosesCleanly();
}

// Each resource failing for good (the window stays black) or for its first five calls (the
// window draws once it gets one).
TEST_F(SaverFault, WithoutItsResourcesTheWindowIsBlackAndDrawsOnceItHasThem) {
  constexpr int forGood = 1 << 30;
  const struct {
    const char* what;
    void (*fail)();
    int failures;
  } cases[] = {
      {"no back buffer", [] { platformCalls.createDIBSection = BitmapFails; }, forGood},
      {"no memory DC", [] { platformCalls.createCompatibleDC = DcFails; }, forGood},
      {"no timer", [] { platformCalls.setTimer = TimerFails; }, forGood},
      {"no back buffer at first", [] { platformCalls.createDIBSection = BitmapFails; }, 5},
      {"no memory DC at first", [] { platformCalls.createCompatibleDC = DcFails; }, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TPlatformCallsRestorer restorer;
    failuresLeft = c.failures;
    c.fail();
    ASSERT_NE(Start(), nullptr);
    if (c.failures == forGood) {
      Pump(1000);  // fifty frames' time
      const TShown shown = Shown(saver);
      EXPECT_TRUE(shown.allBlack);
      EXPECT_FALSE(shown.anyWhite);
    } else {
      EXPECT_TRUE(Draws());
      EXPECT_EQ(failuresLeft, 0);
    }
    ExpectClosesCleanly();
  }
}

// Moved to another monitor, a window sets its camera up once: for its new size (on WM_SIZE) or,
// when only its place changed, for the whole new frame a move needs.
TEST_F(SaverFault, AMovedWindowSetsItsCameraUpOnce) {
  ASSERT_NE(Start(), nullptr);
  TWinSaverWindow* object = SaverWindowObject(saver);
  ASSERT_NE(object, nullptr);
  const struct {
    const char* what;
    RECT to;
  } moves[] = {{"moved and resized", {10, 5, 130, 95}}, {"moved", {20, 15, 140, 105}},
               {"resized", {20, 15, 100, 75}}};
  for (const auto& m : moves) {
    SCOPED_TRACE(m.what);
    const int before = object->cameraSetUps;
    MoveToMonitor(saver, m.to);
    EXPECT_EQ(object->cameraSetUps, before + 1);
    EXPECT_EQ(object->width, m.to.right - m.to.left);
    EXPECT_EQ(object->height, m.to.bottom - m.to.top);
    EXPECT_TRUE(object->needsRedraw);
  }
  EXPECT_TRUE(Draws());
  ExpectClosesCleanly();
}

int bitmapCalls = 0;

HBITMAP WINAPI CountedBitmapFails(HDC, const BITMAPINFO*, UINT, void** bits, HANDLE, DWORD) {
  ++bitmapCalls;
  *bits = nullptr;
  return nullptr;
}

// A back buffer that cannot be made (too large for the process, say) is not asked for at every
// frame: after 20 ms, then at delays that double up to 2 s.
TEST_F(SaverFault, ABackBufferThatCannotBeMadeIsTriedAgainAtLongerAndLongerDelays) {
  bitmapCalls = 0;
  platformCalls.createDIBSection = CountedBitmapFails;
  ASSERT_NE(Start(), nullptr);
  Pump(1000);  // fifty frames' time: tries at about 0, 20, 60, 140, 300 and 620 ms
  EXPECT_GE(bitmapCalls, 3);
  EXPECT_LE(bitmapCalls, 8);
  EXPECT_TRUE(Shown(saver).allBlack);
  ExpectClosesCleanly();
}

TEST(RetryDelay, DoublesFrom20MillisecondsTo2SecondsAndStartsAgainAfterASuccess) {
  TRetryDelay retry;
  EXPECT_TRUE(retry.Due(0));
  DWORD now = 0xFFFFFF00u;  // the tick count wraps on the way
  const DWORD delays[] = {20, 40, 80, 160, 320, 640, 1280, 2000, 2000};
  for (const DWORD delay : delays) {
    retry.Failed(now);
    EXPECT_EQ(retry.Delay(), delay);
    EXPECT_FALSE(retry.Due(now + delay - 1)) << delay;
    EXPECT_TRUE(retry.Due(now + delay)) << delay;
    now += delay;
  }
  retry.Succeeded();
  EXPECT_TRUE(retry.Due(now));
  retry.Failed(now);
  EXPECT_EQ(retry.Delay(), 20u);
}

// Without its own context a window has its frames painted instead: the picture still comes.
TEST_F(SaverFault, WithoutItsOwnContextTheWindowIsPainted) {
  platformCalls.getDC = WindowDcFails;
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(Draws());
  ExpectClosesCleanly();
}

// A moving picture ticks every 20 ms. A still one, once at rest, every 250 ms (asked for once),
// and every 20 ms again from a wake; then, still at rest, slowly again; and every 20 ms from the
// first slow tick that finds it moving.
TEST_F(SaverFault, AStillPictureTicksSlowlyUntilWoken) {
  const double speed = scene.speed;
  const bool rotate3d = scene.rotate3d;
  timerPeriods.clear();
  platformCalls.setTimer = RecordingTimer;
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(Draws());
  EXPECT_EQ(timerPeriods, std::vector<UINT>{20});

  scene.speed = 0.0;
  scene.rotate3d = false;
  EXPECT_TRUE(PumpUntil([] { return timerPeriods.size() == 2; }, 5000));
  EXPECT_TRUE(WindowAtRest(*SaverWindowObject(saver)));
  Pump(600);
  EXPECT_EQ(timerPeriods, (std::vector<UINT>{20, 250}));

  WakeWindows();
  EXPECT_EQ(timerPeriods.back(), 20u);
  EXPECT_TRUE(PumpUntil([] { return timerPeriods.size() == 4; }, 5000));
  EXPECT_EQ(timerPeriods.back(), 250u);

  // Moving again without a wake: the next slow tick brings the 20 ms back, and they stay.
  scene.speed = speed;
  scene.rotate3d = rotate3d;
  EXPECT_TRUE(PumpUntil([] { return timerPeriods.size() == 5; }, 5000));
  Pump(600);
  EXPECT_EQ(timerPeriods, (std::vector<UINT>{20, 250, 20, 250, 20}));
  ExpectClosesCleanly();
}


// Frames that each send only their changed tiles, at a size of partial tiles on the right and at
// the bottom, in both modes: once the animation halts and the last paint is done, the screen holds
// exactly the back buffer.
TEST_F(SaverFault, WhatThePartialCopiesLeaveOnTheScreenIsTheBackBuffer) {
  // Large enough for frames that change only part of the window; 20 and 12 whole tiles across
  // and down, and part of one more.
  constexpr int width = 645, height = 397;
  const bool opaque = scene.opaque;
  for (const bool mode : {false, true}) {
    SCOPED_TRACE(mode ? "opaque" : "wireframe");
    scene.opaque = mode;
    ASSERT_NE(Start(width, height), nullptr);
    // The white of the visible edges is no sign of the host here.
    ASSERT_TRUE(PumpUntil([this] { return !Shown(saver).allBlack; }, 10000));
    Pump(1500);  // some seventy frames
    haltAnimation = true;
    Pump(200);
    const TWinSaverWindow* object = SaverWindowObject(saver);
    ASSERT_NE(object, nullptr);
    DIBSECTION dib{};
    ASSERT_EQ(GetObjectA(object->backBuffer, sizeof dib, &dib), static_cast<int>(sizeof dib));
    ASSERT_EQ(dib.dsBm.bmWidth, width);
    ASSERT_EQ(dib.dsBm.bmHeight, height);
    GdiFlush();
    const auto* bits = static_cast<const DWORD*>(dib.dsBm.bmBits);
    std::vector<DWORD> back(bits, bits + width * height);
    for (DWORD& pixel : back) pixel &= 0xFFFFFF;
    ExpectShows(back, width);
    // Whatever the copies of the frames left in the window's context, a paint of the whole
    // window copies all of it: white put over the window is gone after it.
    HDC other = GetDCEx(saver, nullptr, DCX_CACHE);
    const RECT all{0, 0, width, height};
    FillRect(other, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(saver, other);
    InvalidateRect(saver, nullptr, FALSE);
    UpdateWindow(saver);
    ExpectShows(back, width);
    haltAnimation = false;
    ExpectClosesCleanly();
  }
  scene.opaque = opaque;
}
