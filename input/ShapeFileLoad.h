#pragma once
// A shape file made the scene's file shape (scene/FileShape.h): read from its path, or from its
// bytes where the host read them (the web page). The scene shows it at the next SetupScene,
// whose hull may still fail (FileShapeFailure).
#include <string>
#include <string_view>

// The file at path, opened as the C library opens a name; an empty path: no file shape. Returns
// "" or what is wrong, for a user ("cannot be read", "line 3: ..."), and then there is no file
// shape.
std::string LoadShapeFile(const std::string& path);
// The same for a file's bytes, named name (the file's name without its folder) in messages.
std::string UseShapeFileBytes(std::string_view bytes, const std::string& name);
// The last part of a path, after its last slash or backslash.
std::string FileNameOf(const std::string& path);
