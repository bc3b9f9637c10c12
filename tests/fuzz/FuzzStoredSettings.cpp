// The decoding of every stored setting from values of any type and length: each setting is the
// value as its rule reads it, or its default, and always within its range.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "input/StoredSettings.h"
#include "scene/SpeedTable.h"

namespace {

void Check(bool property) {
  if (!property) std::abort();
}

// Each value is a header byte (bit 7: absent; bit 6, for a text only: long, reaching across the
// text bound; bit 5: a long value is padded with letters rather than NULs; low bits: the type), a
// length byte, and that many bytes of the input.
TStoredValue NextValue(const uint8_t*& data, size_t& size, bool text = false) {
  TStoredValue value;
  if (size < 2) {
    size = 0;
    return value;
  }
  const uint8_t header = data[0], length = data[1];
  data += 2;
  size -= 2;
  if (header & 0x80) return value;
  value.present = true;
  value.type = header & 0x0F;
  const size_t wanted = text && (header & 0x40) ? maxStoredTextSize - 128 + length : length;
  const size_t taken = std::min(wanted, size);
  value.data.assign(data, data + taken);
  value.data.resize(wanted, (header & 0x20) ? 'x' : 0);
  data += taken;
  size -= taken;
  return value;
}

// The rules, read straight from the bytes.
bool IsWord(const TStoredValue& v) { return v.present && v.data.size() <= 4; }

uint32_t WordOf(const TStoredValue& v) {
  uint32_t word = 0;
  for (size_t i = v.data.size(); i-- > 0;) word = word << 8 | v.data[i];
  return word;
}

int32_t IntOr(const TStoredValue& v, int32_t fallback) { return IsWord(v) ? static_cast<int32_t>(WordOf(v)) : fallback; }

std::string TextOr(const TStoredValue& v, const std::string& fallback) {
  if (!v.present || v.data.size() > maxStoredTextSize) return fallback;
  return std::string(v.data.begin(), std::find(v.data.begin(), v.data.end(), uint8_t{0}));
}

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }
  return text;
}

// The shapes' stored names but the Hypercube's "cube", which defers to the old switch.
int32_t NamedShape(const std::string& lowerName) {
  const char* const names[] = {"brick", "simplex", "16-cell", "24-cell", "600-cell", "120-cell"};
  for (int32_t i = 0; i < 6; ++i) {
    if (lowerName == names[i]) return i + 1;
  }
  return -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The values of the table's rows, "opaque", "shape", "3d", "speed" and the looks, and the old
  // cube switch.
  TStoredVisual stored;
  TStoredValue* const values = stored.values;
  const auto at = [&](const char* name) -> const TStoredValue& { return values[&SettingRow(name) - settingTable]; };
  const TStoredValue &opaque = at("opaque"), &shapeName = at("shape"), &cube = stored.cube, &rotate3d = at("3d"),
                     &speedValue = at("speed");
  for (size_t i = 0; i < settingCount; ++i) values[i] = NextValue(data, size, &values[i] == &shapeName);
  stored.cube = NextValue(data, size);
  TStoredDismiss dismiss;
  for (TStoredValue* v : {&dismiss.passwordDelay, &dismiss.passwordDelayIndex, &dismiss.mouseThreshold,
                          &dismiss.mouseThresholdIndex}) {
    *v = NextValue(data, size);
  }
  const int32_t previousIndex = static_cast<int32_t>(WordOf(dismiss.passwordDelay) ^ 0x5A5A5A5A);

  const TVisualSettings s = DecodeVisualSettings(stored);
  Check(s.opaque == (IntOr(opaque, 1) != 0));
  Check(s.rotate3d == (IntOr(rotate3d, 1) != 0));
  // The text rule once, for both the stored text itself and the shape it names.
  const std::string text = TextOr(shapeName, "cube");
  Check(DecodeStoredString(shapeName, "cube") == text && text.size() <= maxStoredTextSize);
  const int32_t named = NamedShape(Lower(text));
  Check(s.shape == (named >= 0 ? named : IntOr(cube, 1) != 0 ? 0 : 2));
  const int32_t speed = IntOr(speedValue, 6);
  Check(s.speedIndex == (speed >= 0 && speed < speedCount ? speed : 6));
  Check(s.speedIndex >= 0 && s.speedIndex < speedCount && s.speed == SpeedTable[s.speedIndex]);
  // The looks: flags not zero, choices within their range and any other the default.
  Check(s.seeThrough == (IntOr(at("transparent"), 0) != 0));
  Check(s.keepProportions == (IntOr(at("proportions"), 0) != 0));
  Check(s.parallel4d == (IntOr(at("parallel4d"), 0) != 0));
  Check(s.parallel3d == (IntOr(at("parallel3d"), 0) != 0));
  Check(s.depthColours == (IntOr(at("colours"), 0) == 1));
  Check(s.scaledLines == (IntOr(at("lineweight"), 0) == 1));
  Check(s.smooth == (IntOr(at("smooth"), 0) != 0));
  const int32_t motion = IntOr(at("motion"), 0), stereo = IntOr(at("stereo"), 0);
  Check(s.motion == (motion >= 0 && motion <= 2 ? motion : 0));
  Check(s.stereo == (stereo >= 0 && stereo <= 3 ? stereo : 0));
  Check(s.section == (IntOr(at("section"), 0) != 0));
  Check(s.stereographic == (IntOr(at("stereographic"), 0) != 0));
  Check(s.sectionFrame == (IntOr(at("sectionframe"), 0) != 0));

  const TDismissSettings d = DecodeDismissSettings(dismiss, previousIndex);
  Check(d.passwordDelay == IntOr(dismiss.passwordDelay, 15));
  Check(d.passwordDelayIndex == IntOr(dismiss.passwordDelayIndex, 0));
  Check(d.mouseThreshold == IntOr(dismiss.mouseThreshold, 50));
  Check(d.mouseThresholdIndex == IntOr(dismiss.mouseThresholdIndex, previousIndex));
  return 0;
}
