/*
 * Turns raw touch events on one display object into a single callback for a finished, effective
 * touch. The returned subscription governs how long the listener lives.
 */
#include "features/welfare/Module/InviteSystem/View/InviteTouch.h"

#include "core/utils/TouchEventCheck.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"

namespace Module::InviteSystem::View {

runtime::Subscription onTouchEnded(engine::display::DisplayObject* target,
                                   std::function<void(engine::display::DisplayObject&)> handler) {
    if (!target) return {};
    // The listener holds target as a plain pointer and does not keep it alive.
    return target->addEventListener(
        engine::events::TouchEvent::TOUCH,
        engine::events::EventListener([target, handler = std::move(handler)](engine::events::Event* event) {
            auto* touchEvent = dynamic_cast<engine::events::TouchEvent*>(event);
            // Began and moved phases give no touch here, so the handler runs on release only.
            auto* touch = touchEvent ? touchEvent->getTouch(target, engine::events::TouchPhase::ENDED) : nullptr;
            if (!touch || !utils::TouchEventCheck::isEffectTouch(touch, target)) return;
            handler(*target);
        }));
}

}  // namespace Module::InviteSystem::View
