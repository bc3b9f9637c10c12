#pragma once
// Every visual setting described once, as a row of plain data: its stored value's name, type,
// default and range, the Linux options that set it and its line in --help. The decoding of the
// stored values and their start-up read, the Visual page's ranges and its write on OK, and the
// command lines of vornix and vornix-render (input/SettingOptions.h) all walk these rows; the
// settings description and the manual page are checked against them by a test.
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "scene/SceneSettings.h"
#include "scene/ShapeTable.h"
#include "scene/SpeedTable.h"

enum class TSettingType {
  Flag,         // a stored integer, true when not zero; on the command line "on" or "off"
  Index,        // a stored integer from min to max; any other gives the default
  Shape,        // a stored text, a shape table word ignoring case; on the command line the exact word
  ShapeSwitch,  // read only: the cube/simplex switch of older versions, for a shape name that names none
  Choice,       // a stored integer from min to max, any other gives the default; on the command line
                // the value's word, words[value]
};

struct TSettingRow {
  const char* storedName;  // the value's name under the saver's key
  TSettingType type;
  int32_t defaultValue;
  int32_t minValue, maxValue;  // of the value as the program holds it
  bool TVisualSettings::*flag;       // a Flag's field, nullptr for a value that is only read
  int32_t TVisualSettings::*number;  // an Index's or a Shape's field
  // The Linux options, written without their one or two dashes; nullptr where there is none.
  const char* option;       // the option that takes the value: on|off, a shape word or a number
  const char* setOption;    // a Flag: the option that sets it
  const char* clearOption;  // a Flag: the option that clears it
  const char* valueName;    // the value of option in --help, "NAME", "N" (a Flag's is "on|off")
  const char* noun;         // an Index: what a bad value is not, "a speed index"
  const char* help;         // the line in --help, before "(default ...)"
  const char* const* words = nullptr;  // a Choice: the word of each value, from min to max
};

inline constexpr const char* colourWords[] = {"kind", "depth"};
inline constexpr const char* lineWeightWords[] = {"thin", "scaled"};

inline constexpr TSettingRow settingTable[] = {
    {"opaque", TSettingType::Flag, 1, 0, 1, &TVisualSettings::opaque, nullptr,
     nullptr, "opaque", "wireframe", nullptr, nullptr, "shaded faces or the four-pen wireframe"},
    {"shape", TSettingType::Shape, 0, 0, shapeCount - 1, nullptr, &TVisualSettings::shape,
     "shape", nullptr, nullptr, "NAME", nullptr, "polytope"},
    {"cube", TSettingType::ShapeSwitch, 1, 0, 1, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"3d", TSettingType::Flag, 1, 0, 1, &TVisualSettings::rotate3d, nullptr,
     "3d", nullptr, "no-3d", nullptr, nullptr, "camera orbit"},
    {"speed", TSettingType::Index, 6, 0, speedCount - 1, nullptr, &TVisualSettings::speedIndex,
     "speed-index", nullptr, nullptr, "N", "a speed index", "the position in the speed table"},
    {"transparent", TSettingType::Flag, 0, 0, 1, &TVisualSettings::seeThrough, nullptr,
     nullptr, "transparent", "no-transparent", nullptr, nullptr, "faces seen through, back to front"},
    {"colours", TSettingType::Choice, 0, 0, 1, &TVisualSettings::depthColours, nullptr,
     "colours", nullptr, nullptr, "kind|depth", nullptr, "edges and faces by kind or by 4D depth", colourWords},
    {"proportions", TSettingType::Flag, 0, 0, 1, &TVisualSettings::keepProportions, nullptr,
     nullptr, "keep-proportions", "stretch", nullptr, nullptr, "square pixels or stretched to the window"},
    {"parallel4d", TSettingType::Flag, 0, 0, 1, &TVisualSettings::parallel4d, nullptr,
     nullptr, "parallel-4d", "perspective-4d", nullptr, nullptr, "the view from 4D to 3D"},
    {"parallel3d", TSettingType::Flag, 0, 0, 1, &TVisualSettings::parallel3d, nullptr,
     nullptr, "parallel-3d", "perspective-3d", nullptr, nullptr, "the view from 3D to the window"},
    {"lineweight", TSettingType::Choice, 0, 0, 1, &TVisualSettings::scaledLines, nullptr,
     "line-weight", nullptr, nullptr, "thin|scaled", nullptr, "pens as they are or widened",
     lineWeightWords},
    {"section", TSettingType::Flag, 0, 0, 1, &TVisualSettings::section, nullptr,
     nullptr, "section", "no-section", nullptr, nullptr, "the solid a hyperplane sweeping along the 4D view cuts"},
    {"stereographic", TSettingType::Flag, 0, 0, 1, &TVisualSettings::stereographic, nullptr,
     nullptr, "stereographic", "no-stereographic", nullptr, nullptr, "the 3-sphere of the corners seen from its far pole"},
};

inline constexpr size_t settingCount = std::size(settingTable);

// The words of a Flag's value on the command line.
inline constexpr const char* flagWords[2] = {"off", "on"};

// Sets the row's field to value, which lies in the row's range (and with the speed index, the
// speed it chooses); a row without a field is left alone.
void SetSetting(const TSettingRow& row, int32_t value, TVisualSettings& settings);
// The row's field as a number; a row without a field gives its default.
int32_t SettingValue(const TSettingRow& row, const TVisualSettings& settings);

// The row of a stored name, for use in a constant expression: a name without a row does not compile.
constexpr const TSettingRow& SettingRow(std::string_view storedName) {
  for (const TSettingRow& row : settingTable) {
    if (storedName == row.storedName) return row;
  }
  throw std::logic_error("no such setting");
}
// The row's value from its command-line word: a Flag's "on" or "off", an Index's digits within
// its range (which starts at zero or above), a shape's exact word, a Choice's word; false, value
// untouched, for any other text.
bool ParseSettingWord(const TSettingRow& row, std::string_view text, int32_t& value);
// The command-line word of one of the row's values, the one ParseSettingWord reads back.
std::string SettingWord(const TSettingRow& row, int32_t value);
