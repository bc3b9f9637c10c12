#pragma once
// A static control turned into a web link: blue, underlined, with a hand cursor, opening its
// target in the browser when clicked. The control's state lives in its property "href_dat", the
// dialog's (font and background brush) in the property "href_dlg".
#include <windows.h>

// Makes the control a link to `target` (again: only the target changes). The caller then sets
// the text to show.
void MakeLink(HWND dialog, int controlId, const char* target);
