// vornix's and vornix-render's command-line grammar on any words: it never reads outside them,
// each own option it hands on is one of the program's with a value exactly when it takes one,
// and whatever it accepts leaves every visual setting within its row's range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "input/OptionGrammar.h"
#include "input/SettingTable.h"

namespace {

[[noreturn]] void Fail() { std::abort(); }
void Check(bool ok) {
  if (!ok) Fail();
}

const std::vector<TOwnOption> own = {{"window", false, 0}, {"window-id", true, 1}, {"geometry", true, 2},
                                     {"h", false, 3},      {"help", false, 4}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The words, separated by NUL bytes.
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  TVisualSettings settings;
  std::string error;
  const auto apply = [](int id, const std::string& written, const char* value, std::string&) {
    Check(id >= 0 && id < static_cast<int>(own.size()) && own[static_cast<size_t>(id)].takesValue == (value != nullptr));
    Check(written.size() >= 2 && written[0] == '-');
    return id != 1 || std::string(value).size() < 4;
  };
  const bool ok = ReadOptions(args, own, settings, apply, error);
  Check(ok || !error.empty());
  for (const TSettingRow& row : settingTable) {
    const int32_t value = SettingValue(row, settings);
    Check(value >= row.minValue && value <= row.maxValue);
  }
  return 0;
}
