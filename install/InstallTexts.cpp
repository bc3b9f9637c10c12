/*
 * Composes the strings that installing and uninstalling use. The path from InstallTargetPath goes
 * on into UninstallValues, whose entries are written under UninstallKey. On removal,
 * FileNameOfPath supplies the name that UninstallResultText may show.
 */
#include "install/InstallTexts.h"

std::string InstallTargetPath(const std::string& windowsDirectory, const std::string& saverName) {
  // The directory "C:\WINDOWS" and the name "Demo" give "C:\WINDOWS\Demo.scr".
  return windowsDirectory + "\\" + saverName + ".scr";
}

std::string InstallQuestion(const std::string& saverName, bool targetExists) {
  std::string text = "Do you want to install '" + saverName + "' ?";
  if (targetExists) text += "\r\n\r\n(This will replace the version that you have currently)";
  return text;
}

std::string InstallFailureText(const std::string& systemText) {
  return "There was an error installing the saver.\r\n\r\n\"" + systemText + "\"";
}

std::vector<std::pair<std::string, std::string>> UninstallValues(const std::string& saverName,
                                                                 const std::string& targetPath,
                                                                 const std::string& helpLink) {
  // The quotes keep a path with spaces together as one program name ahead of the /u switch;
  // DisplayIcon takes the path bare.
  const std::string quoted = "\"" + targetPath + "\"";
  std::vector<std::pair<std::string, std::string>> values = {
      {"DisplayName", saverName + " saver"},
      {"UninstallString", quoted + " /u"},
      {"UninstallPath", quoted + " /u"},
      {"ModifyPath", quoted},
      {"DisplayIcon", targetPath},
  };
  if (!helpLink.empty()) values.emplace_back("HelpLink", helpLink);
  return values;
}

// Installing creates this key and uninstalling deletes it, so both must pass the same saver name.
std::string UninstallKey(const std::string& saverName) {
  return "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + saverName;
}

std::string FileNameOfPath(const std::string& path) {
  const size_t separator = path.find_last_of("\\/");
  // In "C:\WINDOWS\a.scr" the last separator is at 10, so the name starts at 11. A path ending in
  // a separator gives an empty name.
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string UninstallResultText(bool deletionRegistered, const std::string& fileName) {
  if (deletionRegistered) return "Uninstall completed. The saver will be removed next time you reboot.";
  return "There was a problem uninstalling.\r\nTo complete the uninstall manually, you should go into your "
         "Windows directory and delete the file '" +
         fileName + "'";
}
