/*
 * Turns the text of a visual option into a request, and a request into one visual of a given
 * screen. Parsing needs no server, so a misspelt word can be reported before a display is opened.
 * FindVisual then lets XGetVisualInfo filter by screen and by id or class, and ranks the matches.
 */
#include "x11/VisualRequest.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <tuple>

#include "x11/SaverOptions.h"

namespace {

struct TClassName {
  const char* name;
  int visualClass;
};

constexpr TClassName classNames[] = {
    {"StaticGray", StaticGray},   {"GrayScale", GrayScale}, {"StaticColor", StaticColor},
    {"PseudoColor", PseudoColor}, {"TrueColor", TrueColor}, {"DirectColor", DirectColor},
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char matters because tolower is undefined for negative values other than
  // EOF.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

const char* ClassName(int visualClass) {
  for (const TClassName& c : classNames)
    if (c.visualClass == visualClass) return c.name;
  return "such";
}

}  // namespace

bool ParseVisualRequest(std::string_view text, TVisualRequest& request) {
  const std::string word = Lower(text);
  if (word == "default" || word == "best") {
    // The class and id are fillers here: FindVisual reads the class only for Class, and matches by
    // the id only for Id.
    request = {word == "best" ? TVisualKind::Best : TVisualKind::Default, TrueColor, 0};
    return true;
  }
  for (const TClassName& c : classNames) {
    if (word == Lower(c.name)) {
      request = {TVisualKind::Class, c.visualClass, 0};
      return true;
    }
  }
  uint32_t id = 0;
  if (!ParseWindowId(word.c_str(), id)) return false;  // a visual id is an X resource id too
  request = {TVisualKind::Id, TrueColor, id};
  return true;
}

bool FindVisual(Display* display, int screen, const TVisualRequest& request, XVisualInfo& found,
                std::string& error) {
  // Only the fields named in mask are compared; the zeros in the others do not restrict the match.
  XVisualInfo pattern{};
  pattern.screen = screen;
  long mask = VisualScreenMask;
  switch (request.kind) {
    case TVisualKind::Default:
      pattern.visualid = XVisualIDFromVisual(DefaultVisual(display, screen));
      mask |= VisualIDMask;
      break;
    case TVisualKind::Best:
      pattern.c_class = TrueColor;
      mask |= VisualClassMask;
      break;
    case TVisualKind::Class:
      pattern.c_class = request.visualClass;
      mask |= VisualClassMask;
      break;
    case TVisualKind::Id:
      pattern.visualid = request.id;
      mask |= VisualIDMask;
      break;
  }
  int count = 0;
  XVisualInfo* list = XGetVisualInfo(display, mask, &pattern, &count);
  if (!list || count == 0) {
    if (list) XFree(list);
    char id[16];
    std::snprintf(id, sizeof id, "0x%x", request.id);
    error = request.kind == TVisualKind::Id ? std::string("the screen has no visual ") + id
                                            : std::string("the screen has no ") +
                                                  ClassName(pattern.c_class) + " visual";
    return false;
  }
  // The deepest, but not one with an alpha channel above 24 bits (the picture's pixels leave it
  // 0), and the screen's own where that is as deep.
  const VisualID own = XVisualIDFromVisual(DefaultVisual(display, screen));
  // Tuples compare from left to right: depth 24 beats 32 on the first field, 24 beats 16 on the
  // second, and the default visual decides only between equal depths.
  auto rank = [own](const XVisualInfo& v) { return std::make_tuple(v.depth <= 24, v.depth, v.visualid == own); };
  // The list is not empty here, so the result can be dereferenced; it is copied out before the
  // list is freed.
  found = *std::max_element(list, list + count,
                            [&](const XVisualInfo& a, const XVisualInfo& b) { return rank(a) < rank(b); });
  XFree(list);
  return true;
}
