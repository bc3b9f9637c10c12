/*
 * Turns the text of a shape file into a flat list of coordinates, four to a point, or into an
 * error message. TLineReader hands out one line of words at a time, and TParser chooses by the
 * first word between an OFF file with counts and a bare list of points. Both end in Point, which
 * reads the parser's current words. The first failure stops the reading, and its message travels
 * in the result.
 */
#include "input/ShapeFile.h"

#include <cmath>
#include <cstdlib>

namespace {

// The lines of the file with their comments cut off, split into words at blanks and commas.
class TLineReader {
 public:
  explicit TLineReader(std::string_view bytes) : rest(bytes) {}

  // The next line that holds a word; false at the end of the file or at a line too long (then
  // error says so).
  bool Next(std::vector<std::string_view>& words, std::string& error) {
    while (!rest.empty()) {
      const size_t end = rest.find('\n');
      std::string_view line = rest.substr(0, end);
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
      // Blank and comment lines are counted too, so the number in a message is the line's place in
      // the file.
      ++number;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      // The length is checked before the comment is cut off, so a long comment counts towards it.
      if (line.size() > maxShapeFileLine) {
        error = "line " + std::to_string(number) + " is longer than " + std::to_string(maxShapeFileLine) +
                " characters";
        return false;
      }
      line = line.substr(0, line.find('#'));
      words.clear();
      size_t i = 0;
      while (i < line.size()) {
        // A run of blanks and commas is one separator: "1, 2,,3" gives three words.
        const size_t start = line.find_first_not_of(" \t\f\v\r,", i);
        if (start == std::string_view::npos) break;
        i = line.find_first_of(" \t\f\v\r,", start);
        words.push_back(line.substr(start, i == std::string_view::npos ? std::string_view::npos : i - start));
      }
      if (!words.empty()) return true;
    }
    return false;
  }

  std::string Where() const { return "line " + std::to_string(number) + ": "; }

 private:
  // A view of the caller's bytes, as are the words cut from it, so the bytes must outlive the
  // reader and its words.
  std::string_view rest;
  size_t number = 0;
};

// A word for a message: printable ASCII only, and not too long.
std::string Quoted(std::string_view word) {
  std::string text = "\"";
  // Where char is signed, bytes above 127 are negative and fail the first test; where it is
  // unsigned they fail the second. Either way they show as '?'.
  for (size_t i = 0; i < word.size() && i < 24; ++i) text += word[i] >= ' ' && word[i] < 127 ? word[i] : '?';
  return text + (word.size() > 24 ? "...\"" : "\"");
}

bool IsText(std::string_view bytes) {
  for (const char c : bytes) {
    // Without the cast a signed char above 127 would be negative and look like a control
    // character; UTF-8 text in a comment would then be refused.
    const auto u = static_cast<unsigned char>(c);
    if (u < ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') return false;
  }
  return true;
}

// A whole number of at most nine digits.
bool ParseCount(std::string_view word, size_t& count) {
  // Nine digits give at most 999999999, which fits a 32-bit size_t, so the sum below cannot
  // overflow.
  if (word.empty() || word.size() > 9) return false;
  count = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return false;
    count = count * 10 + static_cast<size_t>(c - '0');
  }
  return true;
}

struct TParser {
  TLineReader lines;
  TFilePoints result;
  std::vector<std::string_view> words;

  // Returns false so that a caller can set the error and leave in one statement.
  bool Fail(const std::string& error) {
    result.error = error;
    return false;
  }

