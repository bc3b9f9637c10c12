#pragma once
// The platform calls that can fail for reasons outside the saver (GDI memory used up, a settings
// key without access, a disk that fills during a copy, no timer left), reached through one table
// so that a test can make each of them fail. The table holds the system's own functions; only
// code in the same process (a test) replaces an entry, and nothing outside the process can.
#include <windows.h>

struct TPlatformCalls {
  decltype(&::CreateCompatibleBitmap) createCompatibleBitmap = ::CreateCompatibleBitmap;
  decltype(&::CreateDIBSection) createDIBSection = ::CreateDIBSection;
  decltype(&::CreateCompatibleDC) createCompatibleDC = ::CreateCompatibleDC;
  decltype(&::GetDC) getDC = ::GetDC;
  decltype(&::SetTimer) setTimer = ::SetTimer;
  decltype(&::RegOpenKeyExA) regOpenKeyEx = ::RegOpenKeyExA;
  decltype(&::RegCreateKeyExA) regCreateKeyEx = ::RegCreateKeyExA;
  decltype(&::RegSetValueExA) regSetValueEx = ::RegSetValueExA;
  decltype(&::CopyFileA) copyFile = ::CopyFileA;
};

extern TPlatformCalls platformCalls;
