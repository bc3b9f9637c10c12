#pragma once
// Every visual setting described once, as a row of plain data: its stored value's name, kind,
// default and range, the Linux options that set it, its line in --help, its label and what a
// change of it does while the program runs. The decoding of the stored values and their start-up
// read, the Visual page, its write on OK, the web panel, the steering keys and the command lines
// of vornix and vornix-render (input/SettingOptions.h) all walk these rows; the settings
// description and the manual page are checked against them by a test.
//
// A row is written by its kind's helper, FlagRow, IndexRow, ShapeSettingRow or ChoiceRow; what is
// optional follows as a call on it: .Needs("opaque"), .OnChange(TSettingEffect::newCamera).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "input/SettingKind.h"
#include "scene/SceneSettings.h"
#include "scene/ShapeTable.h"
#include "scene/SpeedTable.h"

// What a change of the setting while the program runs asks of the windows, beyond the next frame.
namespace TSettingEffect {
inline constexpr uint8_t none = 0;
inline constexpr uint8_t redraw = 1;     // a still picture is drawn again
inline constexpr uint8_t newCamera = 2;  // every window's camera is set up again (and redraws)
inline constexpr uint8_t newScene = 4;   // the scene is built again for the value
inline constexpr uint8_t newTour = 8;    // a tour's pick ends (scene/ShapeTour.h), and its period starts again
inline constexpr uint8_t newMotion = 16;  // the new motion sets out from the orientation shown
}  // namespace TSettingEffect

// A Choice's value: its command-line word and what a user reads for it.
struct TChoiceWord {
  const char* word;   // "depth"
  const char* label;  // "by 4D depth"
};

// The defaults are the fields' own initialisers (scene/SceneSettings.h): the rows read them.
inline constexpr TVisualSettings visualDefaults{};

struct TSettingRow {
  const char* storedName;  // the value's name under the saver's key and in the web address
  const TSettingKind* kind;
  int32_t defaultValue;
  int32_t minValue, maxValue;  // of the value as the program holds it
  bool TVisualSettings::*flag = nullptr;       // a Flag's field
  int32_t TVisualSettings::*number = nullptr;  // an Index's, a Shape's or a Choice's field
  // The Linux options, written without their one or two dashes; nullptr where there is none.
  const char* option = nullptr;       // the option that takes the value: on|off, a word or a number
  const char* setOption = nullptr;    // a Flag: the option that sets it
  const char* clearOption = nullptr;  // a Flag: the option that clears it
  const char* label = nullptr;        // what a user reads for the setting: "See-through faces"
  const char* help = nullptr;         // the line in --help, before "(default ...)"
  const char* noun = nullptr;         // an Index: what a bad value is not, "a speed index"
  const char* lowLabel = nullptr;     // an Index: the words at the two ends of its slider
  const char* highLabel = nullptr;
  const TChoiceWord* words = nullptr;  // a Choice: each value's word, from min to max
  const char* needs = nullptr;         // the stored name of a Flag without which this one does nothing
  uint8_t effects = TSettingEffect::none;

  constexpr TSettingRow Needs(const char* storedName) const {
    TSettingRow row = *this;
    row.needs = storedName;
    return row;
  }
  constexpr TSettingRow OnChange(uint8_t effect) const {
    TSettingRow row = *this;
    row.effects = effect;
    return row;
  }
  // A Flag's option that takes "on" or "off": --3d on.
  constexpr TSettingRow ValueOption(const char* name) const {
    TSettingRow row = *this;
    row.option = name;
    return row;
  }
};

// A boolean field, set by --setOption and cleared by --clearOption (either may be nullptr).
constexpr TSettingRow FlagRow(const char* storedName, bool TVisualSettings::*field, const char* setOption,
                              const char* clearOption, const char* label, const char* help) {
  TSettingRow row{storedName, &flagKind, visualDefaults.*field ? 1 : 0, 0, 1};
  row.flag = field;
  row.setOption = setOption;
  row.clearOption = clearOption;
  row.label = label;
  row.help = help;
  return row;
}

// A position from 0 to count - 1, set by --option N; noun names a bad value, "a speed index".
constexpr TSettingRow IndexRow(const char* storedName, int32_t TVisualSettings::*field, int32_t count,
                               const char* option, const char* label, const char* lowLabel,
                               const char* highLabel, const char* noun, const char* help) {
  TSettingRow row{storedName, &indexKind, visualDefaults.*field, 0, count - 1};
  row.number = field;
  row.option = option;
  row.label = label;
  row.lowLabel = lowLabel;
  row.highLabel = highLabel;
  row.noun = noun;
  row.help = help;
  return row;
}

// A row of the shape table, set by --option NAME.
constexpr TSettingRow ShapeSettingRow(const char* storedName, int32_t TVisualSettings::*field, const char* option,
                               const char* label, const char* help) {
  TSettingRow row{storedName, &shapeKind, visualDefaults.*field, 0, shapeCount - 1};
  row.number = field;
  row.option = option;
  row.label = label;
  row.help = help;
  return row;
}

// One of the words of words (count of them), set by --option WORD and held as its number.
template <size_t count>
constexpr TSettingRow ChoiceRow(const char* storedName, int32_t TVisualSettings::*field, const char* option,
                                const TChoiceWord (&words)[count], const char* label, const char* help) {
  TSettingRow row{storedName, &choiceKind, visualDefaults.*field, 0, static_cast<int32_t>(count) - 1};
  row.number = field;
  row.option = option;
  row.words = words;
  row.label = label;
  row.help = help;
  return row;
}

