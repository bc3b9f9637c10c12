/*
 * Finds the window that stands in for the root, or makes the program's own. The search only reads
 * a property from the root's children; the creation sets the properties a window manager reads
 * when a window is mapped, so the caller maps it afterwards. Neither function keeps state, and
 * both leave the display open.
 */
#include "x11/TargetWindow.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <unistd.h>

#include <algorithm>

#include "x11/XErrors.h"

Window FindVirtualRoot(Display* display, Window root) {
  const Atom vroot = XInternAtom(display, "__SWM_VROOT", False);
  Window found = root;
  Window rootReturn = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  // Children may go while they are looked at: their errors are not the run's.
  TXErrorTrap trap(display);
  if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count)) return root;
  for (unsigned i = 0; i < count && found == root; ++i) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // The length of 1 counts 32-bit units, enough for one window id. Xlib hands format 32 data
    // back as longs, which is why it can be read as a Window below.
    if (XGetWindowProperty(display, children[i], vroot, 0, 1, False, XA_WINDOW, &type, &format, &items,
                           &after, &data) == Success &&
        type == XA_WINDOW && format == 32 && items == 1 && data) {
      found = *reinterpret_cast<Window*>(data);
    }
    if (data) XFree(data);
  }
  if (children) XFree(children);
  return found;
}

namespace {

constexpr int32_t minSide = 64;

// WM_CLIENT_MACHINE and _NET_WM_PID: which process on which machine owns the window.
void SetOwner(Display* display, Window window) {
  // The array starts zeroed and its last byte is never offered to gethostname, so even a cut-off
  // name is terminated.
  char host[256] = "";
  if (gethostname(host, sizeof host - 1) == 0 && host[0]) {
    char* list[] = {host};
    XTextProperty machine{};
    if (XStringListToTextProperty(list, 1, &machine)) {
      XSetWMClientMachine(display, window, &machine);
      XFree(machine.value);
    }
  }
  // Xlib takes format 32 data as longs, also where a long has 64 bits, so the pid is widened
  // first.
  const unsigned long pid = static_cast<unsigned long>(getpid());
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
}

}  // namespace

Window CreateOwnWindow(Display* display, int32_t width, int32_t height, const XVisualInfo& visual,
                       Atom& deleteAtom) {
  const Window root = RootWindow(display, visual.screen);
  XSetWindowAttributes attributes{};
  attributes.background_pixel = 0;  // black in a TrueColor visual
  // A window whose depth differs from its parent's cannot inherit the border; without a pixel of
  // its own the creation would fail with BadMatch.
  attributes.border_pixel = 0;
  // The buttons and the pointer's moves while one is down turn the shape by hand.
  attributes.event_mask = KeyPressMask | StructureNotifyMask | ExposureMask | VisibilityChangeMask | ButtonPressMask |
                          ButtonReleaseMask | Button1MotionMask | Button3MotionMask;
  unsigned long mask = CWBackPixel | CWBorderPixel | CWEventMask;
  // The inherited colormap belongs to the parent's visual and would not match another one.
  if (visual.visual != DefaultVisual(display, visual.screen)) {
    attributes.colormap = XCreateColormap(display, root, visual.visual, AllocNone);
    mask |= CWColormap;
  }
  const Window window =
      XCreateWindow(display, root, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                    visual.depth, InputOutput, visual.visual, mask, &attributes);
  XStoreName(display, window, "Vornix");
  XSizeHints size{};
  size.flags = PSize | PMinSize;
  size.width = width;
  size.height = height;
  // A width of 800 gives a minimum of 64, a width of 40 gives 40, so the minimum never exceeds the
  // starting size.
  size.min_width = std::min(width, minSide);
  size.min_height = std::min(height, minSide);
  XSetWMNormalHints(display, window, &size);
  XClassHint hint{};
  char name[] = "vornix", className[] = "Vornix";
  hint.res_name = name;
  hint.res_class = className;
  XSetClassHint(display, window, &hint);
  SetOwner(display, window);
  deleteAtom = XInternAtom(display, "WM_DELETE_WINDOW", False);
  // With this protocol set, the window manager sends a client message on close instead of cutting
  // the connection; the caller recognises it by deleteAtom.
  XSetWMProtocols(display, window, &deleteAtom, 1);
  return window;
}
