#pragma once
#include <windows.h>

// Registers "ScrMonitor", the monitor picture that hosts a live preview.
void RegisterMonitorClass();
// The process-wide monitor picture, loaded on first use; ShowConfigSheet deletes it afterwards.
void DeleteMonitorPicture();
