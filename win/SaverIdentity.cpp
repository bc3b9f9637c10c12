/*
 * Holds the process-wide saver identity, which LoadSaverName fills from the module's resources.
 */
#include "win/SaverIdentity.h"

#include "resources/resource.h"

HINSTANCE saverInstance = nullptr;
std::string saverName;
SaverMode saverMode = ModeNone;

bool LoadSaverName(HINSTANCE instance) {
  saverInstance = instance;
  char buffer[260] = "";
  // A name longer than 259 characters is cut to fit the buffer.
  if (LoadStringA(instance, IDS_SAVER_NAME, buffer, sizeof buffer) == 0) {
    MessageBoxA(nullptr, "Must store saver name as String Resource 1", "Saver", MB_ICONERROR);
    return false;
  }
  saverName = buffer;
  return true;
}
