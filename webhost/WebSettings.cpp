#include "webhost/WebSettings.h"

#include <cstdint>

#include "input/SettingTable.h"
#include "input/ShapeWord.h"
#include "scene/Scene.h"
#include "scene/ShapeTable.h"
#include "scene/SpeedTable.h"

namespace {

// The panel's words for a setting; a row the table gains without one here shows its help line.
struct TPanelWords {
  const char* storedName;
  const char* label;
  const char *low, *high;  // at the two ends of a number's slider
};
const TPanelWords panelWords[] = {
    {"shape", "Shape", nullptr, nullptr},
    {"opaque", "Opaque faces", nullptr, nullptr},
    {"3d", "3D rotation", nullptr, nullptr},
    {"speed", "Speed", "Slow", "Fast"},
    {"transparent", "See-through faces", nullptr, nullptr},
    {"colours", "Colours", nullptr, nullptr},
    {"proportions", "Keep proportions", nullptr, nullptr},
    {"parallel4d", "Parallel from 4D", nullptr, nullptr},
    {"parallel3d", "Parallel from 3D", nullptr, nullptr},
    {"lineweight", "Line weight", nullptr, nullptr},
    {"section", "Cross-section", nullptr, nullptr},
    {"stereographic", "Stereographic", nullptr, nullptr},
};

const TPanelWords* WordsOf(const TSettingRow& row) {
  for (const TPanelWords& w : panelWords) {
    if (std::string_view(w.storedName) == row.storedName) return &w;
  }
  return nullptr;
}

// The settings a user chooses: every row but those only read from older versions' values.
bool Offered(const TSettingRow& row) { return row.type != TSettingType::ShapeSwitch; }

const TSettingRow* Find(std::string_view name) {
  for (const TSettingRow& row : settingTable) {
    if (Offered(row) && name == row.storedName) return &row;
  }
  return nullptr;
}

// A value in the address's words: the command line's, and a flag's 1 or 0 too.
bool ParseValue(const TSettingRow& row, std::string_view text, int32_t& value) {
  if (row.type == TSettingType::Flag && (text == "1" || text == "0")) {
    value = text == "1";
    return true;
  }
  return ParseSettingWord(row, text, value);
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

// The panel's word for the row, or its help line begun with a capital.
std::string Label(const TSettingRow& row) {
  if (const TPanelWords* words = WordsOf(row)) return words->label;
  std::string label = row.help ? row.help : row.storedName;
  if (!label.empty() && label[0] >= 'a' && label[0] <= 'z') label[0] = static_cast<char>(label[0] - 'a' + 'A');
  return label;
}

std::string Description(const TSettingRow& row) {
  const TPanelWords* words = WordsOf(row);
  std::string json = "{\"name\":" + Quoted(row.storedName) + ",\"label\":" + Quoted(Label(row)) +
                     ",\"help\":" + Quoted(row.help ? row.help : "") +
                     ",\"default\":" + Quoted(SettingWord(row, row.defaultValue));
  switch (row.type) {
    case TSettingType::Flag:
      return json + ",\"type\":\"switch\"}";
    case TSettingType::Shape:
      json += ",\"type\":\"choice\",\"choices\":[";
      for (int32_t shape = 0; shape < shapeCount; ++shape) {
        if (shape > 0) json += ',';
        json += "{\"word\":" + Quoted(shapeTable[shape].word) + ",\"label\":" + Quoted(shapeTable[shape].label) + "}";
      }
      return json + "]}";
    case TSettingType::Choice:
      json += ",\"type\":\"choice\",\"choices\":[";
      for (int32_t v = row.minValue; v <= row.maxValue; ++v) {
        if (v > row.minValue) json += ',';
        json += "{\"word\":" + Quoted(row.words[v - row.minValue]) + ",\"label\":" +
                Quoted(row.words[v - row.minValue]) + "}";
      }
      return json + "]}";
    case TSettingType::Index:
    case TSettingType::ShapeSwitch:
      break;
  }
  json += ",\"type\":\"number\",\"min\":" + std::to_string(row.minValue) + ",\"max\":" + std::to_string(row.maxValue);
  if (words && words->low) json += ",\"low\":" + Quoted(words->low) + ",\"high\":" + Quoted(words->high);
  return json + "}";
}

}  // namespace

std::string WebSettingsJson() {
  std::string json = "{\"settings\":[";
  bool first = true;
  for (const TSettingRow& row : settingTable) {
    if (!Offered(row)) continue;
    if (!first) json += ',';
    first = false;
    json += Description(row);
  }
  return json + "]}";
}

TSettingChange SetWebSetting(std::string_view name, std::string_view text) {
  const TSettingRow* row = Find(name);
  int32_t value = 0;
  if (!row || !ParseValue(*row, text, value)) return TSettingChange::Refused;
  SetSetting(*row, value, scene);
  // The direction the B key reversed stays reversed.
  scene.speed = SpeedTable[scene.speedIndex] * scene.direction;
  return row->type == TSettingType::Shape ? TSettingChange::Shape : TSettingChange::Look;
}

std::string WebSettingValue(std::string_view name) {
  const TSettingRow* row = Find(name);
  return row ? SettingWord(*row, SettingValue(*row, scene)) : std::string();
}
