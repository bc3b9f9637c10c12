/*
 * Compares two words byte by byte after folding ASCII capitals, independently of the locale.
 */
#include "input/TextCompare.h"

#include <cstddef>

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view word) {
  // Equal sizes keep the loop's index valid for both views.
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (LowerAscii(text[i]) != LowerAscii(word[i])) return false;
  }
  return true;
}
