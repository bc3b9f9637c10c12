#include "input/ShapeFileLoad.h"

#include <filesystem>
#include <cstdio>
#include <system_error>
#include <vector>

#include "input/ShapeFile.h"
#include "scene/FileShape.h"
#include "input/SettingChange.h"
#include "scene/SceneSetup.h"

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string UseShapeFileBytes(std::string_view bytes, const std::string& name) {
  TShapeFile file = ReadShapeFile(bytes);
  SetFileShape(std::move(file.points), file.error.empty() ? name : std::string());
  return file.error;
}

std::string LoadShapeFile(const std::string& path) {
  SetFileShape({}, "");
  if (path.empty()) return "";
#ifndef _WIN32
  // A pipe or a device would block the open or never end; Windows names no such thing by an
  // ordinary path (and std::filesystem there reads narrow names in another code page).
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return "there is no such file";
  if (!std::filesystem::is_regular_file(path, error)) return "it is not a file";
#endif
  // C's stdio rather than a stream, which would bring the locale's machinery into the savers.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return "the file cannot be opened";
  // One byte past the largest size, so that a larger file is known as such.
  std::string bytes(maxShapeFileBytes + 1, '\0');
  const size_t read = std::fread(&bytes[0], 1, bytes.size(), file);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return "the file cannot be read";
  bytes.resize(read);
  return UseShapeFileBytes(bytes, FileNameOf(path));
}

namespace {

// The file loaded, then the scene set up by setUp: what went wrong, for a user, or "".
template <typename TSetUp>
std::string WithShapeFile(const std::string& path, TSetUp setUp) {
  std::string reason = LoadShapeFile(path);
  setUp();
  if (reason.empty()) reason = FileShapeFailure();
  if (reason.empty()) return "";
  return "the shape file \"" + path + "\" makes no shape: " + reason + "; the chosen shape is shown instead";
}

}  // namespace

std::string SetupSceneWithShapeFile(const std::string& path) { return WithShapeFile(path, SetupScene); }

std::string StartSceneWithShapeFile(const TVisualSettings& settings, const std::string& path) {
  return WithShapeFile(path, [&] { StartScene(settings); });
}
