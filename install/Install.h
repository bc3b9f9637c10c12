#pragma once
#include <string>

void InstallSaver();
void UninstallSaver();
// The uninstall entry of the saver installed at targetPath, under the local machine; nothing when
// its key cannot be made.
void WriteUninstallEntry(const std::string& targetPath);
// The platform's text for the calling thread's last error code.
std::string FormatLastError();
