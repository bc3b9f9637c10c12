#pragma once
// Comparing the saver's own words (command-line switches, stored setting names) without regard
// to case. Only the ASCII letters A-Z and a-z are folded: the words are ASCII, and a byte of some
// code page that happens to lie 32 above another is a different letter.
#include <string_view>

// True when text and word have the same length and agree letter for letter up to case.
bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view word);