  // The four numbers of one point, which are all the words of the line.
  bool Point() {
    if (words.size() != 4) {
      return Fail(lines.Where() + "a point has four coordinates, this line has " + std::to_string(words.size()) +
                  " numbers");
    }
    // Checked before the point is added, so a file with exactly maxShapeFilePoints points still
    // passes.
    if (result.coordinates.size() >= 4 * maxShapeFilePoints) {
      return Fail("the file has more than " + std::to_string(maxShapeFilePoints) + " points");
    }
    for (const std::string_view word : words) {
      // strtod needs a terminating zero, and the view has none: it runs on into the rest of the
      // file.
      const std::string text(word);
      char* end = nullptr;
      const double x = std::strtod(text.c_str(), &end);
      // The whole word must be used up: "1.5x" stops after three of its four characters and is
      // refused.
      if (end != text.c_str() + text.size()) return Fail(lines.Where() + Quoted(word) + " is not a number");
      // strtod also accepts "inf" and "nan", and gives infinity for a number too large, such as
      // 1e999.
      if (!std::isfinite(x)) return Fail(lines.Where() + Quoted(word) + " is not a finite number");
      result.coordinates.push_back(x);
    }
    return true;
  }

  // The words after those already taken from the line, or the next line's.
  bool More(size_t taken, std::vector<std::string_view>& next) {
    if (taken < words.size()) {
      // next must be another vector than words, as assign may not read from the vector it fills.
      next.assign(words.begin() + static_cast<std::ptrdiff_t>(taken), words.end());
      return true;
    }
    if (lines.Next(next, result.error)) return true;
    // Next leaves the error empty at the end of the file, and sets it only for a line too long.
    if (result.error.empty()) result.error = "the file ends before its counts";
    return false;
  }

  // An OFF file's vertices; its keyword is the first word of words.
  bool Off(bool named4d) {
    std::vector<std::string_view> counts;
    if (!More(1, counts)) return false;
    if (!named4d) {
      if (counts[0] != "4") return Fail(lines.Where() + "an nOFF file of dimension " + Quoted(counts[0]) +
                                        "; a shape has four");
      // The dimension becomes the first word, so taking one word again leaves the counts: "nOFF 4
      // 8 24 32" gives 4 8 24 32, then 8 24 32.
      words = counts;
      if (!More(1, counts)) return false;
    }
    size_t vertices = 0, other = 0;
    bool whole = counts.size() == 3 || counts.size() == 4;
    // Only the first count is kept; the others must be whole numbers but are not used.
    for (size_t i = 0; whole && i < counts.size(); ++i) whole = ParseCount(counts[i], i == 0 ? vertices : other);
    if (!whole) return Fail(lines.Where() + "the counts of an OFF file are three or four whole numbers");
    if (vertices > maxShapeFilePoints) {
      return Fail("the file has more than " + std::to_string(maxShapeFilePoints) + " points");
    }
    // Reading stops after the last vertex, so whatever follows in the file is not looked at.
    for (size_t i = 0; i < vertices; ++i) {
      if (!lines.Next(words, result.error)) {
        if (result.error.empty()) {
          result.error = "the file ends after " + std::to_string(i) + " of its " + std::to_string(vertices) +
                         " vertices";
        }
        return false;
      }
      if (!Point()) return false;
    }
    return true;
  }

  bool File() {
    if (!lines.Next(words, result.error)) return result.error.empty() ? Fail("the file holds no points") : false;
    const std::string_view first = words[0];
    // These two come before the test for the ending, which they would match as well.
    if (first == "4OFF") return Off(true);
    if (first == "nOFF") return Off(false);
    if (first.size() >= 3 && first.substr(first.size() - 3) == "OFF") {
      return Fail(lines.Where() + "an OFF file of 3-space; a shape needs points in 4-space (4OFF)");
    }
    // The first line is already in words and is itself a point, so it is parsed before the next is
    // read.
    do {
      if (!Point()) return false;
    } while (lines.Next(words, result.error));
    // Next returns false both at the end and at a line too long; the error tells them apart.
    return result.error.empty();
  }
};

}  // namespace

TFilePoints ParseShapeFile(std::string_view bytes) {
  TParser parser{TLineReader(bytes), {}, {}};
  if (bytes.size() > maxShapeFileBytes) {
    parser.Fail("the file is larger than " + std::to_string(maxShapeFileBytes >> 20) + " MB");
  } else if (!IsText(bytes)) {
    parser.Fail("the file is not text");
  } else if (!parser.File()) {
    // Points read before the failure are dropped, so an error never comes with part of a shape.
    parser.result.coordinates.clear();
  }
  return parser.result;
}
