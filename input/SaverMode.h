#pragma once
// What the process was started to do, as the command line names it.

enum SaverMode {
  ModeNone = 0,
  ModeConfigure = 1,
  ModeChangePassword = 2,
  ModePreview = 3,
  ModeFullScreen = 4,
  ModeInstall = 5,
  ModeUninstall = 6,
};
