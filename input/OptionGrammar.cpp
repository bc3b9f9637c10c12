/*
 * Walks the words once, left to right, matching each option against one list that joins the
 * program's own options with the settings' options, then passes its value to ApplySettingOption or
 * to the caller's apply. The first failure ends the walk, and what earlier words set stays set.
 */
#include "input/OptionGrammar.h"

#include <string_view>

#include "input/SettingOptions.h"

namespace {

// An option as the grammar matches it: an own option, or a setting's.
struct TNamed {
  const char* name;
  bool takesValue;
  // Exactly one of own and setting is non-null, and ReadOptions picks the handler by it.
  const TOwnOption* own;
  const TSettingOption* setting;
};

std::vector<TNamed> AllOptions(const std::vector<TOwnOption>& own) {
  std::vector<TNamed> all;
  // Own options go first, so for two equal names Match returns the program's own.
  for (const TOwnOption& option : own) all.push_back({option.name, option.takesValue, &option, nullptr});
  for (const TSettingOption& option : SettingOptions()) {
    all.push_back({option.name, option.takesValue, nullptr, &option});
  }
  return all;
}

// The option that name is, or else the one option it begins; nullptr for none, or for a prefix of two.
const TNamed* Match(const std::vector<TNamed>& all, std::string_view name) {
  if (name.empty()) return nullptr;
  const TNamed* found = nullptr;
  // A prefix hit does not end the search: a later option may be the whole name, or a second hit
  // that makes the prefix ambiguous.
  size_t prefixOf = 0;
  for (const TNamed& option : all) {
    const std::string_view whole(option.name);
    if (whole == name) return &option;
    if (whole.compare(0, name.size(), name) == 0) {
      found = &option;
      ++prefixOf;
    }
  }
  return prefixOf == 1 ? found : nullptr;
}

}  // namespace

bool ReadOptions(const std::vector<std::string>& args, const std::vector<TOwnOption>& own,
                 TVisualSettings& settings, const TApplyOwnOption& apply, std::string& error) {
  const std::vector<TNamed> all = AllOptions(own);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--") {
      if (i + 1 < args.size()) {
        error = "unexpected argument \"" + args[i + 1] + "\" (see --help)";
        return false;
      }
      return true;
    }
    if (word.size() < 2 || word[0] != '-') {
      error = "unexpected argument \"" + word + "\" (see --help)";
      return false;
    }
    const size_t dashes = word[1] == '-' ? 2 : 1;
    const size_t equals = word.find('=');
    // "--speed=5" gives "--speed" here and "speed" to Match; without "=", npos keeps the whole
    // word.
    const std::string written = word.substr(0, equals);
    const TNamed* option = Match(all, std::string_view(written).substr(dashes));
    if (!option) {
      error = "unknown or ambiguous option \"" + word + "\" (see --help)";
      return false;
    }
    std::string value;
    const bool hasValue = equals != std::string::npos;
    if (hasValue) value = word.substr(equals + 1);
    if (option->takesValue && !hasValue) {
      if (i + 1 >= args.size()) {
        error = written + " needs a value";
        return false;
      }
      // The next word is the value even when it starts with a dash, so "-0.25" can be given;
      // advancing i keeps it from being read as an option.
      value = args[++i];
    } else if (!option->takesValue && hasValue) {
      error = written + " takes no value (see --help)";
      return false;
    }
    // Points into value, which lasts for this turn of the loop only.
    const char* given = option->takesValue ? value.c_str() : nullptr;
    const bool applied = option->setting ? ApplySettingOption(*option->setting, given, written, settings, error)
                                         : apply(option->own->id, written, given, error);
    if (!applied) return false;
  }
  return true;
}
