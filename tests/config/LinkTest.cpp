// Links on windows of test classes that record what reaches their own procedures.
#include "config/Link.h"

#include <gtest/gtest.h>

#include <string>

#include "win/MemoryDc.h"

namespace {

// TestDialogProc answers WM_CTLCOLORSTATIC with this value instead of a brush, so a test can tell
// that the message was passed on to the original procedure.
constexpr LRESULT originalColourResult = 0x5151;

struct TSeen {
  int destroy = 0;
  int ncDestroy = 0;
};
TSeen dialogSeen;
TSeen controlSeen;

// The two messages are counted apart because WM_DESTROY reaches a window before its children are
// destroyed, while WM_NCDESTROY is the last message it gets.
LRESULT Record(TSeen& seen, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) ++seen.destroy;
  if (message == WM_NCDESTROY) ++seen.ncDestroy;
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK TestDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CTLCOLORSTATIC) return originalColourResult;
  return Record(dialogSeen, window, message, wParam, lParam);
}

LRESULT CALLBACK TestControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Record(controlSeen, window, message, wParam, lParam);
}

// SetUp calls this before each test. Once the class exists, registering it again fails without
// harm and the first registration stays in use, so the result is not checked.
void RegisterTestClass(const char* name, WNDPROC proc) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = name;
  RegisterClassA(&wc);
}

WNDPROC ProcOf(HWND window) { return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)); }

std::string TextOf(HWND window) {
  char text[256] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// Returns a copy made while the block is locked, so it stays readable after the window and its
// property are gone. The control must already be a link, because the block is read without a null
// check.
LinkData LinkRecord(HWND control) {
  HGLOBAL block = GetPropA(control, "href_dat");
  LinkData record = *static_cast<LinkData*>(GlobalLock(block));
  GlobalUnlock(block);
  return record;
}

LinkDialogData DialogRecord(HWND dialog) {
  HGLOBAL block = GetPropA(dialog, "href_dlg");
  LinkDialogData record = *static_cast<LinkDialogData*>(GlobalLock(block));
  GlobalUnlock(block);
  return record;
}

class LinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestClass("VxLinkDialog", TestDialogProc);
    RegisterTestClass("VxLinkControl", TestControlProc);
    // The counters are shared by all windows of the two classes, so each test starts them at zero.
    dialogSeen = {};
    controlSeen = {};
    dialog = CreateWindowExA(0, "VxLinkDialog", "dialog", WS_POPUP, 100, 100, 300, 200, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    link = Child(102, "shown");
    plain = Child(103, "plain");
    ASSERT_TRUE(dialog && link && plain);
  }
  void TearDown() override {
    // The destruction test has already destroyed the dialog by this point. Destroying it also
    // destroys its child controls.
    if (IsWindow(dialog)) DestroyWindow(dialog);
  }
  // The id is passed in the menu argument, where Win32 expects a child's control id; MakeLink is
  // given the same number. It also shifts the control down: id 102 lands at y = 112.
  HWND Child(int id, const char* text) {
    return CreateWindowExA(0, "VxLinkControl", text, WS_CHILD | WS_VISIBLE, 10, 10 + id, 100, 12, dialog,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
  }
  HWND dialog = nullptr;
  HWND link = nullptr;
  HWND plain = nullptr;
};

TEST_F(LinkTest, SubclassesTheControlAndItsDialogAndShowsTheTarget) {
  MakeLink(dialog, 102, "https://one.example.org/");
  EXPECT_EQ(TextOf(link), "https://one.example.org/");
  ASSERT_TRUE(GetPropA(link, "href_dat"));
  ASSERT_TRUE(GetPropA(dialog, "href_dlg"));
  EXPECT_EQ(std::string(LinkRecord(link).target), "https://one.example.org/");
  // The saved procedure has to be the one the window had before, since that is where the link code
  // forwards messages.
  EXPECT_EQ(LinkRecord(link).previousProc, TestControlProc);
  EXPECT_EQ(DialogRecord(dialog).previousProc, TestDialogProc);
  EXPECT_NE(ProcOf(link), TestControlProc);
  EXPECT_NE(ProcOf(dialog), TestDialogProc);
  // Subclassing the dialog must not touch its other children.
  EXPECT_FALSE(GetPropA(plain, "href_dat"));
  EXPECT_EQ(ProcOf(plain), TestControlProc);
}

TEST_F(LinkTest, ReceivesTheMouseAndShowsAPointingCursor) {
  MakeLink(dialog, 102, "https://one.example.org/");
  // A point far outside the control: a plain window would answer HTNOWHERE.
  EXPECT_EQ(SendMessageA(link, WM_NCHITTEST, 0, MAKELPARAM(1, 1)), HTCLIENT);
  // TRUE tells the system that the cursor has been set, so no further processing replaces it with
  // the class cursor.
  EXPECT_EQ(SendMessageA(link, WM_SETCURSOR, reinterpret_cast<WPARAM>(link), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
            TRUE);
  EXPECT_NE(SendMessageA(plain, WM_NCHITTEST, 0, MAKELPARAM(1, 1)), HTCLIENT);
}

// Sends the dialog the colour request that a static control sends its parent before drawing, with
// a memory DC in place of a screen DC, so that the colours and font left in the DC can be read
// back.
TEST_F(LinkTest, IsDrawnBlueAndUnderlinedOnTheFaceColour) {
  MakeLink(dialog, 102, "https://one.example.org/");
  TMemoryDc memory(nullptr);
  const HDC dc = memory.get();
  memory.Select(GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICA plainMetrics{};
  // Measured before the request, because the request replaces the font in the DC with the
  // underlined one.
  GetTextMetricsA(dc, &plainMetrics);

  const LRESULT brush = SendMessageA(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                     reinterpret_cast<LPARAM>(link));
  const LinkDialogData record = DialogRecord(dialog);
  EXPECT_EQ(brush, reinterpret_cast<LRESULT>(record.background));
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 255));
  EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_BTNFACE));
  ASSERT_TRUE(record.underlineFont);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), record.underlineFont);
  LOGFONTA font{};
  GetObjectA(record.underlineFont, sizeof font, &font);
  EXPECT_TRUE(font.lfUnderline);
  // A positive lfHeight asks for a cell height, which is also what tmHeight measures, so the two
  // can be compared directly.
  EXPECT_EQ(font.lfHeight, plainMetrics.tmHeight);
  EXPECT_EQ(font.lfWeight, plainMetrics.tmWeight);

  // The font is made once and reused; other controls keep the dialog's own colours.
  SendMessageA(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(link));
  EXPECT_EQ(DialogRecord(dialog).underlineFont, record.underlineFont);
  EXPECT_EQ(SendMessageA(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(plain)),
            originalColourResult);
}

