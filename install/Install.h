#pragma once
#include <string>

void InstallSaver();
void UninstallSaver();
// The platform's text for the calling thread's last error code.
std::string FormatLastError();
