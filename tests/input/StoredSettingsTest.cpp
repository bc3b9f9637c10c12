/*
 * Checks how stored bytes become settings, with values built in memory instead of read from the
 * registry. Small helpers make a value from a presence flag, a type number and raw bytes, and the
 * tests pass these to the decoders and compare the results with tables of cases. The first tests
 * cover single integers, flags and texts; the later ones cover whole groups of settings, which
 * follow the same rules of size and default. Visual settings are stored by their row's position in
 * settingTable, so filling a slot and reading a result both go through that table.
 */
#include "input/StoredSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Registry types, as numbers: the decoders carry them but never look at them.
constexpr uint32_t regSz = 1, regBinary = 3, regDword = 4, regQword = 11;

TStoredValue Value(uint32_t type, std::vector<uint8_t> data) { return {true, type, std::move(data)}; }

// The bytes go lowest first, so 0x10001 becomes 01 00 01 00. The cast to unsigned comes before the
// shifts, so -1 gives four bytes of 0xFF.
TStoredValue Word(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return Value(regDword, {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)});
}

// The closing NUL is part of the data and counts towards its size: Text("abc") has four bytes and
// can still be read as an integer, while Text("long") has five and cannot.
TStoredValue Text(const std::string& text) {
  std::vector<uint8_t> data(text.begin(), text.end());
  data.push_back(0);
  return Value(regSz, data);
}

// Not the same as a value with no bytes: this one gives the default, while an empty value reads as
// 0 or as an empty text.
const TStoredValue absent{};

// The values in the order older versions wrote them: "opaque", "shape", "cube", "3d", "speed".
TStoredVisual Old(TStoredValue opaque, TStoredValue shape, TStoredValue cube, TStoredValue rotate3d,
                  TStoredValue speed) {
  TStoredVisual stored;
  // The subtraction turns a row into its index, which works only because SettingRow returns a
  // reference to the element of settingTable itself, not to a copy. Slots not set here stay
  // absent.
  stored.values[&SettingRow("opaque") - settingTable] = opaque;
  stored.values[&SettingRow("shape") - settingTable] = shape;
  stored.cube = cube;
  stored.values[&SettingRow("3d") - settingTable] = rotate3d;
  stored.values[&SettingRow("speed") - settingTable] = speed;
  return stored;
}

}  // namespace

// Missing high bytes count as zero, so {1, 2, 3} reads as 0x030201 and no bytes at all as 0. From
// five bytes on the default is given, even when every byte is zero. The type number plays no part.
TEST(StoredValue, WordsAreAtMostFourBytesLittleEndianWhateverTheType) {
  const struct {
    const char* what;
    TStoredValue value;
    int32_t read;  // the default 77 when it cannot be read
  } cases[] = {
      {"absent", absent, 77},
      {"absent, with data left in it", {false, regDword, {1, 0, 0, 0}}, 77},
      {"no bytes", Value(regDword, {}), 0},
      {"one byte", Value(regBinary, {0xF0}), 0xF0},
      {"three bytes", Value(regBinary, {1, 2, 3}), 0x030201},
      {"four bytes", Value(regBinary, {1, 2, 3, 0x84}), static_cast<int32_t>(0x84030201)},
      {"a text of three characters", Text("abc"), 0x00636261},
      {"five bytes", Value(regBinary, {0, 0, 0, 0, 0}), 77},
      {"a 64-bit integer", Value(regQword, {1, 0, 0, 0, 0, 0, 0, 0}), 77},
  };
  for (const auto& c : cases) {
    // No readable case decodes to 77, so that result can only mean the default was used.
    EXPECT_EQ(DecodeStoredInt(c.value, 77), c.read) << c.what;
    EXPECT_EQ(DecodeStoredBool(c.value, true), c.read != 0) << c.what;
    // With false as the default, the 77 that marks an unreadable value must count as false,
    // although it is not zero.
    EXPECT_EQ(DecodeStoredBool(c.value, false), c.read == 77 ? false : c.read != 0) << c.what;
  }
}

