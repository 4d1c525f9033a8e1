#pragma once
#include <optional>
#include <vector>

#include "platform/runtime/geom/Point.h"

namespace utils::findPath {

// A way across a grid; no list (nullopt) when an end cell is blocked.
using PathList = std::optional<std::vector<runtime::Point>>;

class IFindPath {
public:
    virtual ~IFindPath() = default;
    virtual const PathList& path() const = 0;
    virtual PathList find(const runtime::Point& start, const runtime::Point& end) = 0;
};

}  // namespace utils::findPath
