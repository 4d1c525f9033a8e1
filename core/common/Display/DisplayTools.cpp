/*
 * Stateless static helpers whose pointer arguments are not owned, and a null one makes the call do
 * nothing. SafeRemove and clearChildren work on engine display objects, while
 * visibleDisplayObjects works on the runtime's native stage.
 */
#include "core/common/Display/DisplayTools.h"

#include <algorithm>
#include <cmath>

#include "core/StageManager/StageProxy.h"
#include "display/display/DisplayObject.h"
#include "display/display/DisplayObjectContainer.h"
#include "platform/runtime/display/NativeStage.h"

namespace common::Display {

void DisplayTools::SafeRemove(engine::display::DisplayObject* object) {
    if (object && object->parent()) object->removeFromParent(false);
}

void DisplayTools::clearChildren(engine::display::DisplayObjectContainer* container, bool dispose) {
    if (!container) return;
    // Each removal moves the next child to index 0, so the loop needs no index.
    while (container->numChildren() > 0) {
        if (auto* child = dynamic_cast<engine::display::DisplayObjectContainer*>(container->getChildAt(0)))
            clearChildren(child, dispose);
        container->removeChildAt(0, dispose);
    }
}

int32_t DisplayTools::GetNearestEdge(const runtime::Point& point, const runtime::Rectangle& rect) {
    const double distances[] = {std::abs(point.x - rect.left()), std::abs(point.x - rect.right()),
                                std::abs(point.y - rect.top()), std::abs(point.y - rect.bottom())};
    // Same order as distances. With left 0, right 100, top 0, bottom 50 and point (90, 20) the
    // distances are 90, 10, 20, 30, so index 1 gives EDGE_R.
    const int32_t edges[] = {EDGE_L, EDGE_R, EDGE_T, EDGE_B};
    int32_t best = 0;
    for (int32_t i = 1; i < 4; ++i)
        if (distances[i] < distances[best]) best = i;
    return edges[best];
}

void DisplayTools::visibleDisplayObjects(const std::vector<const runtime::DisplayObject*>* objects, bool show) {
    runtime::Stage* stage = StageManager::StageProxy::NativeStage();
    if (!stage || !objects) return;
    for (size_t i = 0; i < stage->numChildren(); ++i) {
        std::shared_ptr<runtime::DisplayObject> child = stage->getChildAt(i);
        // Children are matched by address.
        bool listed = std::find(objects->begin(), objects->end(), child.get()) != objects->end();
        child->setVisible(listed ? show : !show);
    }
}

}  // namespace common::Display
