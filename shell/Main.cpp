// Vornix.scr: reads the saver's name and the command line, then runs the chosen mode.
#include <windows.h>

#include <commctrl.h>

#include "config/ConfigSheet.h"
#include "config/MonitorControl.h"
#include "input/SettingChange.h"
#include "install/Install.h"
#include "scene/Scene.h"
#include "settings/DismissSettings.h"
#include "shell/CommandLine.h"
#include "shell/Password.h"
#include "shell/PreviewHost.h"
#include "shell/ScrClass.h"
#include "win/SaverIdentity.h"
#include "win/SystemLibrary.h"

namespace {

HWND ForegroundWindow() { return GetForegroundWindow(); }

void InitCommonControlClasses() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  // The up-down control of the General page and the trackbar of the Visual page.
  controls.dwICC = ICC_UPDOWN_CLASS | ICC_BAR_CLASSES;
  InitCommonControlsEx(&controls);
}

// The modes that show windows: framework settings, common controls and the two classes first.
void RunInteractiveMode(const TCommandLine& command) {
  LoadDismissSettings();
  InitCommonControlClasses();
  RegisterMonitorClass();
  RegisterSaverClass();
  switch (saverMode) {
    case ModePreview:
    case ModeFullScreen:
      RunSaverWindows(command.parent, command.simulateMonitors);
      break;
    case ModeConfigure:
      ShowConfigSheet(command.parent);
      break;
    default:
      break;
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  HardenLibrarySearch();
  if (!LoadSaverName(instance)) return 0;

  char modulePath[MAX_PATH] = "";
  GetModuleFileNameA(instance, modulePath, sizeof modulePath);
  modulePath[sizeof modulePath - 1] = '\0';
  const TCommandLine command =
      ParseCommandLine(GetCommandLineA(), ModuleIsExecutable(modulePath), FindPreviewHost, ForegroundWindow);
  saverMode = command.mode;
  // Until the stored settings are read, the scene turns at its default speed.
  ChangeSetting(SettingRow("speed"), scene.speedIndex);

  switch (saverMode) {
    case ModeInstall:
      InstallSaver();
      break;
    case ModeUninstall:
      UninstallSaver();
      break;
    case ModeChangePassword:
      ChangeSaverPassword(command.parent);
      break;
    default:
      RunInteractiveMode(command);
      break;
  }
  return 0;
}
