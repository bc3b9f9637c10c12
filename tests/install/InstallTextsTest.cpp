/*
 * Checks the wording and paths used when the saver is installed or removed: the question, the
 * target file, the error text, the uninstall entry and the closing message. The tests only compare
 * returned strings, so nothing is installed.
 */
#include "install/InstallTexts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

TEST(InstallTexts, QuestionMentionsTheReplacementOnlyWhenACopyExists) {
  EXPECT_EQ(InstallQuestion("Vornix", false), "Do you want to install 'Vornix' ?");
  EXPECT_EQ(InstallQuestion("Vornix", true),
            "Do you want to install 'Vornix' ?\r\n\r\n(This will replace the version that you have currently)");
}

TEST(InstallTexts, TargetIsTheSaverFileInTheWindowsDirectory) {
  EXPECT_EQ(InstallTargetPath("C:\\windows", "Vornix"), "C:\\windows\\Vornix.scr");
}

// The system text goes between the quotes unchanged, so its own line break pushes the closing
// quote onto the next line.
TEST(InstallTexts, FailureQuotesTheSystemTextEvenWhenThereIsNone) {
  EXPECT_EQ(InstallFailureText("Access denied.\r\n"),
            "There was an error installing the saver.\r\n\r\n\"Access denied.\r\n\"");
  EXPECT_EQ(InstallFailureText(""), "There was an error installing the saver.\r\n\r\n\"\"");
}

// ElementsAre wants exactly these pairs in this order. The values that are command lines quote the
// path, which may contain spaces, while DisplayIcon is a bare path. ModifyPath has no switch.
TEST(InstallTexts, UninstallEntryRunsTheInstalledCopyWithTheUninstallSwitch) {
  EXPECT_EQ(UninstallKey("Vornix"), "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vornix");
  EXPECT_THAT(UninstallValues("Vornix", "C:\\windows\\Vornix.scr", "https://vornix.example.org/help"),
              ElementsAre(Pair("DisplayName", "Vornix saver"),
                          Pair("UninstallString", "\"C:\\windows\\Vornix.scr\" /u"),
                          Pair("UninstallPath", "\"C:\\windows\\Vornix.scr\" /u"),
                          Pair("ModifyPath", "\"C:\\windows\\Vornix.scr\""),
                          Pair("DisplayIcon", "C:\\windows\\Vornix.scr"),
                          Pair("HelpLink", "https://vornix.example.org/help")));
}

TEST(InstallTexts, UninstallEntryHasNoHelpLinkWithoutTheHelpPage) {
  const auto values = UninstallValues("Vornix", "C:\\windows\\Vornix.scr", "");
  // This has to stop the test on a mismatch, since back() is undefined on an empty vector.
  ASSERT_EQ(values.size(), 5u);
  EXPECT_EQ(values.back().first, "DisplayIcon");
}

// Whichever separator comes last decides, so a path mixing both kinds is cut correctly in either
// order. Without a separator the whole path is the name, and nothing is left after a trailing one.
TEST(InstallTexts, FileNameIsThePartAfterTheLastSeparatorOfEitherKind) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {
      {"C:\\windows\\Vornix.scr", "Vornix.scr"},
      {"C:/windows/Vornix.scr", "Vornix.scr"},
      {"C:\\a/b\\Vornix.scr", "Vornix.scr"},
      {"C:\\a\\b/Vornix.scr", "Vornix.scr"},
      {"Vornix.scr", "Vornix.scr"},
      {"C:\\windows\\", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FileNameOfPath(c.path), c.name) << c.path;
}

// The file name appears only in the failure text, where the user must delete the file by hand.
TEST(InstallTexts, UninstallResultSaysDoneOrNamesTheFileToDelete) {
  EXPECT_EQ(UninstallResultText(true, "Vornix.scr"),
            "Uninstall completed. The saver will be removed next time you reboot.");
  EXPECT_EQ(UninstallResultText(false, "Vornix.scr"),
            "There was a problem uninstalling.\r\nTo complete the uninstall manually, you should go into your "
            "Windows directory and delete the file 'Vornix.scr'");
}

}  // namespace