// Uses a system Static control because it remembers the font given by WM_SETFONT and reports it
// through WM_GETFONT, which the test class, relying on DefWindowProcA, does not.
TEST_F(LinkTest, UnderlinesTheFontOfTheControlAndDrawsWithIt) {
  HWND text = CreateWindowExA(0, "Static", "shown", WS_CHILD | WS_VISIBLE, 10, 150, 100, 12, dialog,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(104)), GetModuleHandleA(nullptr), nullptr);
  ASSERT_TRUE(text);
  HFONT dialogFont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  SendMessageA(text, WM_SETFONT, reinterpret_cast<WPARAM>(dialogFont), FALSE);
  MakeLink(dialog, 104, "https://one.example.org/");

  // A device context that still holds its default font, as a control may hand it over.
  TMemoryDc memory(nullptr);
  const HDC dc = memory.get();
  SendMessageA(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(text));
  const HFONT underline = DialogRecord(dialog).underlineFont;
  ASSERT_TRUE(underline);
  // The control itself must hold the underlined font too, not just the DC passed with the request.
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(text, WM_GETFONT, 0, 0)), underline);

  memory.Select(dialogFont);
  TEXTMETRICA dialogMetrics{};
  GetTextMetricsA(dc, &dialogMetrics);
  char dialogFace[LF_FACESIZE] = "";
  GetTextFaceA(dc, LF_FACESIZE, dialogFace);
  // Both fonts are measured in the same DC, so a difference in height or face can come only from
  // the fonts.
  memory.Select(underline);
  TEXTMETRICA linkMetrics{};
  GetTextMetricsA(dc, &linkMetrics);
  char linkFace[LF_FACESIZE] = "";
  GetTextFaceA(dc, LF_FACESIZE, linkFace);
  EXPECT_TRUE(linkMetrics.tmUnderlined);
  EXPECT_EQ(linkMetrics.tmHeight, dialogMetrics.tmHeight);
  EXPECT_EQ(std::string(linkFace), dialogFace);
}

// If a second call subclassed again, the saved procedure would be the link's own and forwarding
// would call itself without end. The blocks, the procedures and previousProc must therefore stay
// as the first call left them.
TEST_F(LinkTest, LinkingAgainChangesOnlyTheTarget) {
  MakeLink(dialog, 102, "https://one.example.org/");
  HGLOBAL linkBlock = GetPropA(link, "href_dat");
  HGLOBAL dialogBlock = GetPropA(dialog, "href_dlg");
  const WNDPROC linkProc = ProcOf(link);
  const WNDPROC dialogProc = ProcOf(dialog);

  MakeLink(dialog, 102, "https://two.example.org/");
  EXPECT_EQ(GetPropA(link, "href_dat"), linkBlock);
  EXPECT_EQ(GetPropA(dialog, "href_dlg"), dialogBlock);
  EXPECT_EQ(std::string(LinkRecord(link).target), "https://two.example.org/");
  EXPECT_EQ(LinkRecord(link).previousProc, TestControlProc);
  EXPECT_EQ(ProcOf(link), linkProc);
  EXPECT_EQ(ProcOf(dialog), dialogProc);
  EXPECT_EQ(DialogRecord(dialog).previousProc, TestDialogProc);
}

TEST_F(LinkTest, DestructionReachesTheOriginalProceduresToTheEnd) {
  MakeLink(dialog, 102, "https://one.example.org/");
  {
    // The request makes the underlined font, so that there is one to free. The inner scope ends
    // the DC first, so the font is no longer selected in it when the dialog is destroyed.
    const TMemoryDc dc(nullptr);
    SendMessageA(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.get()), reinterpret_cast<LPARAM>(link));
  }
  // Taken before DestroyWindow, since the property cannot be read from a destroyed window. The
  // handles in the copy are checked afterwards, when GetObjectType gives 0 for an object that no
  // longer exists.
  const LinkDialogData record = DialogRecord(dialog);

  DestroyWindow(dialog);
  // WM_NCDESTROY is where a dialog manager frees what it made; it must not stop at the link.
  EXPECT_EQ(dialogSeen.destroy, 1);
  EXPECT_EQ(dialogSeen.ncDestroy, 1);
  EXPECT_EQ(controlSeen.destroy, 2);  // the link and the plain control
  EXPECT_EQ(controlSeen.ncDestroy, 2);
  // The dialog's brush and font are gone with it.
  EXPECT_EQ(GetObjectType(record.background), 0u);
  EXPECT_EQ(GetObjectType(record.underlineFont), 0u);
}

}  // namespace
