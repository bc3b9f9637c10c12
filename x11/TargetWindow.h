#pragma once
// The X windows the saver can draw in: its own top-level window, or the screen's root as the
// screen-saver daemon and virtual-root window managers present it.
#include <X11/Xlib.h>

#include <cstdint>

// The window a virtual-root window manager or the daemon has marked with the __SWM_VROOT
// property on a child of root, or root itself when no child carries it.
Window FindVirtualRoot(Display* display, Window root);

// The saver's own window: resizable, titled "Vornix", black behind the picture, with the window
// manager's close (WM_DELETE_WINDOW, whose atom goes to deleteAtom) and key presses selected.
// Not yet mapped.
Window CreateOwnWindow(Display* display, int32_t width, int32_t height, Atom& deleteAtom);
