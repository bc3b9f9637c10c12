#pragma once
// The visual asked for the program's own window with -visual, as the screen-saver daemon's
// programs take it: "default" (the screen's), "best" (its deepest TrueColor visual), a visual class
// by name ("TrueColor", "PseudoColor", ..., in any case) or a visual id (decimal or 0x hex). Of
// several visuals the deepest counts, up to 24 bits (deeper ones carry an alpha channel that the
// picture would leave transparent), the screen's own first where it is as deep.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <string>
#include <string_view>

enum class TVisualKind { Default, Best, Class, Id };

struct TVisualRequest {
  TVisualKind kind = TVisualKind::Default;
  int visualClass = TrueColor;  // with TVisualKind::Class: StaticGray to DirectColor
  uint32_t id = 0;              // with TVisualKind::Id
};

// False, request untouched, for any other text.
bool ParseVisualRequest(std::string_view text, TVisualRequest& request);

// The visual of screen that request names; false with error set when the screen has none. The
// caller checks that it can draw with it.
bool FindVisual(Display* display, int screen, const TVisualRequest& request, XVisualInfo& found,
                std::string& error);
