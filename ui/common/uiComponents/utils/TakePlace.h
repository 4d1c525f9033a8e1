#pragma once
// Widgets that stand in for a placeholder of a view's layout: the widget gets
// the placeholder's position, and its parent slot when it has one; the
// placeholder leaves the parent undisposed.
#include <memory>

#include "display/display/DisplayObject.h"

namespace common::uiComponents::utils {

void takePosition(engine::display::DisplayObject& widget, const engine::display::DisplayObject& placeholder);
void takeSlot(const std::shared_ptr<engine::display::DisplayObject>& widget,
              engine::display::DisplayObject& placeholder);

}  // namespace common::uiComponents::utils
