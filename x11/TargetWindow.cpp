#include "x11/TargetWindow.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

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

Window CreateOwnWindow(Display* display, int32_t width, int32_t height, Atom& deleteAtom) {
  const int screen = DefaultScreen(display);
  XSetWindowAttributes attributes{};
  attributes.background_pixel = BlackPixel(display, screen);
  attributes.event_mask = KeyPressMask | StructureNotifyMask | ExposureMask;
  const Window window =
      XCreateWindow(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(width),
                    static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                    CWBackPixel | CWEventMask, &attributes);
  XStoreName(display, window, "Vornix");
  XSizeHints size{};
  size.flags = PSize | PMinSize;
  size.width = width;
  size.height = height;
  size.min_width = size.min_height = 1;
  XSetWMNormalHints(display, window, &size);
  XClassHint hint{};
  char name[] = "vornix", className[] = "Vornix";
  hint.res_name = name;
  hint.res_class = className;
  XSetClassHint(display, window, &hint);
  deleteAtom = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &deleteAtom, 1);
  return window;
}
