/*
 * Captures what TraceLine sends to the debugger and compares it, byte for byte, with the message
 * plus CR LF.
 */
#include <gtest/gtest.h>

#include <string>

#include "DebugOutputCapture.h"
#include "win/Trace.h"

// Each call is one debugger line: the message and CR LF, nothing more, whatever the message holds.
TEST(TraceLine, SendsTheMessageFollowedByCrLfAsOneDebuggerLine) {
  // Long enough to show that the message is neither cut nor split into several debugger texts.
  const std::string longMessage(5000, 'x');
  const struct {
    const char* message;
    std::string sent;
  } cases[] = {
      {"Config...", "Config...\r\n"},
      {"", "\r\n"},
      {"WM_CLOSE: maybe we need a password", "WM_CLOSE: maybe we need a password\r\n"},
      {"100% %s %d", "100% %s %d\r\n"},
      {longMessage.c_str(), longMessage + "\r\n"},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case, so that the count of one below concerns this call alone.
    TDebugOutputCapture capture;
    TraceLine(c.message);
    ASSERT_EQ(capture.Texts().size(), 1u) << c.message;
    EXPECT_EQ(capture.Texts()[0], c.sent);
  }
}

TEST(TraceLine, ANullMessageIsAnEmptyLine) {
  TDebugOutputCapture capture;
  TraceLine(nullptr);
  ASSERT_EQ(capture.Texts().size(), 1u);
  EXPECT_EQ(capture.Texts()[0], "\r\n");
}
