#pragma once
// The one grammar of vornix's and vornix-render's command lines, that of xscreensaver's programs:
// every option takes one dash or two; a value follows after a space or an "="; an option may be
// shortened to any prefix that no other option shares (the whole name wins over a prefix); "--"
// ends the options, and so does the first word that is not one, which is refused. The visual
// settings' options (input/SettingOptions.h) are every program's; each program adds its own.
#include <functional>
#include <string>
#include <vector>

#include "scene/SceneSettings.h"

// One of a program's own options.
struct TOwnOption {
  const char* name;  // without its dashes: "geometry"
  bool takesValue;
  int id;            // the program's own number for it
};

// Sets what an own option says: id is the option's, written the option as the command line
// spelled it up to any "=" (for messages), value its value (nullptr for one that takes none).
// False with error set, "WRITTEN: \"VALUE\" is not ...", for a bad value.
using TApplyOwnOption = std::function<bool(int id, const std::string& written, const char* value, std::string& error)>;

// Reads args (the words after the program's name) in order, setting the visual settings' options
// into settings and handing own options to apply. On the first bad word returns false with error
// set to one line naming it: "unknown or ambiguous option \"-w\" (see --help)", "--shape needs a
// value", "--opaque takes no value (see --help)", "unexpected argument \"x\" (see --help)", or a
// bad value's message.
bool ReadOptions(const std::vector<std::string>& args, const std::vector<TOwnOption>& own,
                 TVisualSettings& settings, const TApplyOwnOption& apply, std::string& error);
