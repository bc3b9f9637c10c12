// The monitor control with a stand-in "ScrClass" that records how the control creates its preview.
#include "config/MonitorControl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PlatformFaults.h"
#include "resources/resource.h"
#include "win/MemoryDc.h"
#include "win/SaverIdentity.h"

namespace {

struct TPreviewSeen {
  HWND window;
  HWND parent;
  int32_t monitorIndex;
  RECT rect;  // in the parent's client coordinates
};
// Filled by FakeSaverProc in order of creation and cleared before each test, so its size is the
// number of previews made in that test.
std::vector<TPreviewSeen> previews;

// The creation parameter is read as a pointer to the monitor index and copied at once, since it
// need not outlive the creation call. Position and size are turned into edges: x 21 and cx 203
// give right = 224.
LRESULT CALLBACK FakeSaverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    const auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    previews.push_back({window, create->hwndParent, *static_cast<const int32_t*>(create->lpCreateParams),
                        {create->x, create->y, create->x + create->cx, create->y + create->cy}});
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// The rectangle starts at -1 so that an unanswered request shows. The message result cannot tell,
// because it is 0 in both cases.
RECT AreaOf(HWND control) {
  RECT area{-1, -1, -1, -1};
  EXPECT_EQ(SendMessageA(control, monitorGetScreenArea, 0, reinterpret_cast<LPARAM>(&area)), 0);
  return area;
}

struct TAreaSend {
  HWND control;
  RECT* area;
  LRESULT result;
};

// Thread entry that sends the request from outside the control's thread. SendMessageA blocks here
// until the owning thread handles messages, and data must stay alive until then.
DWORD WINAPI SendFromThisThread(void* data) {
  auto* send = static_cast<TAreaSend*>(data);
  send->result = SendMessageA(send->control, monitorGetScreenArea, 0, reinterpret_cast<LPARAM>(send->area));
  return 0;
}

SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  GetObjectA(bitmap, sizeof info, &info);
  return {info.bmWidth, info.bmHeight};
}

// Creations of memory DCs and bitmaps that fail before the system's functions are called again.
int failuresLeft = 0;

// Stands in for CreateCompatibleDC: it uses up one failure per call, then hands over to the real
// function, so a test can choose how many DCs fail.
HDC WINAPI DcFails(HDC dc) {
  if (failuresLeft > 0) {
    --failuresLeft;
    return nullptr;
  }
  return CreateCompatibleDC(dc);
}

HBITMAP WINAPI BitmapFails(HDC, int, int) { return nullptr; }

// The three picture points of the drawing test as the control shows them on the screen.
std::vector<COLORREF> ShownPoints(HWND control) {
  HDC dc = GetDC(control);
  // GetPixel can read only visible, uncovered parts of the window, which is why the page is shown
  // as a topmost window.
  std::vector<COLORREF> points = {GetPixel(dc, 2, 2), GetPixel(dc, 184, 22), GetPixel(dc, 184, 140)};
  ReleaseDC(control, dc);
  return points;
}

// The control keeps its off-screen bitmap in its user-data slot; tests that look at the cached
// drawing depend on that.
HBITMAP CachedBitmapOf(HWND control) {
  return reinterpret_cast<HBITMAP>(GetWindowLongPtrA(control, GWLP_USERDATA));
}

class MonitorControlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Set first, because the class registrations and window creations below use it as their
    // instance.
    saverInstance = GetModuleHandleA(nullptr);
    RegisterMonitorClass();
    WNDCLASSA saver{};
    // Registered under the saver's own class name, so the window a control creates as its preview
    // arrives at FakeSaverProc.
    saver.lpfnWndProc = FakeSaverProc;
    saver.hInstance = saverInstance;
    saver.lpszClassName = SAVER_WINDOW_CLASS;
    RegisterClassA(&saver);
    WNDCLASSA pageClass{};
    pageClass.lpfnWndProc = DefWindowProcA;
    pageClass.hInstance = saverInstance;
    // A white page gives a known colour wherever the monitor picture leaves the background
    // showing.
    pageClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    pageClass.lpszClassName = "VxMonitorPage";
    RegisterClassA(&pageClass);
    // One page for all tests: Wine takes seconds to destroy a visible top-level window.
    page = CreateWindowExA(WS_EX_TOPMOST, "VxMonitorPage", "", WS_POPUP | WS_VISIBLE, 0, 0, 700, 400, nullptr,
                           nullptr, saverInstance, nullptr);
  }
  static void TearDownTestSuite() { DestroyWindow(page); }
  void SetUp() override {
    ASSERT_TRUE(page);
    previews.clear();
  }
  void TearDown() override {
    while (HWND child = GetWindow(page, GW_CHILD)) DestroyWindow(child);
    // Deleted after the controls that draw with it are gone. The next test then starts with no
    // picture loaded, as the sharing test expects.
    DeleteMonitorPicture();
  }
  // A text on the control keeps it from making a preview.
  HWND Control(int x, int width, int height, const char* text = "x") {
    return CreateWindowExA(0, MONITOR_CONTROL_CLASS, text, WS_CHILD | WS_VISIBLE, x, 0, width, height, page, nullptr,
                           saverInstance, nullptr);
  }
  // RDW_UPDATENOW paints before the call returns, so tests can read pixels straight away, and
  // RDW_ALLCHILDREN extends the repaint from the page to the controls.
  void Paint() { RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN); }
  static HWND page;
};
HWND MonitorControlTest::page = nullptr;

