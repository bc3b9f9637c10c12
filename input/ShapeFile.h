#pragma once
// The reader of a user's shape file: the 4D points of a text file, one "x y z w" a line (commas
// may part the numbers too), or the vertices of an OFF file of 4-space ("4OFF" with three or four
// counts, "nOFF" with dimension 4). "#" starts a comment to the end of its line; blank lines are
// skipped. The hull (polytope/ConvexHull.h) builds the faces, so an OFF file's faces and cells
// are not read.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "linalg/Matrix.h"

inline constexpr size_t maxShapeFilePoints = 20000;
inline constexpr size_t maxShapeFileLine = 4096;            // bytes of one line, without its end
inline constexpr size_t maxShapeFileBytes = 16 * 1024 * 1024;  // a caller reads at most one more

struct TShapeFile {
  // The distinct points (4x1 columns), centred on their mean, the farthest at distance 1; points
  // closer together than a millionth of that are one point. Empty when error is not.
  std::vector<TMatrix> points;
  std::string error;  // what is wrong with the file, for a user: "line 3: \"x\" is not a number"
};

// The file's bytes, of any content and length (a caller that stopped reading at
// maxShapeFileBytes + 1 passes what it has, and gets the error of a file too large). The points
// span 4-space: at least five of them, not all within a millionth of their size of one hyperplane.
TShapeFile ReadShapeFile(std::string_view bytes);

// The points as the file gives them, in its own units, or an error: the text part of
// ReadShapeFile, without the merge and the checks of the points' span.
struct TFilePoints {
  std::vector<double> coordinates;  // four for each point, in the file's order
  std::string error;
};
TFilePoints ParseShapeFile(std::string_view bytes);
