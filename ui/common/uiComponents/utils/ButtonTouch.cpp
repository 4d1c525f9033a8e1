#include "ui/common/uiComponents/utils/ButtonTouch.h"

#include "display/display/DisplayObject.h"
#include "display/display/Stage.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "platform/runtime/lang/Value.h"
#include "platform/runtime/ui/Mouse.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"

namespace common::uiComponents::utils {

using engine::events::TouchPhase;

ButtonTouch::Step ButtonTouch::read(engine::display::DisplayObject& button, engine::events::TouchEvent* event,
                                    bool enabled, bool useHandCursor, bool isDown, bool selected) {
    runtime::Mouse::setCursor(useHandCursor && enabled && event->interactsWith(&button) ? runtime::MouseCursor::BUTTON
                                                                                        : runtime::MouseCursor::AUTO);
    engine::events::Touch* touch = event->getTouch(&button);
    if (!enabled || !touch) return Step::NONE;

    const std::string& phase = touch->phase();
    if (selected) return phase == TouchPhase::ENDED ? Step::RELEASE : Step::NONE;
    if (phase == TouchPhase::BEGAN && !isDown) return Step::PRESS;
    if (phase == TouchPhase::ENDED && isDown) return Step::RELEASE;
    if (phase == TouchPhase::MOVED && isDown) {
        engine::display::Stage* stage = button.stage();
        if (!stage) return Step::NONE;
        runtime::Rectangle bounds = button.getBounds(stage);
        const double x = touch->globalX(), y = touch->globalY();
        if (x < bounds.x - MAX_DRAG_DIST || x > bounds.x + bounds.width + MAX_DRAG_DIST ||
            y < bounds.y - MAX_DRAG_DIST || y > bounds.y + bounds.height + MAX_DRAG_DIST)
            return Step::CANCEL;
    }
    return Step::NONE;
}

void ButtonTouch::requestClickSound() {
    Events::GameDispatcher::sendNotify(Events::EffectMessage::PlaySoundEffect,
                                       runtime::Value::object({{SOUND_ID, runtime::Value(CLICK_SOUND_ID)}}));
}

}  // namespace common::uiComponents::utils