// The glass spans 16, 17 to 168, 130 at a size of 184 x 170 and scales with the control. For 246 x
// 210 the left edge is 16 * 246 / 184 = 21.4, cut to 21, and the bottom is 130 * 210 / 170 =
// 160.6, cut to 160. A size of zero gives an empty area.
TEST(MonitorScreenArea, ScalesTheGlassOfThePictureWithTruncatingDivisions) {
  const struct {
    int width, height;
    RECT area;
  } cases[] = {
      {184, 170, {16, 17, 168, 130}},
      {246, 210, {21, 21, 224, 160}},
      {368, 340, {32, 34, 336, 260}},
      {10, 10, {0, 1, 9, 7}},
      {0, 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const RECT area = MonitorScreenArea(c.width, c.height);
    EXPECT_EQ(area.left, c.area.left) << c.width << "x" << c.height;
    EXPECT_EQ(area.top, c.area.top) << c.width << "x" << c.height;
    EXPECT_EQ(area.right, c.area.right) << c.width << "x" << c.height;
    EXPECT_EQ(area.bottom, c.area.bottom) << c.width << "x" << c.height;
  }
}

TEST_F(MonitorControlTest, ReportsTheScreenAreaOfItsCurrentSize) {
  HWND control = Control(0, 246, 210);
  RECT area = AreaOf(control);
  EXPECT_EQ(area.left, 21);
  EXPECT_EQ(area.top, 21);
  EXPECT_EQ(area.right, 224);
  EXPECT_EQ(area.bottom, 160);
  SetWindowPos(control, nullptr, 0, 0, 184, 170, SWP_NOMOVE | SWP_NOZORDER);
  area = AreaOf(control);
  EXPECT_EQ(area.left, 16);
  EXPECT_EQ(area.bottom, 130);
}

// The request writes through its lParam: only this thread's own send is answered.
TEST_F(MonitorControlTest, AnswersTheScreenAreaRequestOnlyWhenItsOwnThreadSendsIt) {
  HWND control = Control(0, 246, 210);
  RECT area{-1, -1, -1, -1};
  // The result starts at -1, so a 0 afterwards proves that the send came back.
  TAreaSend send{control, &area, -1};
  HANDLE other = CreateThread(nullptr, 0, SendFromThisThread, &send, 0, nullptr);
  ASSERT_TRUE(other);
  // The other thread's send is delivered while this thread waits for messages.
  while (MsgWaitForMultipleObjects(1, &other, FALSE, 5000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
    // PeekMessageA also delivers sends waiting from other threads, even when it finds no posted
    // message to return.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  }
  CloseHandle(other);
  EXPECT_EQ(send.result, 0);
  EXPECT_EQ(area.left, -1);

  // A posted message is handled on the right thread but was not sent by it, so it must leave the
  // rectangle alone as well.
  ASSERT_TRUE(PostMessageA(control, monitorGetScreenArea, 0, reinterpret_cast<LPARAM>(&area)));
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  EXPECT_EQ(area.left, -1);

  // Shows that the control does answer a direct send, so the untouched rectangle above was a
  // refusal.
  EXPECT_EQ(AreaOf(control).left, 21);
}

TEST_F(MonitorControlTest, WithoutTextHostsAPreviewSaverWindowInTheScreenArea) {
  HWND control = Control(0, 246, 210, "");
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_EQ(previews[0].parent, control);
  EXPECT_EQ(previews[0].monitorIndex, -1);
  EXPECT_EQ(previews[0].rect.left, 21);
  EXPECT_EQ(previews[0].rect.top, 21);
  EXPECT_EQ(previews[0].rect.right, 224);
  EXPECT_EQ(previews[0].rect.bottom, 160);
  EXPECT_EQ(GetWindowLongPtrA(previews[0].window, GWL_STYLE) & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
  // The preview goes with its control.
  DestroyWindow(control);
  EXPECT_FALSE(IsWindow(previews[0].window));

  // A control with text adds no preview, so the count stays at the one made above.
  Control(0, 246, 210, "text");
  EXPECT_EQ(previews.size(), 1u);
}

TEST_F(MonitorControlTest, DrawsTheMonitorOverWhatLiesBehindIt) {
  // Twice 184 x 170, which puts the glass at 32, 34 to 336, 260. The point 184, 22 therefore lies
  // above the glass on the bezel, and 184, 140 lies inside it.
  HWND control = Control(0, 368, 340);
  Paint();
  HBITMAP cached = CachedBitmapOf(control);
  ASSERT_TRUE(cached);
  TMemoryDc dc(nullptr);
  // A bitmap can be selected into only one DC at a time, so this works only if the control has let
  // go of it after painting.
  dc.Select(cached);
  // Picture points doubled: a corner outside the monitor, the bezel, the screen glass.
  EXPECT_EQ(GetPixel(dc.get(), 2, 2), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc.get(), 184, 22), RGB(192, 192, 192));
  EXPECT_EQ(GetPixel(dc.get(), 184, 140), RGB(0, 0, 0));
}

// Without an off-screen bitmap, or a DC to compose in, the monitor goes straight onto the
// screen; without a DC for the picture only the background shows.
TEST_F(MonitorControlTest, DrawsWhatItCanWhenItsBitmapOrDCsCannotBeMade) {
  const COLORREF white = RGB(255, 255, 255);
  const std::vector<COLORREF> drawn = {white, RGB(192, 192, 192), RGB(0, 0, 0)};
  // One failure is spent on the first DC asked for, so the next one succeeds. With 1 << 30
  // failures the count does not run out during the test.
  const struct {
    const char* what;
    void (*fail)();
    std::vector<COLORREF> shown;
  } cases[] = {
      {"nothing fails", [] {}, drawn},
      {"no off-screen bitmap", [] { platformCalls.createCompatibleBitmap = BitmapFails; }, drawn},
      {"no DC to compose in", [] { failuresLeft = 1; platformCalls.createCompatibleDC = DcFails; }, drawn},
      {"no DC at all", [] { failuresLeft = 1 << 30; platformCalls.createCompatibleDC = DcFails; },
       {white, white, white}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Made before the fault is set and destroyed at the end of each round, so that one case's
    // replaced functions do not carry over into the next.
    TPlatformCallsRestorer restorer;
    c.fail();
    HWND control = Control(0, 368, 340);
    Paint();
    // Reads the screen rather than the cached bitmap, because some cases have no bitmap.
    EXPECT_EQ(ShownPoints(control), c.shown);
    DestroyWindow(control);
  }
}

TEST_F(MonitorControlTest, CachedBitmapFollowsTheControlsSize) {
  HWND control = Control(0, 246, 210);
  Paint();
  HBITMAP first = CachedBitmapOf(control);
  ASSERT_TRUE(first);
  EXPECT_EQ(BitmapSize(first).cx, 246);
  EXPECT_EQ(BitmapSize(first).cy, 210);
  Paint();
  // Painting again at the same size must reuse the bitmap, not make another.
  EXPECT_EQ(CachedBitmapOf(control), first);

  SetWindowPos(control, nullptr, 0, 0, 123, 105, SWP_NOMOVE | SWP_NOZORDER);
  Paint();
  HBITMAP second = CachedBitmapOf(control);
  ASSERT_TRUE(second);
  // The size is checked rather than a changed handle, since GDI may give a freed handle value to a
  // new bitmap.
  EXPECT_EQ(BitmapSize(second).cx, 123);
  EXPECT_EQ(BitmapSize(second).cy, 105);

  DestroyWindow(control);
  EXPECT_EQ(GetObjectType(second), 0u);
}

TEST_F(MonitorControlTest, ControlsShareOnePictureUntilItIsDeleted) {
  EXPECT_FALSE(LoadedMonitorPicture());
  Control(0, 246, 210);
  // Placed at 400, clear of the first control's 246 pixels, so both get painted. They differ in
  // size but draw from one picture.
  Control(400, 123, 105);
  Paint();
  HBITMAP picture = LoadedMonitorPicture();
  ASSERT_TRUE(picture);
  EXPECT_EQ(BitmapSize(picture).cx, 392);
  EXPECT_EQ(BitmapSize(picture).cy, 170);
  Paint();
  EXPECT_EQ(LoadedMonitorPicture(), picture);

  DeleteMonitorPicture();
  EXPECT_FALSE(LoadedMonitorPicture());
  EXPECT_EQ(GetObjectType(picture), 0u);
  // Deleting the picture is not final: the next paint loads it again.
  Paint();
  EXPECT_TRUE(LoadedMonitorPicture());
}

}  // namespace
