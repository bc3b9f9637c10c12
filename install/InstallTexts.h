#pragma once
// The texts and registry values of installing and uninstalling, composed without touching the
// system so that they can be checked on their own.
#include <string>
#include <utility>
#include <vector>

// The installed copy: <Windows directory>\<saver name>.scr.
std::string InstallTargetPath(const std::string& windowsDirectory, const std::string& saverName);
// The question asked before installing; it mentions the replacement when a copy is already there.
std::string InstallQuestion(const std::string& saverName, bool targetExists);
// The message shown when the copy fails, with the system's text for the error in quotes.
std::string InstallFailureText(const std::string& systemText);

// The values of the uninstall entry in the order they are written; "HelpLink" only when the help
// page address is known (not empty).
std::vector<std::pair<std::string, std::string>> UninstallValues(const std::string& saverName,
                                                                 const std::string& targetPath,
                                                                 const std::string& helpLink);
// The uninstall entry's key under HKEY_LOCAL_MACHINE.
std::string UninstallKey(const std::string& saverName);

// The part of a path after its last "\" or "/", or the whole path when there is neither.
std::string FileNameOfPath(const std::string& path);
// What the uninstaller says: done, or how to finish by hand.
std::string UninstallResultText(bool deletionRegistered, const std::string& fileName);
