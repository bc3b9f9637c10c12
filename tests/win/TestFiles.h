#pragma once
// Where the tests find the fixture programs and libraries, and copies of them that remove
// themselves again.
#include <string>

// The folder of the running test program, with a trailing backslash.
std::string ProgramFolder();
// The built fixtures (tests/fixtures of the build), with a trailing backslash.
std::string FixtureFolder();
// The platform's system directory, with a trailing backslash.
std::string SystemFolder();

// An empty folder of its own under the temporary directory, removed again (once emptied) when the
// object goes.
class TScratchFolder {
 public:
  TScratchFolder();
  ~TScratchFolder();
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;
  // With a trailing backslash.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A copy of a file that is deleted again when the object goes.
class TFileCopy {
 public:
  TFileCopy(const std::string& from, const std::string& to);
  ~TFileCopy();
  TFileCopy(const TFileCopy&) = delete;
  TFileCopy& operator=(const TFileCopy&) = delete;
  bool made() const { return made_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool made_;
};

// Sets the current directory and restores the previous one when the object goes.
class TCurrentDirectory {
 public:
  explicit TCurrentDirectory(const std::string& folder);
  ~TCurrentDirectory();

 private:
  std::string previous_;
};
