#pragma once
// The Visual page's "Shape file..." button: the common open dialog for a file of 4D points, and
// the message when the file chosen makes no shape.
#include <windows.h>

#include <string>

// Asks for a shape file, starting in the folder of path when it names one; true with path set
// to the file chosen, false (path untouched) when the user cancelled.
bool AskForShapeFile(HWND owner, std::string& path);

// Says why the file at path makes no shape (reason, from the reader or the hull) and that the
// preview shows the chosen shape instead.
void ShowShapeFileProblem(HWND owner, const std::string& path, const std::string& reason);
