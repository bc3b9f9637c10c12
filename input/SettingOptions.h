#pragma once
// The visual settings on a command line, from the setting table: the same options, words,
// checks and messages for vornix and vornix-render. Each program walks its own command line and
// hands the options it finds here.
#include <string>
#include <vector>

#include "input/SettingTable.h"
#include "scene/SceneSettings.h"

// One option name and what it does to its row's setting.
struct TSettingOption {
  const char* name;  // without its dashes: "3d", "no-3d", "speed-index"
  const TSettingRow* row;
  bool takesValue;   // else it sets fixedValue
  int32_t fixedValue;
};

// Every setting option, in the table's order.
const std::vector<TSettingOption>& SettingOptions();
// The option with that name, exactly so written; nullptr when it is not a setting's.
const TSettingOption* FindSettingOption(const std::string& name);
// Sets the option's setting; value is the option's value (nullptr for one that takes none). On a
// bad value returns false and sets error to "WRITTEN: \"VALUE\" is not ...", written being the
// option as the command line spelled it.
bool ApplySettingOption(const TSettingOption& option, const char* value, const std::string& written,
                        TVisualSettings& settings, std::string& error);
// The settings' lines of --help, each "  --name VALUE   help (default ...)".
std::string SettingUsage();
