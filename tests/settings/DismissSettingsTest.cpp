/*
 * Runs the loading and saving of four dismissal settings against the current user's real registry
 * key. The settings pass between four global variables and four registry values, so a test sets
 * the globals, calls the load or save, and compares the globals or the stored data. The fixture
 * removes the four values before each test, and its restorer puts the key back afterwards. The
 * last test also places a library in several folders and reads the debug output to see whether
 * saving called it.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "DebugOutputCapture.h"
#include "RegistryTestSupport.h"
#include "TestFiles.h"
#include "settings/DismissSettings.h"
#include "win/RegistryKey.h"

namespace {

const char screenSavers[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Screen Savers";
// The order is that of SetVariables and Variables, since a position here also serves as the index
// into the expected results.
const char* const valueNames[] = {"Password Delay", "Password Delay Index", "Mouse Threshold",
                                  "Mouse Threshold Index"};

// The platform's screen-saver key without the four values, put back as it was after each test.
class DismissSettingsTest : public ::testing::Test {
 protected:
  // The restorer is a member and is built before SetUp runs, so it has recorded the user's values
  // before they are deleted.
  void SetUp() override {
    for (const char* name : valueNames) DeleteValue(name);
  }

  static void DeleteValue(const char* name) {
    // The key is opened, not created, so clearing the values does not bring a missing key into
    // being.
    if (const TRegistryKey key = OpenRegistryKey(HKEY_CURRENT_USER, screenSavers, KEY_SET_VALUE))
      RegDeleteValueA(key.get(), name);
  }

  static void SetVariables(int32_t delay, int32_t delayIndex, int32_t threshold, int32_t thresholdIndex) {
    passwordDelay = delay;
    passwordDelayIndex = delayIndex;
    mouseThreshold = threshold;
    mouseThresholdIndex = thresholdIndex;
  }

  static std::vector<int32_t> Variables() {
    return {passwordDelay, passwordDelayIndex, mouseThreshold, mouseThresholdIndex};
  }

  // Its destructor also runs when an ASSERT ends the test early.
  TKeyRestorer key_{screenSavers};
};

}  // namespace

// The sensitivity index has no default: it keeps whatever it held.
TEST_F(DismissSettingsTest, WithoutTheKeyTheDefaultsStandAndThePromptIsClosed) {
  DeleteKey(screenSavers);
  // Windows does not delete a key that has sub-keys, and then the case without a key cannot be set
  // up.
  if (KeyExists(screenSavers)) GTEST_SKIP() << "the screen-saver key has sub-keys here";
  // The first three values differ from the defaults 15, 0 and 50, so finding the defaults
  // afterwards shows that the load set them.
  SetVariables(-1, 7, -1, 3);
  passwordPromptOpen = true;
  LoadDismissSettings();
  EXPECT_EQ(Variables(), (std::vector<int32_t>{15, 0, 50, 3}));
  EXPECT_FALSE(passwordPromptOpen);
  // Loading must not create the key it looks for.
  EXPECT_FALSE(KeyExists(screenSavers));
}

TEST_F(DismissSettingsTest, MissingValuesLeaveTheDefaults) {
  WriteValue(screenSavers, "Mouse Threshold", REG_DWORD, Dword(400));
  SetVariables(-1, 7, -1, 2);
  LoadDismissSettings();
  EXPECT_EQ(Variables(), (std::vector<int32_t>{15, 0, 400, 2}));
}

TEST_F(DismissSettingsTest, SavedValuesAreFourByteWordsThatLoadBack) {
  SetVariables(120, 1, 999999, 3);
  SaveDismissSettings();
  const std::pair<const char*, int32_t> saved[] = {
      {"Password Delay", 120}, {"Password Delay Index", 1}, {"Mouse Threshold", 999999}, {"Mouse Threshold Index", 3}};
  for (const auto& [name, value] : saved) {
    TRawValue stored{};
    ASSERT_TRUE(ReadAnsiValue(screenSavers, name, &stored)) << name;
    // The comparison takes in the type and the exact length, not just the number.
    EXPECT_EQ(stored, (TRawValue{REG_DWORD, Dword(value)})) << name;
  }
  // Zeros first, so the values checked below can only come from the registry.
  SetVariables(0, 0, 0, 0);
  LoadDismissSettings();
  EXPECT_EQ(Variables(), (std::vector<int32_t>{120, 1, 999999, 3}));
}

// Only data of at most four bytes is taken, whatever its type; each value is read on its own, so a
// short one takes nothing from the one read before it; and loading changes nothing stored.
TEST_F(DismissSettingsTest, ValuesOfOddTypesAndLengthsAreReadAsFourByteWordsOrLeftOut) {
  const struct {
    const char* what;
    DWORD type;
    TBytes data;
    bool read;
    int32_t value;
  } cases[] = {
      {"a word", REG_DWORD, Dword(-20), true, -20},
      {"one byte", REG_BINARY, {0x05}, true, 5},
      {"three bytes", REG_BINARY, {0x01, 0x02, 0x03}, true, 0x030201},
      {"no bytes", REG_DWORD, {}, true, 0},
      {"a short text", REG_SZ, Text("60"), true, 0x3036},
      {"a big-endian word", REG_DWORD_BIG_ENDIAN, {0, 0, 0, 1}, true, 0x01000000},
      {"five bytes", REG_BINARY, {1, 2, 3, 4, 5}, false, 0},
      {"a 64-bit integer", REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}, false, 0},
      {"a long text", REG_SZ, Text("999999"), false, 0},
  };
  // The last entry is no default but the 9 that SetVariables puts in before each load.
  const int32_t defaults[] = {15, 0, 50, 9};
  for (size_t slot = 0; slot < 4; ++slot) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(valueNames[slot]) + " as " + c.what);
      // The neighbours hold a full word, so bytes left over from one would show: the single byte 5
      // must load as 5, not as 0x11223305.
      for (const char* name : valueNames) WriteValue(screenSavers, name, REG_DWORD, Dword(0x11223344));
      WriteValue(screenSavers, valueNames[slot], c.type, c.data);
      const TKeyContents before = ReadKey(screenSavers);
      SetVariables(-1, -1, -1, 9);
      LoadDismissSettings();
      std::vector<int32_t> expected(4, 0x11223344);
      expected[slot] = c.read ? c.value : defaults[slot];
      EXPECT_EQ(Variables(), expected);
      EXPECT_EQ(ReadKey(screenSavers), before);
    }
  }
}

// The System Agent is told after the values are written, under either of its names, and only
// from the system directory.
TEST_F(DismissSettingsTest, SavingTellsTheSystemAgentFromTheSystemDirectoryOnly) {
  const std::string agent = FixtureFolder() + "system-agent\\sage.dll";
  SetVariables(15, 0, 200, 1);
  {
    // The library lies in the program's folder and in the current one, both places an ordinary
    // library search looks in. Saving must trace nothing, which shows that neither copy was
    // called.
    TScratchFolder scratch;
    const TCurrentDirectory current(scratch.path());
    TFileCopy planted(agent, ProgramFolder() + "sage.dll");
    TFileCopy plantedHere(agent, scratch.path() + "scrhots.dll");
    ASSERT_TRUE(planted.made() && plantedHere.made());
    TDebugOutputCapture capture;
    SaveDismissSettings();
    EXPECT_EQ(capture.Lines(), std::vector<std::string>{});
  }
  for (const char* name : {"sage.dll", "scrhots.dll"}) {
    SCOPED_TRACE(name);
    TFileCopy installed(agent, SystemFolder() + name);
    // Copying into the system directory needs the rights to write there; without them the test
    // fails here and not at the trace.
    ASSERT_TRUE(installed.made());
    TDebugOutputCapture capture;
    SaveDismissSettings();
    const std::vector<std::string> traced = capture.Lines();
    // The 200 is the threshold set at the top of the test.
    EXPECT_EQ(traced, std::vector<std::string>{"Screen_Saver_Changed: Mouse Threshold=200"});
    // GetModuleHandleA finds a loaded module without loading it, so null means that the save has
    // released the library.
    EXPECT_EQ(GetModuleHandleA(name), nullptr) << "the library is let go again";
  }
}