inline constexpr TChoiceWord colourWords[] = {{"kind", "by kind of edge"}, {"depth", "by 4D depth"}};
inline constexpr TChoiceWord lineWeightWords[] = {{"thin", "at their own width"}, {"scaled", "scaled to the screen"}};
inline constexpr TChoiceWord motionWords[] = {
    {"plane", "one plane at a time"}, {"double", "two planes at once (double rotation)"}, {"tumble", "all six planes (tumble)"}};
inline constexpr TChoiceWord stereoWords[] = {{"off", "one picture"},
                                              {"red-cyan", "red-cyan glasses"},
                                              {"side-by-side", "side by side"},
                                              {"cross-eyed", "side by side, crossed eyes"}};

inline constexpr TSettingRow settingTable[] = {
    FlagRow("opaque", &TVisualSettings::opaque, "opaque", "wireframe", "Opaque", "shaded faces or the four-pen wireframe")
        .OnChange(TSettingEffect::redraw),
    ShapeSettingRow("shape", &TVisualSettings::shape, "shape", "Shape", "polytope").OnChange(TSettingEffect::newScene),
    FlagRow("3d", &TVisualSettings::rotate3d, nullptr, "no-3d", "3D rotation", "camera orbit").ValueOption("3d"),
    IndexRow("speed", &TVisualSettings::speedIndex, speedCount, "speed-index", "Speed", "Slow", "Fast", "a speed index",
             "the position in the speed table"),
    FlagRow("transparent", &TVisualSettings::seeThrough, "transparent", "no-transparent", "See-through faces",
            "faces seen through, back to front")
        .Needs("opaque")
        .OnChange(TSettingEffect::newCamera),
    ChoiceRow("colours", &TVisualSettings::depthColours, "colours", colourWords, "Colours", "edges and faces by kind or by 4D depth")
        .OnChange(TSettingEffect::newCamera),
    FlagRow("proportions", &TVisualSettings::keepProportions, "keep-proportions", "stretch", "Keep proportions",
            "square pixels or stretched to the window")
        .OnChange(TSettingEffect::newCamera),
    FlagRow("parallel4d", &TVisualSettings::parallel4d, "parallel-4d", "perspective-4d", "Parallel from 4D",
            "the view from 4D to 3D")
        .OnChange(TSettingEffect::newCamera),
    FlagRow("parallel3d", &TVisualSettings::parallel3d, "parallel-3d", "perspective-3d", "Parallel from 3D",
            "the view from 3D to the window")
        .OnChange(TSettingEffect::newCamera),
    ChoiceRow("lineweight", &TVisualSettings::scaledLines, "line-weight", lineWeightWords, "Lines", "pens as they are or widened")
        .OnChange(TSettingEffect::newCamera),
    ChoiceRow("motion", &TVisualSettings::motion, "motion", motionWords, "Motion",
              "one plane at a time, two orthogonal planes at once or all six")
        .OnChange(TSettingEffect::redraw | TSettingEffect::newMotion),
    ChoiceRow("stereo", &TVisualSettings::stereo, "stereo", stereoWords, "Stereo",
              "two eyes' pictures: none, an anaglyph or two halves side by side")
        .OnChange(TSettingEffect::newCamera),
    FlagRow("smooth", &TVisualSettings::smooth, "smooth", "jagged", "Smooth lines", "lines and face edges antialiased")
        .OnChange(TSettingEffect::redraw),
    FlagRow("section", &TVisualSettings::section, "section", "no-section", "Cross-section",
            "the solid a hyperplane sweeping along the 4D view cuts")
        .OnChange(TSettingEffect::redraw),
    FlagRow("sectionframe", &TVisualSettings::sectionFrame, "section-frame", "no-section-frame", "Shape around the section",
            "the shape's edges faint around the cross-section")
        .Needs("section")
        .OnChange(TSettingEffect::redraw),
    FlagRow("stereographic", &TVisualSettings::stereographic, "stereographic", "no-stereographic", "Stereographic",
            "the 3-sphere of the corners seen from its far pole")
        .OnChange(TSettingEffect::redraw),
    IndexRow("tour", &TVisualSettings::tourMinutes, 61, "tour", "New shape every", "Never", "60 minutes",
             "a number of minutes", "minutes between shapes, every shape in turn; 0 never")
        .OnChange(TSettingEffect::newTour),
};

inline constexpr size_t settingCount = std::size(settingTable);

// The words of a Flag's value on the command line.
inline constexpr const char* flagWords[2] = {"off", "on"};

// Sets the row's field to value, which lies in the row's range (and with the speed index, the
// speed it chooses, turning in direction, +1 or -1).
void SetSetting(const TSettingRow& row, int32_t value, TVisualSettings& settings, double direction = 1.0);
// The row's field as a number.
int32_t SettingValue(const TSettingRow& row, const TVisualSettings& settings);

// The row of a stored name, for use in a constant expression: a name without a row does not compile.
constexpr const TSettingRow& SettingRow(std::string_view storedName) {
  for (const TSettingRow& row : settingTable) {
    if (storedName == row.storedName) return row;
  }
  throw std::logic_error("no such setting");
}
// The row of a stored name, nullptr for a name without one.
const TSettingRow* FindSettingRow(std::string_view storedName);
// The row's value from its command-line word (the row's kind reads it); false, value untouched,
// for any other text.
bool ParseSettingWord(const TSettingRow& row, std::string_view text, int32_t& value);
// The command-line word of one of the row's values, the one ParseSettingWord reads back.
std::string SettingWord(const TSettingRow& row, int32_t value);
// The setting's name in the web page's address: its command-line option's, "speed-index",
// "keep-proportions" (a Flag's set option where it takes no value).
inline const char* AddressName(const TSettingRow& row) { return row.option ? row.option : row.setOption; }
// False when the row needs a Flag that is off in settings: then the setting has no effect.
bool SettingHasEffect(const TSettingRow& row, const TVisualSettings& settings);
