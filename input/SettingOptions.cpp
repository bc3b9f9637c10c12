#include "input/SettingOptions.h"

#include <algorithm>
#include <string_view>

#include "input/ShapeWord.h"

namespace {

// The width of an option's part of a --help line, and of the whole line.
constexpr size_t usageIndent = 30;
constexpr size_t usageWidth = 80;

std::vector<TSettingOption> MakeOptions() {
  std::vector<TSettingOption> options;
  for (const TSettingRow& row : settingTable) {
    if (row.option) options.push_back({row.option, &row, true, 0});
    if (row.setOption) options.push_back({row.setOption, &row, false, 1});
    if (row.clearOption) options.push_back({row.clearOption, &row, false, 0});
  }
  return options;
}

// The default as the command line writes it: a word, a number or the option that gives it.
std::string DefaultWord(const TSettingRow& row) {
  if (row.flag && !row.option) return row.defaultValue ? row.setOption : row.clearOption;
  return SettingWord(row, row.defaultValue);
}

// "--3d on|off | --no-3d", "--opaque | --wireframe", "--shape NAME".
std::string Synopsis(const TSettingRow& row) {
  std::string text;
  auto add = [&](const char* name, const char* value) {
    if (!name) return;
    if (!text.empty()) text += " | ";
    text += std::string("--") + name;
    if (value) text += std::string(" ") + value;
  };
  add(row.option, row.kind->valueName(row).c_str());
  add(row.setOption, nullptr);
  add(row.clearOption, nullptr);
  return text;
}

// Appends head, then the words of tail, broken into lines of usageWidth under the help column;
// head stays on the first line whole.
void AppendWrapped(std::string& usage, const std::string& head, const std::string& tail) {
  usage += head;
  size_t column = usageIndent + head.size();
  size_t start = 0;
  while (start < tail.size()) {
    size_t end = tail.find(' ', start);
    if (end == std::string::npos) end = tail.size();
    const size_t length = end - start;
    if (column + 1 + length > usageWidth) {
      usage += "\n" + std::string(usageIndent, ' ');
      column = usageIndent;
    } else {
      usage += ' ';
      ++column;
    }
    usage.append(tail, start, length);
    column += length;
    start = end + 1;
  }
  usage += '\n';
}

}  // namespace

const std::vector<TSettingOption>& SettingOptions() {
  static const std::vector<TSettingOption> options = MakeOptions();
  return options;
}

const TSettingOption* FindSettingOption(const std::string& name) {
  for (const TSettingOption& option : SettingOptions()) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

bool ApplySettingOption(const TSettingOption& option, const char* value, const std::string& written,
                        TVisualSettings& settings, std::string& error) {
  int32_t number = option.fixedValue;
  if (option.takesValue && !ParseSettingWord(*option.row, value ? value : "", number)) {
    error = written + ": \"" + (value ? value : "") + "\" is not " + option.row->kind->expected(*option.row);
    return false;
  }
  SetSetting(*option.row, number, settings);
  return true;
}

std::string SettingUsage() {
  std::string usage;
  for (const TSettingRow& row : settingTable) {
    if (!row.help) continue;
    // A synopsis too long for its column has the help on the line below.
    std::string left = "  " + Synopsis(row);
    if (left.size() >= usageIndent) {
      usage += left + "\n";
      left.clear();
    }
    left.resize(usageIndent, ' ');
    usage += left;
    std::string range;
    if (row.kind == &indexKind) range = std::to_string(row.minValue) + " to " + std::to_string(row.maxValue) + ", ";
    const std::string head = range + row.help + " (default " + DefaultWord(row) + ")";
    if (row.kind == &shapeKind) {
      AppendWrapped(usage, head + ":", ShapeWordList());
    } else {
      usage += head + "\n";
    }
  }
  return usage;
}
