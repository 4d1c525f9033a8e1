#pragma once
// Cells a straight segment between two cells passes through, 4-connected.
#include <vector>

#include "platform/runtime/geom/Point.h"

namespace utils::findPath {

class Diagonal {
public:
    // From the left point (from b when both share a column); a diagonal step
    // includes both cells that flank it.
    static std::vector<runtime::Point> each(const runtime::Point& a, const runtime::Point& b);
};

}  // namespace utils::findPath