TEST(StoredValue, TextsEndAtTheirFirstNulAndTooLargeOnesGiveTheDefault) {
  const std::vector<uint8_t> largest(maxStoredTextSize, 'q');
  std::vector<uint8_t> tooLarge(maxStoredTextSize + 1, 'q');
  // An early NUL would cut this text to "qqq". The default is expected all the same, so the size
  // of the whole data is checked before the NUL is looked for.
  tooLarge[3] = 0;
  const struct {
    const char* what;
    TStoredValue value;
    std::string read;
  } cases[] = {
      {"absent", absent, "default"},
      {"a text", Text("brick"), "brick"},
      {"one NUL", Text(""), ""},
      {"no bytes", Value(regSz, {}), ""},
      {"no NUL", Value(regBinary, {'c', 'u', 'b', 'e'}), "cube"},
      {"an inner NUL", Value(regSz, {'s', 'i', 0, 'x', 0}), "si"},
      {"a word", Word(0x00626262), "bbb"},
      {"at the bound", Value(regBinary, largest), std::string(largest.begin(), largest.end())},
      {"past the bound", Value(regSz, tooLarge), "default"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeStoredString(c.value, "default"), c.read) << c.what;
}

// The expected values are opaque, shape, rotate3d, speedIndex and speed. An index from 0 to 20 is
// kept and any other falls back to 6, with speed 1.0. A shape text naming anything but the cube
// wins over the cube value. If the text is missing, unknown or names the cube, a readable cube
// value of 0 gives shape 2: "120 cell" with cube 0 gives 2, but "24-CELL" with cube 0 gives 4.
TEST(DecodeVisualSettings, EachSettingHasItsDefaultAndItsChecks) {
  const struct {
    const char* what;
    TStoredVisual stored;
    TVisualSettings expected;
  } cases[] = {
      {"nothing stored", Old(absent, absent, absent, absent, absent), {true, 0, true, 6, 1.0}},
      {"wireframe, no 3D", Old(Word(0), absent, absent, Word(0), absent), {false, 0, false, 6, 1.0}},
      {"speed 20", Old(absent, absent, absent, absent, Word(20)), {true, 0, true, 20, 30.0}},
      {"speed 21", Old(absent, absent, absent, absent, Word(21)), {true, 0, true, 6, 1.0}},
      {"speed -1", Old(absent, absent, absent, absent, Word(-1)), {true, 0, true, 6, 1.0}},
      {"speed 0", Old(absent, absent, absent, absent, Word(0)), {true, 0, true, 0, 0.0}},
      {"speed as eight bytes", Old(absent, absent, absent, absent, Value(regQword, {3, 0, 0, 0, 0, 0, 0, 0})),
       {true, 0, true, 6, 1.0}},
      {"SIMPLEX", Old(absent, Text("SIMPLEX"), absent, absent, absent), {true, 2, true, 6, 1.0}},
      {"Brick, cube 0", Old(absent, Text("Brick"), Word(0), absent, absent), {true, 1, true, 6, 1.0}},
      {"sphere", Old(absent, Text("sphere"), absent, absent, absent), {true, 0, true, 6, 1.0}},
      {"16-cell", Old(absent, Text("16-cell"), absent, absent, absent), {true, 3, true, 6, 1.0}},
      {"24-CELL, cube 0", Old(absent, Text("24-CELL"), Word(0), absent, absent), {true, 4, true, 6, 1.0}},
      {"600-Cell", Old(absent, Text("600-Cell"), absent, absent, absent), {true, 5, true, 6, 1.0}},
      {"120-cell", Old(absent, Text("120-cell"), absent, absent, absent), {true, 6, true, 6, 1.0}},
      {"120 cell, cube 0", Old(absent, Text("120 cell"), Word(0), absent, absent), {true, 2, true, 6, 1.0}},
      {"8-cell", Old(absent, Text("8-cell"), absent, absent, absent), {true, 0, true, 6, 1.0}},
      {"cube, cube 0", Old(absent, Text("cube"), Word(0), absent, absent), {true, 2, true, 6, 1.0}},
      {"Hypercube, cube 0", Old(absent, Text("Hypercube"), Word(0), absent, absent), {true, 2, true, 6, 1.0}},
      {"no shape, cube 0 as eight bytes", Old(absent, absent, Value(regQword, {0, 0, 0, 0, 0, 0, 0, 0}), absent, absent),
       {true, 0, true, 6, 1.0}},
      {"simplex past the text bound",
       Old(absent, Value(regSz, [] {
             // The zeros after the name would end it as a proper text, so only the size, one byte
             // over the bound, makes this value unreadable.
             std::vector<uint8_t> d(maxStoredTextSize + 1, 0);
             const std::string name = "simplex";
             std::copy(name.begin(), name.end(), d.begin());
             return d;
           }()),
           Word(0), absent, absent),
       {true, 2, true, 6, 1.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TVisualSettings read = DecodeVisualSettings(c.stored);
    EXPECT_EQ(read.opaque, c.expected.opaque);
    EXPECT_EQ(read.shape, c.expected.shape);
    EXPECT_EQ(read.rotate3d, c.expected.rotate3d);
    EXPECT_EQ(read.speedIndex, c.expected.speedIndex);
    EXPECT_EQ(read.speed, c.expected.speed);
  }
}

// The ways of looking and of moving: each value alone, good and bad, and what each field reads.
TEST(DecodeVisualSettings, TheLooksReadTheirFlagsAndChoicesWithTheSameRules) {
  const struct {
    const char* name;
    TStoredValue value;
    int32_t expected;
  } cases[] = {
      {"transparent", Word(1), true},
      {"transparent", Word(-7), true},
      {"transparent", Word(0), false},
      {"transparent", Value(regQword, {1, 0, 0, 0, 0, 0, 0, 0}), false},
      {"transparent", Value(regBinary, {}), false},
      {"proportions", Word(1), true},
      {"parallel4d", Value(regBinary, {1}), true},
      {"parallel3d", Word(256), true},
      {"colours", Word(1), true},
      {"colours", Word(0), false},
      {"colours", Word(2), false},
      {"colours", Word(-1), false},
      {"colours", Text("depth"), false},
      {"lineweight", Word(1), true},
      {"lineweight", Value(regBinary, {1, 0, 0, 0, 0}), false},
      {"lineweight", Word(0x10001), false},
      {"motion", Word(1), 1},
      {"motion", Word(2), 2},
      {"motion", Word(3), 0},
      {"motion", Word(-1), 0},
      {"motion", Text("tumble"), 0},
      {"stereo", Word(3), 3},
      {"stereo", Value(regBinary, {2, 0, 0, 0}), 2},
      {"stereo", Word(4), 0},
      {"stereo", Word(0x10001), 0},
      {"smooth", Word(1), 1},
      {"smooth", Word(-3), 1},
      {"smooth", Value(regQword, {1, 0, 0, 0, 0, 0, 0, 0}), 0},
      {"section", Word(1), true},
      {"section", Word(0), false},
      {"section", Text("long"), false},
      {"section", Value(regBinary, {0, 0, 0, 1}), true},
      {"stereographic", Word(-1), true},
      {"stereographic", Value(regQword, {1, 0, 0, 0, 0, 0, 0, 0}), false},
      {"stereographic", Value(regBinary, {}), false},
      {"sectionframe", Word(2), true},
      {"sectionframe", Value(regBinary, {0, 0, 0, 0, 1}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TStoredVisual stored;
    const TSettingRow& row = SettingRow(c.name);
    // Only this one slot is filled, so any other setting that changes must have been read from the
    // wrong place.
    stored.values[&row - settingTable] = c.value;
    const TVisualSettings read = DecodeVisualSettings(stored);
    EXPECT_EQ(SettingValue(row, read), c.expected);
    // The others keep their defaults.
    for (const TSettingRow& other : settingTable) {
      // Rows are told apart by address, which is enough because both references point into
      // settingTable.
      if (&other != &row) {
        EXPECT_EQ(SettingValue(other, read), other.defaultValue) << other.storedName;
      }
    }
  }
}

TEST(DecodeDismissSettings, WordsAreTakenAsTheyAreAndTheSensitivityIndexKeepsItsValue) {
  // The second argument is the sensitivity index to keep when none is stored, so 3 comes back
  // here; the other three have fixed defaults.
  const TDismissSettings none = DecodeDismissSettings({}, 3);
  EXPECT_EQ(none.passwordDelay, 15);
  EXPECT_EQ(none.passwordDelayIndex, 0);
  EXPECT_EQ(none.mouseThreshold, 50);
  EXPECT_EQ(none.mouseThresholdIndex, 3);

  // The delay of -20 passes without a range check. Six nines and a NUL make seven bytes, too many
  // for an integer, so the threshold stays at 50. The short values {1} and {2, 0, 0} read as 1 and
  // 2, and the stored 2 replaces the 3 passed in.
  const TStoredDismiss stored{Word(-20), Value(regBinary, {1}), Value(regSz, {'9', '9', '9', '9', '9', '9', 0}),
                              Value(regBinary, {2, 0, 0})};
  const TDismissSettings read = DecodeDismissSettings(stored, 3);
  EXPECT_EQ(read.passwordDelay, -20);
  EXPECT_EQ(read.passwordDelayIndex, 1);
  EXPECT_EQ(read.mouseThreshold, 50);
  EXPECT_EQ(read.mouseThresholdIndex, 2);
}
