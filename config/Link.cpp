// Links made from static controls by subclassing the control and its dialog. Each record lives in
// a movable global block held as a window property and is locked for every access.
#include "config/Link.h"

#include <shellapi.h>

#include <cstring>

namespace {

// The window procedures find their records by these names; a window without the property counts as
// not subclassed.
const char linkProperty[] = "href_dat";
const char dialogProperty[] = "href_dlg";

// The caller owns the copy and must release it with delete[].
char* CopyText(const char* text) {
  const size_t size = std::strlen(text) + 1;
  char* copy = new char[size];
  std::memcpy(copy, text, size);
  return copy;
}

WNDPROC WindowProcOf(HWND window) { return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)); }

void SetWindowProc(HWND window, WNDPROC proc) {
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
}

// TRUE ends the cursor handling, so the window class's own cursor does not replace the hand.
// Systems without a hand cursor get the arrow.
LRESULT OnLinkSetCursor() {
  HCURSOR hand = LoadCursorA(nullptr, IDC_HAND);
  SetCursor(hand ? hand : LoadCursorA(nullptr, IDC_ARROW));
  return TRUE;
}

void OpenLink(HWND control, const char* target) {
  HWND owner = GetParent(control);
  ShellExecuteA(owner ? owner : control, "open", target, nullptr, nullptr, SW_SHOWNORMAL);
}

// Takes what it needs out of the record and unlocks the block before acting, so WM_DESTROY can
// free the block and still use the target and the previous procedure from the local copies.
LRESULT CALLBACK LinkControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  HGLOBAL block = GetPropA(control, linkProperty);
  if (!block) return DefWindowProcA(control, message, wParam, lParam);
  auto* data = static_cast<LinkData*>(GlobalLock(block));
  char* target = data->target;
  WNDPROC previousProc = data->previousProc;
  GlobalUnlock(block);

  switch (message) {
    case WM_DESTROY:
      RemovePropA(control, linkProperty);
      GlobalFree(block);
      delete[] target;
      // The control's own procedure gets the rest of its messages, WM_NCDESTROY included.
      SetWindowProc(control, previousProc);
      break;
    case WM_SETCURSOR:
      return OnLinkSetCursor();
    // A plain static control reports itself as transparent to the mouse, which would send clicks
    // to the dialog; HTCLIENT brings the cursor and button messages here.
    case WM_NCHITTEST:
      return HTCLIENT;
    case WM_LBUTTONDOWN:
      OpenLink(control, target);
      break;
  }
  return CallWindowProcA(previousProc, control, message, wParam, lParam);
}

// Describes the font now selected in dc and makes it again with an underline. The caller must
// therefore select the font to copy first, and owns the result.
HFONT MakeUnderlineFont(HDC dc) {
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  LOGFONTA font{};
  // A positive height means the cell height, which is what tmHeight measures; width 0 lets the
  // font mapper choose the matching width.
  font.lfHeight = metrics.tmHeight;
  font.lfWidth = 0;
  font.lfEscapement = 0;
  font.lfOrientation = 0;
  font.lfWeight = metrics.tmWeight;
  font.lfItalic = metrics.tmItalic;
  font.lfUnderline = TRUE;
  font.lfStrikeOut = metrics.tmStruckOut;
  font.lfCharSet = metrics.tmCharSet;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = metrics.tmPitchAndFamily;
  GetTextFaceA(dc, LF_FACESIZE, font.lfFaceName);
  return CreateFontIndirectA(&font);
}

// Sets up the DC for a link and returns the brush for its background. The record is a copy, so a
// new font is also written back to the block; otherwise each paint would make another one.
LRESULT OnLinkColour(HGLOBAL block, LinkDialogData record, HDC dc, HWND control) {
  SetTextColor(dc, RGB(0, 0, 255));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  if (!record.underlineFont) {
    // Some static controls (Wine's) select their own font only after asking for the colours:
    // the underline copies the control's font, and the control is given the copy to draw with.
    auto controlFont = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
    if (controlFont) SelectObject(dc, controlFont);
    record.underlineFont = MakeUnderlineFont(dc);
    static_cast<LinkDialogData*>(GlobalLock(block))->underlineFont = record.underlineFont;
    GlobalUnlock(block);
    if (controlFont) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(record.underlineFont), FALSE);
  }
  SelectObject(dc, record.underlineFont);
  return reinterpret_cast<LRESULT>(record.background);
}

// Subclasses the dialog window itself, not its dialog procedure, so the brush from OnLinkColour
// can be returned directly as the message's result.
LRESULT CALLBACK LinkDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  HGLOBAL block = GetPropA(dialog, dialogProperty);
  if (!block) return DefWindowProcA(dialog, message, wParam, lParam);
  LinkDialogData record = *static_cast<LinkDialogData*>(GlobalLock(block));
  GlobalUnlock(block);

  switch (message) {
    // The handles and the previous procedure come from the local copy, so they remain usable after
    // the block is freed.
    case WM_DESTROY:
      RemovePropA(dialog, dialogProperty);
      GlobalFree(block);
      if (record.background) DeleteObject(record.background);
      if (record.underlineFont) DeleteObject(record.underlineFont);
      // The dialog's own procedure must see WM_NCDESTROY to free what the dialog manager made.
      SetWindowProc(dialog, record.previousProc);
      break;
    case WM_CTLCOLORSTATIC:
      // Only controls carrying a link record are coloured; other static controls keep the dialog's
      // own colours.
      if (GetPropA(reinterpret_cast<HWND>(lParam), linkProperty))
        return OnLinkColour(block, record, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
      break;
  }
  return CallWindowProcA(record.previousProc, dialog, message, wParam, lParam);
}

void LinkControl(HWND control, const char* target) {
  // A control that is already a link keeps its subclassing. Doing it twice would store
  // LinkControlProc as its own previous procedure, and the call to it would never end.
  if (HGLOBAL block = GetPropA(control, linkProperty)) {
    auto* data = static_cast<LinkData*>(GlobalLock(block));
    delete[] data->target;
    data->target = CopyText(target);
    GlobalUnlock(block);
    return;
  }
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(LinkData));
  // Without memory for the record the control stays an ordinary static showing the target.
  if (!block) return;
  auto* data = static_cast<LinkData*>(GlobalLock(block));
  data->previousProc = WindowProcOf(control);
  data->target = CopyText(target);
  GlobalUnlock(block);
  // The record must be attached before the procedure changes, since LinkControlProc sends messages
  // to DefWindowProcA when it finds none.
  SetPropA(control, linkProperty, block);
  SetWindowProc(control, LinkControlProc);
}

void LinkDialog(HWND dialog) {
  // The links of one dialog share one record, so a second link finds it here and adds nothing.
  if (GetPropA(dialog, dialogProperty)) return;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(LinkDialogData));
  if (!block) return;
  auto* data = static_cast<LinkDialogData*>(GlobalLock(block));
  data->previousProc = WindowProcOf(dialog);
  // Null marks the font as not yet made; OnLinkColour tests for it.
  data->underlineFont = nullptr;
  data->background = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  GlobalUnlock(block);
  SetPropA(dialog, dialogProperty, block);
  SetWindowProc(dialog, LinkDialogProc);
}

}  // namespace

void MakeLink(HWND dialog, int controlId, const char* target) {
  HWND control = GetDlgItem(dialog, controlId);
  // An unknown id leaves the dialog unchanged.
  if (!control) return;
  SetWindowTextA(control, target);
  LinkControl(control, target);
  LinkDialog(dialog);
}
