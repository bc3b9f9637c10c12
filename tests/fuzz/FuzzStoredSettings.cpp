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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TStoredVisual visual;
  for (TStoredValue* v : {&visual.opaque, &visual.shape, &visual.cube, &visual.rotate3d, &visual.speed}) {
    *v = NextValue(data, size, v == &visual.shape);
  }
  TStoredDismiss dismiss;
  for (TStoredValue* v : {&dismiss.passwordDelay, &dismiss.passwordDelayIndex, &dismiss.mouseThreshold,
                          &dismiss.mouseThresholdIndex}) {
    *v = NextValue(data, size);
  }
  const int32_t previousIndex = static_cast<int32_t>(WordOf(dismiss.passwordDelay) ^ 0x5A5A5A5A);

  const TVisualSettings s = DecodeVisualSettings(visual);
  Check(s.opaque == (IntOr(visual.opaque, 1) != 0));
  Check(s.rotate3d == (IntOr(visual.rotate3d, 1) != 0));
  // The text rule once, for both the stored text itself and the shape it names.
  const std::string text = TextOr(visual.shape, "cube");
  Check(DecodeStoredString(visual.shape, "cube") == text && text.size() <= maxStoredTextSize);
  const std::string name = Lower(text);
  const int32_t shape = name == "simplex" ? 2 : name == "brick" ? 1 : IntOr(visual.cube, 1) != 0 ? 0 : 2;
  Check(s.shape == shape);
  const int32_t speed = IntOr(visual.speed, 6);
  Check(s.speedIndex == (speed >= 0 && speed < speedCount ? speed : 6));
  Check(s.speedIndex >= 0 && s.speedIndex < speedCount && s.speed == SpeedTable[s.speedIndex]);

  const TDismissSettings d = DecodeDismissSettings(dismiss, previousIndex);
  Check(d.passwordDelay == IntOr(dismiss.passwordDelay, 15));
  Check(d.passwordDelayIndex == IntOr(dismiss.passwordDelayIndex, 0));
  Check(d.mouseThreshold == IntOr(dismiss.mouseThreshold, 50));
  Check(d.mouseThresholdIndex == IntOr(dismiss.mouseThresholdIndex, previousIndex));
  return 0;
}
