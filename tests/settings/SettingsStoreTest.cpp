/*
 * Exercises the StoreRead and StoreWrite functions on the real registry, under one key that is
 * deleted before each test. Values go in through the store's own writers, or through WriteValue
 * where the test needs a type or length of its own choosing. What was stored is then checked from
 * outside the store: ReadKey gives the raw wide view, ReadAnsiValue the bytes the ANSI functions
 * return. The last two tests replace entries of platformCalls with functions that refuse, and a
 * TPlatformCallsRestorer limits each replacement to its scope.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "PlatformFaults.h"
#include "RegistryTestSupport.h"
#include "settings/SettingsStore.h"
#include "win/SaverIdentity.h"

namespace {

const char testKey[] = "Software\\Lumasave\\VornixTest";

// The saver's own key for a saver named VornixTest, gone before each test and put back after it.
class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store functions take only value names, so this name is what leads them to testKey; it
    // has to match the last part of that path.
    saverName = "VornixTest";
    DeleteKey(testKey);
    // A fatal failure in SetUp keeps the test body from running, so no test starts on values left
    // from an earlier run.
    ASSERT_FALSE(KeyExists(testKey));
  }

  // Members are built before SetUp deletes the key and destroyed in reverse order, so the saver's
  // key is put back first and its parent after it.
  TKeyRestorer parent_{"Software\\Lumasave"};
  TKeyRestorer key_{testKey};
};

// Puts the first byte lowest and counts missing bytes as zero: {0x01, 0x02} gives 0x0201, and no
// bytes give 0. Bytes after the fourth are ignored, so callers check the length themselves. The
// shifts are done unsigned, so that a high fourth byte does not shift into a sign bit.
int32_t LittleEndian(const TBytes& bytes) {
  uint32_t value = 0;
  for (size_t i = 0; i < bytes.size() && i < 4; ++i) value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
  return static_cast<int32_t>(value);
}

// The types whose data the ANSI functions convert to and from UTF-16; for these the raw stored
// bytes differ from the bytes written.
bool IsText(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

// Leaves the handle argument unset, so the caller has only the return code to go by.
LSTATUS WINAPI OpenRefused(HKEY, LPCSTR, DWORD, REGSAM, PHKEY) { return ERROR_ACCESS_DENIED; }

LSTATUS WINAPI CreateRefused(HKEY, LPCSTR, DWORD, LPSTR, DWORD, REGSAM, LPSECURITY_ATTRIBUTES, PHKEY, LPDWORD) {
  return ERROR_ACCESS_DENIED;
}

// The handle that the last refused write was given, kept so that the test can find out afterwards
// whether it is still open.
HKEY keyOfRefusedWrite = nullptr;
LSTATUS WINAPI SetRefused(HKEY key, LPCSTR, DWORD, DWORD, const BYTE*, DWORD) {
  keyOfRefusedWrite = key;
  return ERROR_ACCESS_DENIED;
}

}  // namespace

TEST_F(SettingsStoreTest, ReadsWithoutTheKeyGiveTheDefaultsAndCreateNothing) {
  // A marker that shows whether a failed read writes to its output.
  uint32_t untouched = 0xDEADBEEF;
  EXPECT_FALSE(StoreReadDword("speed", &untouched));
  EXPECT_EQ(untouched, 0xDEADBEEFu);
  // Two different defaults, one of them negative, show that the argument itself comes back.
  EXPECT_EQ(StoreReadInt("speed", 17), 17);
  EXPECT_EQ(StoreReadInt("speed", -3), -3);
  EXPECT_TRUE(StoreReadBool("opaque", true));
  EXPECT_FALSE(StoreReadBool("opaque", false));
  EXPECT_EQ(StoreReadString("shape", "cube"), "cube");
  EXPECT_EQ(StoreReadString("shape", ""), "");
  EXPECT_FALSE(KeyExists(testKey));
}

TEST_F(SettingsStoreTest, TheFirstWriteCreatesTheKeyAndValuesAreStoredInTheirForms) {
  StoreWriteInt("speed", -5);
  ASSERT_TRUE(KeyExists(testKey));
  StoreWriteBool("opaque", true);
  StoreWriteBool("3d", false);
  StoreWriteString("shape", "brick");
  // The zero in the middle shows that the length argument sets the size, not the first NUL.
  const TBytes raw = {0x01, 0xFF, 0x00, 0x7F, 0x80};
  StoreWriteRaw("raw", REG_BINARY, static_cast<DWORD>(raw.size()), raw.data());

  const TKeyContents stored = ReadKey(testKey);
  ASSERT_EQ(stored.size(), 5u);
  EXPECT_EQ(stored.at(L"speed"), (TRawValue{REG_DWORD, Dword(-5)}));
  EXPECT_EQ(stored.at(L"opaque"), (TRawValue{REG_DWORD, Dword(1)}));
  EXPECT_EQ(stored.at(L"3d"), (TRawValue{REG_DWORD, Dword(0)}));
  EXPECT_EQ(stored.at(L"raw"), (TRawValue{REG_BINARY, raw}));
  // The raw wide view holds this text as UTF-16, 12 bytes instead of 6, so it is compared through
  // the ANSI functions.
  TRawValue shape{};
  ASSERT_TRUE(ReadAnsiValue(testKey, "shape", &shape));
  EXPECT_EQ(shape, (TRawValue{REG_SZ, Text("brick")}));

  // Each default differs from the stored value, so a read that fell back would show.
  EXPECT_EQ(StoreReadInt("speed", 6), -5);
  EXPECT_TRUE(StoreReadBool("opaque", false));
  EXPECT_FALSE(StoreReadBool("3d", true));
  EXPECT_EQ(StoreReadString("shape", "cube"), "brick");
}

TEST_F(SettingsStoreTest, StringsReadBackUnchanged) {
  for (const std::string& text : {std::string(), std::string("cube"), std::string("two words, a \\ and a \""),
                                  std::string(1, '\x7f'), std::string(5000, 'q')}) {
    StoreWriteString("shape", text);
    // For the empty text this also shows that a stored empty value is not taken for a missing one.
    EXPECT_EQ(StoreReadString("shape", "default"), text);
  }
  // The empty text is one NUL byte.
  StoreWriteString("shape", "");
  TRawValue empty{};
  ASSERT_TRUE(ReadAnsiValue(testKey, "shape", &empty));
  EXPECT_EQ(empty, (TRawValue{REG_SZ, TBytes{0}}));
}

TEST_F(SettingsStoreTest, IntegersAreReadWithoutLookingAtTheType) {
  // Only the length decides: up to four bytes are taken lowest first and padded with zeros. "abc"
  // with its NUL is 61 62 63 00 and reads as 0x00636261, while "cube" needs five bytes and gives
  // the default. The big-endian type is not swapped, so {0, 0, 0, 9} becomes 0x09000000.
  const struct {
    const char* what;
    DWORD type;
    TBytes data;
    int32_t value;  // the default 77 when it cannot be read
  } cases[] = {
      {"four bytes of binary, little-endian", REG_BINARY, {0x01, 0x02, 0x03, 0x84}, static_cast<int32_t>(0x84030201)},
      {"a text of three characters", REG_SZ, Text("abc"), 0x00636261},
      {"a text longer than four bytes", REG_SZ, Text("cubes"), 77},
      {"a text of four characters and its NUL", REG_SZ, Text("cube"), 77},
      {"a 64-bit integer", REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}, 77},
      {"a big-endian word taken as it lies", REG_DWORD_BIG_ENDIAN, {0, 0, 0, 9}, 0x09000000},
      {"one byte", REG_DWORD, {0xF0}, 0xF0},
      {"no bytes at all", REG_DWORD, {}, 0},
  };
  for (const auto& c : cases) {
    WriteValue(testKey, "value", c.type, c.data);
    EXPECT_EQ(StoreReadInt("value", 77), c.value) << c.what;
  }
}

TEST_F(SettingsStoreTest, BooleansAreTrueForAnyNonZeroInteger) {
  const struct {
    int32_t stored;
    // 0x100 has a zero low byte and INT32_MIN only its top bit set, so neither a cut to one byte
    // nor a test for positive numbers would pass.
    bool value;
  } cases[] = {{0, false}, {1, true}, {2, true}, {-1, true}, {0x100, true}, {INT32_MIN, true}};
  for (const auto& c : cases) {
    StoreWriteInt("opaque", c.stored);
    EXPECT_EQ(StoreReadBool("opaque", !c.value), c.value) << c.stored;
  }
}

// Every type and length: what fits in four bytes is read as an integer (zero-extended), anything
// longer gives the default, a text is read up to its first NUL, and no read changes the value.
TEST_F(SettingsStoreTest, ValuesOfEveryTypeAndLengthAreReadAsSpecifiedAndLeftAlone) {
  const DWORD types[] = {REG_NONE,      REG_SZ,        REG_EXPAND_SZ, REG_BINARY, REG_DWORD,
                         REG_DWORD_BIG_ENDIAN, REG_MULTI_SZ, REG_QWORD, 0x12345678};
  const size_t lengths[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 300};
  for (const DWORD type : types) {
    for (const size_t length : lengths) {
      // With 300 bytes the non-text pattern wraps to zero at index 127 (0x81 + 127 = 0x100), so
      // that value reads as a text of 127 characters. An eight-byte text has its NUL at index 6
      // and reads as "abcdef".
      TBytes data(length);
      for (size_t i = 0; i < length; ++i) {
        // Texts get letters (and an inner NUL when long enough), the other types any byte.
        data[i] = IsText(type) ? static_cast<uint8_t>(i == 6 ? 0 : 'a' + i % 26) : static_cast<uint8_t>(0x81 + i);
      }
      SCOPED_TRACE("type " + std::to_string(type) + ", " + std::to_string(length) + " bytes");
      StoreWriteRaw("value", type, static_cast<DWORD>(data.size()), data.data());
      const TKeyContents before = ReadKey(testKey);
      if (!IsText(type)) {
        EXPECT_EQ(before.at(L"value"), (TRawValue{type, data}));
      }
      // Conversion may not return exactly the bytes written for a text, so the expectations below
      // start from this read and not from data.
      TRawValue handedOut{};
      ASSERT_TRUE(ReadAnsiValue(testKey, "value", &handedOut));
      const bool fits = handedOut.data.size() <= 4;

      uint32_t word = 0xDEADBEEF;
      EXPECT_EQ(StoreReadDword("value", &word), fits);
      EXPECT_EQ(word, fits ? static_cast<uint32_t>(LittleEndian(handedOut.data)) : 0xDEADBEEFu);
      EXPECT_EQ(StoreReadInt("value", 77), fits ? LittleEndian(handedOut.data) : 77);
      // Both defaults are tried: a value that fits must override each, and a longer one must
      // return each.
      EXPECT_EQ(StoreReadBool("value", true), fits ? LittleEndian(handedOut.data) != 0 : true);
      EXPECT_EQ(StoreReadBool("value", false), fits ? LittleEndian(handedOut.data) != 0 : false);

      // Without a NUL the search ends at the end of the data, and all of it is the text.
      const auto nul = std::find(handedOut.data.begin(), handedOut.data.end(), 0);
      EXPECT_EQ(StoreReadString("value", "default"), std::string(handedOut.data.begin(), nul));

      EXPECT_EQ(ReadKey(testKey), before);
    }
  }
}

// A text larger than the bound is never allocated: it reads as the default, whatever its type.
TEST_F(SettingsStoreTest, TextsLargerThanTheBoundReadAsTheDefault) {
  TBytes largest(maxStoredTextSize, 'b');
  largest.back() = 0;
  // Binary data is not converted, so the stored size is exactly the bound.
  StoreWriteRaw("shape", REG_BINARY, static_cast<DWORD>(largest.size()), largest.data());
  EXPECT_EQ(StoreReadString("shape", "cube"), std::string(maxStoredTextSize - 1, 'b'));

  for (const DWORD type : {DWORD(REG_BINARY), DWORD(REG_SZ)}) {
    TBytes tooLarge(maxStoredTextSize + 1, 'b');
    // An early NUL makes the text itself only five characters long; the value is still refused,
    // because its whole size counts.
    tooLarge[5] = 0;
    tooLarge.back() = 0;
    StoreWriteRaw("shape", type, static_cast<DWORD>(tooLarge.size()), tooLarge.data());
    EXPECT_EQ(StoreReadString("shape", "cube"), "cube") << "type " << type;
  }
  // The reader itself stops at its limit, before any buffer for the data is made.
  for (const size_t length : {size_t(10), size_t(11)}) {
    const TBytes data(length, 'b');
    StoreWriteRaw("shape", REG_BINARY, static_cast<DWORD>(length), data.data());
    const TStoredValue value = StoreReadValue("shape", 10);
    EXPECT_EQ(value.present, length <= 10) << length << " bytes";
    EXPECT_EQ(value.data, length <= 10 ? data : TBytes{}) << length << " bytes";
  }
  const TBytes huge(16 * 1024 * 1024, 'b');
  StoreWriteRaw("shape", REG_BINARY, static_cast<DWORD>(huge.size()), huge.data());
  EXPECT_EQ(StoreReadString("shape", "cube"), "cube");
}

TEST_F(SettingsStoreTest, AKeyThatCannotBeOpenedReadsAsTheDefaults) {
  StoreWriteInt("speed", 9);
  StoreWriteBool("opaque", true);
  StoreWriteString("shape", "brick");
  TPlatformCallsRestorer restorer;
  // Refused only after the values were written, so the defaults below come from the failed open
  // and not from an empty key.
  platformCalls.regOpenKeyEx = OpenRefused;
  uint32_t untouched = 0xDEADBEEF;
  EXPECT_FALSE(StoreReadDword("speed", &untouched));
  EXPECT_EQ(untouched, 0xDEADBEEFu);
  EXPECT_EQ(StoreReadInt("speed", 6), 6);
  EXPECT_FALSE(StoreReadBool("opaque", false));
  EXPECT_EQ(StoreReadString("shape", "cube"), "cube");
}

TEST_F(SettingsStoreTest, WritesThatTheRegistryRefusesAreLostQuietly) {
  StoreWriteInt("speed", 9);
  const TKeyContents before = ReadKey(testKey);
  {
    // This scope ends before the second half, which needs a working create call to get as far as
    // the set call.
    TPlatformCallsRestorer restorer;
    platformCalls.regCreateKeyEx = CreateRefused;
    StoreWriteInt("speed", 3);
    StoreWriteString("shape", "simplex");
  }
  EXPECT_EQ(ReadKey(testKey), before);

  TPlatformCallsRestorer restorer;
  platformCalls.regSetValueEx = SetRefused;
  // Cleared so that a non-null handle later proves the write reached SetRefused.
  keyOfRefusedWrite = nullptr;
  StoreWriteInt("speed", 3);
  EXPECT_EQ(ReadKey(testKey), before);
  // The key opened for the refused write is closed again.
  ASSERT_NE(keyOfRefusedWrite, nullptr);
  // Asks for no information at all; the call only tests the handle, and a closed one is reported
  // as invalid.
  EXPECT_EQ(RegQueryInfoKeyA(keyOfRefusedWrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr),
            ERROR_INVALID_HANDLE);
}
