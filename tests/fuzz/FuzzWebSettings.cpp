// The page's address read setting by setting, from names and values of any bytes: a value taken
// reads back as a word that the setting takes again, to the same value; a value refused changes
// no setting; every setting stays within its range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "input/SettingChange.h"
#include "input/SettingTable.h"
#include "scene/Scene.h"
#include "webhost/WebSettings.h"

namespace {

void Check(bool property) {
  if (!property) std::abort();
}

bool SameSettings(const TVisualSettings& a, const TVisualSettings& b) {
  for (const TSettingRow& row : settingTable) {
    if (SettingValue(row, a) != SettingValue(row, b)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The shape's polytope is not what is read here; building it would only slow the search.
  SetSceneRebuild([] {});
  // name=value, as the address gives it; no "=" is a name with an empty value.
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t equals = input.find('=');
  const std::string name = input.substr(0, equals);
  const std::string value = equals == std::string::npos ? std::string() : input.substr(equals + 1);

  const TVisualSettings before = scene;
  if (SetWebSetting(name, value)) {
    const std::string word = WebSettingValue(name);
    Check(!word.empty());
    const TVisualSettings taken = scene;
    Check(SetWebSetting(name, word) && WebSettingValue(name) == word && SameSettings(scene, taken));
  } else {
    Check(SameSettings(scene, before));
  }
  for (const TSettingRow& row : settingTable) {
    const int32_t v = SettingValue(row, scene);
    Check(v >= row.minValue && v <= row.maxValue);
  }
  return 0;
}
