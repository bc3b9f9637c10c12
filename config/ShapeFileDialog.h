#pragma once
// The Visual page's "Shape file..." button: the common open dialog for a file of 4D points, and
// the message when the file chosen makes no shape.
#include <windows.h>

#include <string>

// Asks for a shape file, starting in the folder of path when it names one; true with path set
// to the file chosen, false (path untouched) when the user cancelled.
bool AskForShapeFile(HWND owner, std::string& path);

// Shows problem, a line of SetupSceneWithShapeFile (input/ShapeFileLoad.h) that says why a file
// makes no shape, in a message box.
void ShowShapeFileProblem(HWND owner, const std::string& problem);
