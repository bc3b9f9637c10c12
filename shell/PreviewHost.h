#pragma once
#include <windows.h>

// Finds (starting it when needed) the platform's preview tool and returns the child window that
// hosts a preview, or null.
HWND FindPreviewHost();
