#pragma once
// Safe removal and recursive clearing of display trees, the nearest edge of a
// rectangle, and showing or hiding the native stage's children.
#include <cstdint>
#include <vector>

#include "platform/runtime/geom/Point.h"
#include "platform/runtime/geom/Rectangle.h"

namespace runtime {
class DisplayObject;
}
namespace engine::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace engine::display

namespace common::Display {

class DisplayTools {
public:
    static constexpr int32_t EDGE_L = 1;
    static constexpr int32_t EDGE_T = 2;
    static constexpr int32_t EDGE_R = 3;
    static constexpr int32_t EDGE_B = 4;

    // Removes the object from its parent without disposing it; nothing without one.
    static void SafeRemove(engine::display::DisplayObject* object);
    // Empties the tree depth first, children before their parents.
    static void clearChildren(engine::display::DisplayObjectContainer* container, bool dispose);
    // Ties keep the earlier edge: left, right, top, bottom.
    static int32_t GetNearestEdge(const runtime::Point& point, const runtime::Rectangle& rect);
    // Each child of the native stage is shown when listed and `show`, or unlisted
    // and not `show`, else hidden. Nothing without a native stage or a list.
    static void visibleDisplayObjects(const std::vector<const runtime::DisplayObject*>* objects, bool show);
};

}  // namespace common::Display
