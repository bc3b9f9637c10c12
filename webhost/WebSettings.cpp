#include "webhost/WebSettings.h"

#include <cstdint>

#include "input/SettingChange.h"
#include "input/SettingTable.h"
#include "input/ShapeWord.h"
#include "scene/Scene.h"
#include "scene/ShapeTable.h"
#include "scene/SpeedTable.h"

namespace {

// A value in the address's words: the command line's in any case (people write "Simplex"), and
// a flag's 1 or 0 too.
bool ParseValue(const TSettingRow& row, std::string_view text, int32_t& value) {
  if (row.kind == &flagKind && (text == "1" || text == "0")) {
    value = text == "1";
    return true;
  }
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return ParseSettingWord(row, lower, value);
}

// The page's defaults where they are not the programs': a page is a window of any shape whose
// pixels are square, not a screen that the Windows saver's picture is stretched to, and its lines
// follow the device's pixel ratio as the Windows saver's scaled lines follow the screen's DPI.
int32_t WebDefault(const TSettingRow& row) {
  if (row.flag == &TVisualSettings::keepProportions) return 1;
  if (row.number == &TVisualSettings::scaledLines) return 1;
  return row.defaultValue;
}

// The speed index of the slowest speed that moves, for a page started with less motion.
int32_t SlowestMovingSpeed() {
  int32_t index = 0;
  while (index + 1 < speedCount && SpeedTable[index] == 0.0) ++index;
  return index;
}

// The texts of the tables need no escapes but the quote and the backslash.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The row of an address name, or of the stored name that older addresses used.
const TSettingRow* FindWebRow(std::string_view name) {
  for (const TSettingRow& row : settingTable) {
    if (name == AddressName(row)) return &row;
  }
  return FindSettingRow(name);
}

std::string Description(const TSettingRow& row) {
  std::string json = "{\"name\":" + Quoted(AddressName(row)) + ",\"stored\":" + Quoted(row.storedName) +
                     ",\"label\":" + Quoted(row.label) +
                     ",\"help\":" + Quoted(row.help) + ",\"default\":" + Quoted(SettingWord(row, WebDefault(row))) +
                     ",\"type\":" + Quoted(row.kind->panelType);
  if (row.kind == &indexKind) {
    json += ",\"min\":" + std::to_string(row.minValue) + ",\"max\":" + std::to_string(row.maxValue);
    if (row.lowLabel) json += ",\"low\":" + Quoted(row.lowLabel) + ",\"high\":" + Quoted(row.highLabel);
    if (row.number == &TVisualSettings::speedIndex) json += ",\"slowestMoving\":" + std::to_string(SlowestMovingSpeed());
  }
  if (row.kind == &shapeKind) {
    json += ",\"choices\":[";
    // In the lists' order, each with its family, which the panel groups them under.
    for (const int32_t shape : ShapesByFamily()) {
      if (json.back() != '[') json += ',';
      const TShapeRow& row = shapeTable[shape];
      json += "{\"word\":" + Quoted(row.word) + ",\"label\":" + Quoted(row.label) +
              ",\"group\":" + Quoted(ShapeFamilyLabel(row.family)) + "}";
    }
    json += "]";
  }
  if (row.kind == &choiceKind) {
    json += ",\"choices\":[";
    for (int32_t v = row.minValue; v <= row.maxValue; ++v) {
      if (v > row.minValue) json += ',';
      const TChoiceWord& word = row.words[v - row.minValue];
      json += "{\"word\":" + Quoted(word.word) + ",\"label\":" + Quoted(word.label) + "}";
    }
    json += "]";
  }
  if (row.needs) json += ",\"needs\":" + Quoted(AddressName(*FindSettingRow(row.needs)));
  return json + "}";
}

}  // namespace

std::string WebSettingsJson() {
  std::string json = "{\"settings\":[";
  bool first = true;
  for (const TSettingRow& row : settingTable) {
    if (!first) json += ',';
    first = false;
    json += Description(row);
  }
  return json + "]}";
}

bool SetWebSetting(std::string_view name, std::string_view text) {
  const TSettingRow* row = FindWebRow(name);
  int32_t value = 0;
  if (!row || !ParseValue(*row, text, value)) return false;
  ChangeSetting(*row, value);
  return true;
}

std::string WebSettingValue(std::string_view name) {
  const TSettingRow* row = FindWebRow(name);
  return row ? SettingWord(*row, SettingValue(*row, scene)) : std::string();
}
