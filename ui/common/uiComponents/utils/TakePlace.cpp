/*
 * Puts a widget where a placeholder stands: takePosition copies the coordinates, takeSlot swaps
 * the two in the parent's child list. Neither calls the other.
 */
#include "ui/common/uiComponents/utils/TakePlace.h"

#include "display/display/DisplayObjectContainer.h"

namespace common::uiComponents::utils {

void takePosition(engine::display::DisplayObject& widget, const engine::display::DisplayObject& placeholder) {
    widget.setX(placeholder.x());
    widget.setY(placeholder.y());
}

void takeSlot(const std::shared_ptr<engine::display::DisplayObject>& widget,
              engine::display::DisplayObject& placeholder) {
    auto* parent = placeholder.parent();
    if (!parent || !widget) return;
    // The index must be read while the placeholder is still a child.
    int32_t index = parent->getChildIndex(&placeholder);
    parent->removeChild(&placeholder);
    parent->addChildAt(widget, index);
}

}  // namespace common::uiComponents::utils
