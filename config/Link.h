#pragma once
// A static control turned into a web link: blue, underlined, with a hand cursor, opening its
// target in the browser when clicked. The control's state lives in its property "href_dat", the
// dialog's (font and background brush) in the property "href_dlg".
#include <windows.h>

// The record behind "href_dat", in a movable global block.
struct LinkData {
  char* target;  // heap copy owned by the record
  WNDPROC previousProc;
};

// The record behind "href_dlg", in a movable global block.
struct LinkDialogData {
  WNDPROC previousProc;
  HFONT underlineFont;  // made on the first paint of a link
  HBRUSH background;
};

// Makes the control a link to `target` (again: only the target changes). The caller then sets
// the text to show.
void MakeLink(HWND dialog, int controlId, const char* target);
