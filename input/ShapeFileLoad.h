#pragma once
// A shape file made the scene's file shape (scene/FileShape.h): read from its path, or from its
// bytes where the host read them (the web page). The scene shows it at the next SetupScene,
// whose hull may still fail (FileShapeFailure).
#include <string>
#include <string_view>

#include "scene/SceneSettings.h"

// The path of the shape file is the one setting that is a text, which the setting table's rows
// (numbers in TVisualSettings) do not hold: each program keeps it with its own options, under
// these names.
inline constexpr const char* shapeFileOption = "shape-file";  // vornix's and vornix-render's
inline constexpr const char* shapeFileStoredName = "shapefile";  // the Windows saver's stored value
inline constexpr const char* shapeFileUsage =
    "  --shape-file PATH           a file of 4D points, one \"x y z w\" a line, or a 4OFF or\n"
    "                              nOFF file: its hull is shown in place of --shape\n";

// The file at path, opened as the C library opens a name; an empty path: no file shape. Returns
// "" or what is wrong, for a user ("cannot be read", "line 3: ..."), and then there is no file
// shape.
std::string LoadShapeFile(const std::string& path);
// The same for a file's bytes, named name (the file's name without its folder) in messages.
std::string UseShapeFileBytes(std::string_view bytes, const std::string& name);
// The last part of a path, after its last slash or backslash.
std::string FileNameOf(const std::string& path);
// The scene set up with the file at path as its shape (with none when path is empty): "" or, when
// the file makes no shape and the chosen shape is shown instead, a line that says so for a user.
std::string SetupSceneWithShapeFile(const std::string& path);
// The same as a program starts, with all its settings (StartScene, input/SettingChange.h).
std::string StartSceneWithShapeFile(const TVisualSettings& settings, const std::string& path);
