#include "webhost/WebSettings.h"

#include <cstdint>

#include "input/ShapeWord.h"
#include "scene/Scene.h"
#include "scene/SpeedTable.h"

namespace {

const char* const shapeLabels[shapeCount] = {"Hypercube", "Brick",    "Simplex", "16-cell",
                                             "24-cell",   "600-cell", "120-cell"};

enum class TKind { Choice, Switch, Number };

struct TWebSetting {
  const char* name;
  const char* label;
  TKind kind;
  const char* defaultValue;
  const char* help;
  int min, max;             // a number's range
  const char *low, *high;   // the words at a number's two ends
  std::string (*get)();
  TSettingChange (*set)(std::string_view);
};

std::string Switch(bool on) { return on ? "on" : "off"; }

bool ParseSwitch(std::string_view text, bool& on) {
  if (text == "on" || text == "1") {
    on = true;
  } else if (text == "off" || text == "0") {
    on = false;
  } else {
    return false;
  }
  return true;
}

bool ParseWhole(std::string_view text, int min, int max, int& out) {
  if (text.empty() || text.size() > 6) return false;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value < min || value > max) return false;
  out = value;
  return true;
}

TSettingChange SetShape(std::string_view text) {
  int32_t shape = 0;
  if (!ParseShapeWord(text, shape)) return TSettingChange::Refused;
  scene.shape = shape;
  return TSettingChange::Shape;
}

TSettingChange SetOpaque(std::string_view text) {
  return ParseSwitch(text, scene.opaque) ? TSettingChange::Look : TSettingChange::Refused;
}

TSettingChange SetRotate3d(std::string_view text) {
  return ParseSwitch(text, scene.rotate3d) ? TSettingChange::Look : TSettingChange::Refused;
}

TSettingChange SetSpeed(std::string_view text) {
  int index = 0;
  if (!ParseWhole(text, 0, speedCount - 1, index)) return TSettingChange::Refused;
  scene.speedIndex = index;
  scene.speed = SpeedTable[index] * scene.direction;
  return TSettingChange::Look;
}

const TWebSetting settings[] = {
    {"shape", "Shape", TKind::Choice, "cube", "the polytope that turns", 0, 0, nullptr, nullptr,
     [] { return std::string(ShapeWord(scene.shape)); }, SetShape},
    {"opaque", "Opaque faces", TKind::Switch, "on", "shaded faces, or the four-pen wireframe", 0, 0,
     nullptr, nullptr, [] { return Switch(scene.opaque); }, SetOpaque},
    {"3d", "3D rotation", TKind::Switch, "on", "the camera circles the shape", 0, 0, nullptr, nullptr,
     [] { return Switch(scene.rotate3d); }, SetRotate3d},
    {"speed", "Speed", TKind::Number, "6", "how fast the shape turns", 0, speedCount - 1, "Slow", "Fast",
     [] { return std::to_string(scene.speedIndex); }, SetSpeed},
};

const TWebSetting* Find(std::string_view name) {
  for (const TWebSetting& s : settings) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

// The texts above need no escapes but the quote and the backslash.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

const char* KindName(TKind kind) {
  switch (kind) {
    case TKind::Choice:
      return "choice";
    case TKind::Switch:
      return "switch";
    case TKind::Number:
      break;
  }
  return "number";
}

}  // namespace

std::string WebSettingsJson() {
  std::string json = "{\"settings\":[";
  for (const TWebSetting& s : settings) {
    if (&s != settings) json += ',';
    json += "{\"name\":" + Quoted(s.name) + ",\"label\":" + Quoted(s.label) + ",\"type\":" +
            Quoted(KindName(s.kind)) + ",\"default\":" + Quoted(s.defaultValue) + ",\"help\":" + Quoted(s.help);
    if (s.kind == TKind::Choice) {
      json += ",\"choices\":[";
      for (int32_t shape = 0; shape < shapeCount; ++shape) {
        if (shape > 0) json += ',';
        json += "{\"word\":" + Quoted(ShapeWord(shape)) + ",\"label\":" + Quoted(shapeLabels[shape]) + "}";
      }
      json += "]";
    } else if (s.kind == TKind::Number) {
      json += ",\"min\":" + std::to_string(s.min) + ",\"max\":" + std::to_string(s.max) +
              ",\"low\":" + Quoted(s.low) + ",\"high\":" + Quoted(s.high);
    }
    json += "}";
  }
  return json + "]}";
}

TSettingChange SetWebSetting(std::string_view name, std::string_view value) {
  const TWebSetting* s = Find(name);
  return s ? s->set(value) : TSettingChange::Refused;
}

std::string WebSettingValue(std::string_view name) {
  const TWebSetting* s = Find(name);
  return s ? s->get() : std::string();
}
