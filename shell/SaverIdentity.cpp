/*
 * Records the module and reads the saver's name from its string resource 1; a missing or empty
 * string shows an error and gives false.
 */
#include "shell/SaverIdentity.h"

HINSTANCE saverInstance = nullptr;
std::string saverName;
SaverMode saverMode = ModeNone;

bool LoadSaverName(HINSTANCE instance) {
  saverInstance = instance;
  char buffer[260] = "";
  if (LoadStringA(instance, 1, buffer, sizeof buffer) == 0) {
    MessageBoxA(nullptr, "Must store saver name as String Resource 1", "Saver", MB_ICONERROR);
    return false;
  }
  saverName = buffer;
  return true;
}
