// Which window the saver draws in, from its options and XSCREENSAVER_WINDOW.
#include <gtest/gtest.h>

#include "x11/TargetChoice.h"

namespace {

TEST(TargetChoice, OptionsAndTheDaemonsVariableChooseTheWindow) {
  struct TCase {
    TWindowOption option;
    const char* variable;
    TTargetKind kind;
    uint32_t window;
  };
  // An id given as an option comes first, then a window in the variable, even over -root, and then
  // -root or a window of the saver's own. An empty variable counts as unset. With an id option the
  // variable does not matter, so even "garbage" is no error.
  const TCase cases[] = {
      {TWindowOption::Unset, nullptr, TTargetKind::Own, 0},
      {TWindowOption::Unset, "", TTargetKind::Own, 0},
      {TWindowOption::Unset, "0x600001", TTargetKind::Window, 0x600001},
      {TWindowOption::Root, nullptr, TTargetKind::Root, 0},
      {TWindowOption::Root, "0x600001", TTargetKind::Window, 0x600001},
      {TWindowOption::WindowId, nullptr, TTargetKind::Window, 99},
      {TWindowOption::WindowId, "0x600001", TTargetKind::Window, 99},  // the option wins
      {TWindowOption::WindowId, "garbage", TTargetKind::Window, 99},
  };
  for (const TCase& c : cases) {
    // The variable may be null, which must not be appended to a string.
    SCOPED_TRACE(std::to_string(static_cast<int>(c.option)) + " " + (c.variable ? c.variable : "(unset)"));
    TSaverOptions options;
    options.window = c.option;
    // Set in every case, so the rows that expect 0 or 0x600001 also show that this id is ignored
    // unless the option asks for it.
    options.windowId = 99;
    TTargetChoice choice;
    std::string error;
    ASSERT_TRUE(ChooseTarget(options, c.variable, choice, error)) << error;
    EXPECT_EQ(choice.kind, c.kind);
    EXPECT_EQ(choice.window, c.window);
  }
}

TEST(TargetChoice, AMalformedVariableIsAnErrorNotTheOwnWindow) {
  // WindowId is left out because it overrides the variable, malformed or not.
  for (TWindowOption option : {TWindowOption::Unset, TWindowOption::Root}) {
    TSaverOptions options;
    options.window = option;
    TTargetChoice choice;
    std::string error;
    EXPECT_FALSE(ChooseTarget(options, "0x60zz", choice, error));
    EXPECT_EQ(error, "XSCREENSAVER_WINDOW: \"0x60zz\" is not a window id");
  }
}

}  // namespace
