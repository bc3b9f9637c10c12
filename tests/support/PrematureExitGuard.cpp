// A geometry failure ends the process with status 0, which a test runner would count as a pass.
// Outside a death test's child, an exit while a test is running is turned into a failing status.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace {

// Kept outside the test framework: its own state may not be usable any more once exit has begun.
std::string runningTest;

class TRunningTestListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& test) override {
    runningTest = std::string(test.test_suite_name()) + "." + test.name();
  }
  void OnTestEnd(const ::testing::TestInfo&) override { runningTest.clear(); }
};

void FailPrematureExit() {
  if (runningTest.empty() || ::testing::internal::InDeathTestChild()) return;
  std::fprintf(stderr, "%s ended the process before it finished\n", runningTest.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new TRunningTestListener);
  std::atexit(FailPrematureExit);
  return true;
}();

}  // namespace
