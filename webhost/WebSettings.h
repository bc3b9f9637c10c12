#pragma once
// The settings the page offers, in the words of its address ("shape=120-cell&opaque=off"): every
// row of the setting table (input/SettingTable.h) that a user chooses, described for the page's
// panel, and each read and written by its stored name. Values are text: a shape's word, "on" or
// "off" (or 1 or 0), a whole number. A row the table gains appears in the panel by itself.
#include <string>
#include <string_view>

// {"settings":[{"name":... (the address's, the command line's option), "stored":... (the name
// older addresses and the page's storage used, still read), "label":..., "type":"choice"|"switch"|"number", "default":...,
// "help":..., and "choices":[{"word":..., "label":...}] for a choice, "min", "max", "low" and
// "high" for a number, "slowestMoving" for the speed, "needs": the switch without which it does nothing}, ...]}, in the order the panel shows them.
// The defaults are the page's: true proportions and scaled lines, the rest the programs'.
std::string WebSettingsJson();
// Changes the setting through the one change path (input/SettingChange.h); the value's word is
// read ignoring case. False, the scene untouched, for an unknown name or a value the setting
// does not take.
bool SetWebSetting(std::string_view name, std::string_view value);
// The setting's value as the address writes it; empty for an unknown name.
std::string WebSettingValue(std::string_view name);
