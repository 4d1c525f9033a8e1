/*
 * Wraps a touch listener so that a callback runs only for a finished tap on the given skin, and
 * returns the subscription that ends it.
 */
#pragma once
// The help cells' tap: a touch that ended on the cell's skin without dragging
// the list.
#include <functional>

#include "display/display/DisplayObject.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace Module::raiders::raidersView {

// The listener holds a bare pointer to the skin and whatever fn captured, so the caller should
// cancel the subscription before either goes away.
inline runtime::Subscription onCellTap(engine::display::DisplayObject& skin, std::function<void()> fn) {
    engine::display::DisplayObject* target = &skin;
    return skin.addEventListener(engine::events::TouchEvent::TOUCH,
                                 engine::events::EventListener([target, fn](engine::events::Event* e) {
                                     auto* touch = dynamic_cast<engine::events::TouchEvent*>(e);
                                     if (!touch || !touch->getTouch(target, engine::events::TouchPhase::ENDED)) return;
                                     // A drag also ends with a touch on some cell; this check
                                     // keeps scrolling from opening a link.
                                     if (::common::uiComponents::LMList::LMScroller::IsMoved()) return;
                                     fn();
                                 }));
}

}  // namespace Module::raiders::raidersView
