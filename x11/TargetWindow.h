#pragma once
// The X windows the saver can draw in: its own top-level window, or the screen's root as the
// screen-saver daemon and virtual-root window managers present it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>

// The window a virtual-root window manager or the daemon has marked with the __SWM_VROOT
// property on a child of root, or root itself when no child carries it.
Window FindVirtualRoot(Display* display, Window root);

// The saver's own window in visual (a colormap of its own when it is not the screen's default):
// resizable down to 64x64 (or the start size when smaller), titled "Vornix", of class
// "vornix"/"Vornix", with this process's id and host name for the window manager, black behind
// the picture, with the window manager's close (WM_DELETE_WINDOW, whose atom goes to deleteAtom)
// and key presses selected. Not yet mapped.
Window CreateOwnWindow(Display* display, int32_t width, int32_t height, const XVisualInfo& visual,
                       Atom& deleteAtom);
