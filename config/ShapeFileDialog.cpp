#include "config/ShapeFileDialog.h"

#include <commdlg.h>

#include <vector>

bool AskForShapeFile(HWND owner, std::string& path) {
  std::vector<char> name(MAX_PATH + 1, '\0');
  std::string folder;
  const size_t slash = path.find_last_of("\\/");
  if (slash != std::string::npos) folder = path.substr(0, slash);
  OPENFILENAMEA dialog{};
  // The size of the Windows 95 structure, which every later system takes too.
  dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = "Shape files (*.txt, *.off)\0*.txt;*.off\0All files (*.*)\0*.*\0";
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrTitle = "Shape file";
  // The saver's current folder stays where it was: another program's folder may be chosen.
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetOpenFileNameA(&dialog)) return false;
  path = name.data();
  return true;
}

void ShowShapeFileProblem(HWND owner, const std::string& problem) {
  std::string text = problem + ".";
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  MessageBoxA(owner, text.c_str(), "Shape file", MB_OK | MB_ICONWARNING);
}
