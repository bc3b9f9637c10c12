#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "scene/MonitorLayout.h"

namespace {

// "1024x768+0+0,800x600+1024+0" -> rectangles; "-" is an index without a window.
std::vector<TIntRect> Layout(const std::string& text) {
  std::vector<TIntRect> rects;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(start, end - start);
    TIntRect r;
    int w = 0, h = 0, x = 0, y = 0;
    if (item != "-" && std::sscanf(item.c_str(), "%dx%d%d%d", &w, &h, &x, &y) == 4) r = {x, y, x + w, y + h};
    rects.push_back(r);
    start = end + 1;
  }
  return rects;
}

TEST(PlanMonitorChange, MovesKeepsAddsAndRetiresWindows) {
  const struct {
    const char* current;
    const char* next;
    std::vector<int32_t> windowFor;
    std::vector<int32_t> retired;
  } cases[] = {
      // Nothing changed: every window keeps its monitor.
      {"1024x768+0+0,800x600+1024+0", "1024x768+0+0,800x600+1024+0", {0, 1}, {}},
      // The primary screen changes size: the first window follows it.
      {"1024x768+0+0", "800x600+0+0", {0}, {}},
      // A monitor is added on the left: a new window for it.
      {"1024x768+0+0", "1024x768+0+0,800x600-800+0", {0, -1}, {}},
      // The second monitor goes: its window is retired, the first stays.
      {"1024x768+0+0,800x600+1024+0", "1024x768+0+0", {0}, {1}},
      // The two secondary monitors swap places in the enumeration: each window keeps its rectangle.
      {"1024x768+0+0,800x600+1024+0,640x480-640+0", "1024x768+0+0,640x480-640+0,800x600+1024+0", {0, 2, 1}, {}},
      // A secondary monitor grows: the window over it follows instead of a new one being made.
      {"1024x768+0+0,800x600+1024+0", "1024x768+0+0,1280x1024+1024+0", {0, 1}, {}},
      // A secondary monitor jumps to the other side: the window that was left over moves there.
      {"1024x768+0+0,800x600+1024+0", "1024x768+0+0,800x600-800+0", {0, 1}, {}},
      // A window keeps its unchanged monitor even when an earlier monitor in the list overlaps
      // it more than any other window.
      {"1024x768+0+0,800x600+1024+0,800x600+1424+0", "1024x768+0+0,800x600+1324+0,800x600+1424+0", {0, 1, 2}, {}},
      // The window with the largest overlap follows a monitor that moved; the other goes.
      {"1024x768+0+0,800x600+1024+0,800x600+1424+0", "1024x768+0+0,800x600+1324+0", {0, 2}, {1}},
      // An index whose window was never made stays without one; the new monitor gets a window.
      {"1024x768+0+0,-", "1024x768+0+0,800x600+1024+0", {0, -1}, {}},
      // A monitor without an area is dropped from the new list.
      {"1024x768+0+0,800x600+1024+0", "1024x768+0+0,0x600+1024+0", {0}, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.current) + " -> " + c.next);
    const TMonitorChange change = PlanMonitorChange(Layout(c.current), Layout(c.next));
    ASSERT_TRUE(change.followed);
    EXPECT_EQ(change.windowFor, c.windowFor);
    EXPECT_EQ(change.retired, c.retired);
    ASSERT_EQ(change.monitors.size(), c.windowFor.size());
  }
}

TEST(PlanMonitorChange, NewListHoldsTheMonitorsWithAnAreaInOrder) {
  const TMonitorChange change =
      PlanMonitorChange(Layout("1024x768+0+0"), Layout("1280x1024+0+0,10x0+5+5,800x600+1280+0"));
  ASSERT_EQ(change.monitors.size(), 2u);
  EXPECT_TRUE(SameRect(change.monitors[0], TIntRect{0, 0, 1280, 1024}));
  EXPECT_TRUE(SameRect(change.monitors[1], TIntRect{1280, 0, 2080, 600}));
}

TEST(PlanMonitorChange, ChangesThatCannotBeFollowedKeepEveryWindow) {
  const struct {
    const char* current;
    const char* next;
  } cases[] = {
      {"1024x768+0+0,800x600+1024+0", ""},               // no monitor reported
      {"1024x768+0+0", "0x0+0+0,0x768+0+0,1024x0+0+0"},  // none with an area
      {"", "1024x768+0+0"},                              // no window at all
      {"-,800x600+1024+0", "1024x768+0+0"},              // no first window
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.current) + " -> " + c.next);
    const TMonitorChange change = PlanMonitorChange(Layout(c.current), Layout(c.next));
    EXPECT_FALSE(change.followed);
    EXPECT_TRUE(change.monitors.empty());
    EXPECT_TRUE(change.windowFor.empty());
    EXPECT_TRUE(change.retired.empty());
  }
}

TEST(PlanMonitorChange, EveryWindowEndsInExactlyOnePlace) {
  // Random-looking layouts: each current window is either on one monitor or retired, never both,
  // and no monitor is given two windows.
  const char* layouts[] = {"1024x768+0+0,800x600+1024+0,640x480-640+0,320x200+0+768",
                           "800x600+0+0,1024x768-1024+0", "1920x1080+0+0,1920x1080+1920+0,1920x1080+3840+0",
                           "640x480+0+0"};
  for (const char* from : layouts) {
    for (const char* to : layouts) {
      SCOPED_TRACE(std::string(from) + " -> " + to);
      const auto current = Layout(from);
      const TMonitorChange change = PlanMonitorChange(current, Layout(to));
      std::vector<int> uses(current.size(), 0);
      for (int32_t w : change.windowFor)
        if (w >= 0) ++uses[w];
      for (int32_t w : change.retired) ++uses[w];
      for (size_t w = 0; w < current.size(); ++w) EXPECT_EQ(uses[w], 1) << "window " << w;
      EXPECT_EQ(change.windowFor[0], 0);
    }
  }
}

}  // namespace
