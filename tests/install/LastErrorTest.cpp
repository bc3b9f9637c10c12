#include <windows.h>

#include <gtest/gtest.h>

#include "install/Install.h"

namespace {

TEST(FormatLastError, GivesTheSystemTextOfTheThreadsLastError) {
  SetLastError(ERROR_FILE_NOT_FOUND);
  const std::string notFound = FormatLastError();
  SetLastError(ERROR_ACCESS_DENIED);
  const std::string denied = FormatLastError();
  EXPECT_FALSE(notFound.empty());
  EXPECT_FALSE(denied.empty());
  EXPECT_NE(notFound, denied);
  // System texts come as they are, with their closing line break.
  EXPECT_EQ(notFound.back(), '\n');
}

TEST(FormatLastError, KeepsInsertsOfTextsThatExpectArguments) {
  // "Insert disk for drive %1." (107) expects an argument that is never given.
  SetLastError(ERROR_DISK_CHANGE);
  EXPECT_NE(FormatLastError().find("%1"), std::string::npos);
}

TEST(FormatLastError, IsEmptyForACodeWithoutText) {
  SetLastError(0x2000ABCD);  // customer bit set: never a system code
  EXPECT_EQ(FormatLastError(), "");
}

}  // namespace
