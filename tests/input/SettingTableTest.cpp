// The setting table and what is made from it: the defaults, the decoding of each row's stored
// value and the command-line options of both programs.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "input/SettingOptions.h"
#include "input/SettingTable.h"
#include "input/StoredSettings.h"

namespace {

TStoredValue Word(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return {true, 4, {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)}};
}

// The decoded settings with only the row's value stored.
TVisualSettings DecodeOnly(size_t row, const TStoredValue& value) {
  TStoredVisual stored;
  stored.values[row] = value;
  return DecodeVisualSettings(stored);
}

bool Apply(const char* name, const char* value, TVisualSettings& settings, std::string& error) {
  const TSettingOption* option = FindSettingOption(name);
  return option && ApplySettingOption(*option, value, std::string("--") + name, settings, error);
}

}  // namespace

// The struct's own defaults, an empty store and the table agree, and every default lies in its range.
TEST(SettingTable, TheDefaultsAreTheRowsAndLieInTheirRanges) {
  const TVisualSettings initial, decoded = DecodeVisualSettings({});
  std::set<std::string> stored;
  for (const TSettingRow& row : settingTable) {
    SCOPED_TRACE(row.storedName);
    EXPECT_TRUE(stored.insert(row.storedName).second);
    EXPECT_LE(row.minValue, row.defaultValue);
    EXPECT_LE(row.defaultValue, row.maxValue);
    EXPECT_EQ(SettingValue(row, initial), row.defaultValue);
    EXPECT_EQ(SettingValue(row, decoded), row.defaultValue);
  }
  EXPECT_EQ(initial.speed, SpeedTable[initial.speedIndex]);
}

// An index is written with digits alone, so no index row may reach below zero. (A test rather than
// a static_assert: comparing the kinds' addresses is not a constant expression under the sanitizers.)
TEST(SettingTable, IndexRangesStartAtZeroOrAbove) {
  for (const TSettingRow& row : settingTable) {
    if (row.kind == &indexKind) EXPECT_GE(row.minValue, 0) << row.storedName;
  }
}

// Each row by its type: the bounds of its range read as they are, one step beyond gives the default.
TEST(SettingTable, EveryRowReadsItsRangeAndNothingBeyond) {
  for (size_t i = 0; i < settingCount; ++i) {
    const TSettingRow& row = settingTable[i];
    SCOPED_TRACE(row.storedName);
    if (row.kind == &flagKind) {
      EXPECT_EQ(SettingValue(row, DecodeOnly(i, Word(0))), 0);
      EXPECT_EQ(SettingValue(row, DecodeOnly(i, Word(-2))), 1);
    } else if (row.kind->storedForm == TStoredForm::Number) {
      for (int32_t v : {row.minValue, row.maxValue}) EXPECT_EQ(SettingValue(row, DecodeOnly(i, Word(v))), v);
      for (int32_t v : {row.minValue - 1, row.maxValue + 1}) {
        EXPECT_EQ(SettingValue(row, DecodeOnly(i, Word(v))), row.defaultValue) << v;
      }
    }  // a shape by its words and the old switch, in StoredSettingsTest
  }
}

TEST(SettingOptions, EveryOptionNameIsOnceAndEveryValueWordSetsItsValue) {
  std::set<std::string> names;
  for (const TSettingOption& option : SettingOptions()) {
    SCOPED_TRACE(option.name);
    EXPECT_TRUE(names.insert(option.name).second);
    EXPECT_EQ(FindSettingOption(option.name), &option);
    const TSettingRow& row = *option.row;
    std::vector<std::pair<std::string, int32_t>> values;  // each value word and what it sets
    if (!option.takesValue) {
      values.push_back({"", option.fixedValue});
    } else if (row.kind == &flagKind) {
      values = {{"on", 1}, {"off", 0}};
    } else if (row.kind == &indexKind) {
      values = {{std::to_string(row.minValue), row.minValue}, {std::to_string(row.maxValue), row.maxValue}};
    } else if (row.kind == &choiceKind) {
      for (int32_t v = row.minValue; v <= row.maxValue; ++v) values.push_back({row.words[v - row.minValue].word, v});
    } else {
      for (int32_t s = 0; s < shapeCount; ++s) values.push_back({shapeTable[s].word, s});
      values.push_back({"hypercube", 0});
    }
    for (const auto& [word, value] : values) {
      // From the other end, so that each word's own value shows.
      TVisualSettings settings;
      SetSetting(row, value == row.minValue ? row.maxValue : row.minValue, settings);
      std::string error;
      EXPECT_TRUE(Apply(option.name, option.takesValue ? word.c_str() : nullptr, settings, error)) << error;
      EXPECT_EQ(SettingValue(row, settings), value) << word;
    }
  }
  EXPECT_EQ(FindSettingOption("Shape"), nullptr);
  EXPECT_EQ(FindSettingOption("speed"), nullptr);  // the stored name is not an option
}

TEST(SettingOptions, BadValuesLeaveTheSettingAndNameTheOptionAndTheValue) {
  const struct {
    const char* name;
    const char* value;
    const char* message;
  } cases[] = {
      {"shape", "sphere", "--shape: \"sphere\" is not a shape word (--help lists them)"},
      {"shape", "cub", "--shape: \"cub\" is not a shape word (--help lists them)"},
      {"shape", "", "--shape: \"\" is not a shape word (--help lists them)"},
      {"3d", "yes", "--3d: \"yes\" is not on or off"},
      {"3d", "ON", "--3d: \"ON\" is not on or off"},
      {"speed-index", "21", "--speed-index: \"21\" is not a speed index from 0 to 20"},
      {"speed-index", "-1", "--speed-index: \"-1\" is not a speed index from 0 to 20"},
      {"speed-index", "+5", "--speed-index: \"+5\" is not a speed index from 0 to 20"},
      {"speed-index", "4294967302", "--speed-index: \"4294967302\" is not a speed index from 0 to 20"},
      {"speed-index", nullptr, "--speed-index: \"\" is not a speed index from 0 to 20"},
      {"colours", "Depth", "--colours: \"Depth\" is not kind or depth"},
      {"colours", "1", "--colours: \"1\" is not kind or depth"},
      {"line-weight", "", "--line-weight: \"\" is not thin or scaled"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    TVisualSettings settings;
    std::string error;
    EXPECT_FALSE(Apply(c.name, c.value, settings, error));
    EXPECT_EQ(error, c.message);
    EXPECT_EQ(settings.shape, 0);
    EXPECT_TRUE(settings.rotate3d);
    EXPECT_EQ(settings.speedIndex, 6);
  }
}

// One line per setting, each with its options and its default as the command line writes it.
TEST(SettingOptions, UsageHasALinePerSettingWithItsDefault) {
  const std::string usage = SettingUsage();
  for (const char* line : {"  --opaque | --wireframe      shaded faces or the four-pen wireframe (default opaque)\n",
                           "  --shape NAME                polytope (default cube): cube, brick, simplex,\n"
                           "                              16-cell, 24-cell, 600-cell, 120-cell,\n",
                           "  --3d on|off | --no-3d       camera orbit (default on)\n",
                           "  --speed-index N             0 to 20, the position in the speed table (default 6)\n",
                           "  --colours kind|depth        edges and faces by kind or by 4D depth (default kind)\n",
                           "  --transparent | --no-transparent\n"
                           "                              faces seen through, back to front (default no-transparent)\n"}) {
    EXPECT_NE(usage.find(line), std::string::npos) << line << "in\n" << usage;
  }
}
