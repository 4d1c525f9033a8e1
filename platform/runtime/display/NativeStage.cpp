/*
 * Applies the window's size and frame rate to the stage and sends input to one focus holder. The
 * holder is a raw pointer paired with a weak reference, so a destroyed one reads as no focus.
 * setFocus stores the new holder before it dispatches, so listeners already see it.
 */
#include "platform/runtime/display/NativeStage.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/events/InputEvents.h"

namespace runtime {

void Stage::resize(int width, int height) {
    if (width == mStageWidth && height == mStageHeight) return;
    mStageWidth = width;
    mStageHeight = height;
    Event e(Event::RESIZE);
    dispatchEvent(e);
}

void Stage::setFrameRate(double fps) {
    if (!std::isfinite(fps)) return;
    mFrameRate = std::clamp(fps, 0.01, 1000.0);
}

void Stage::setFocus(EventDispatcher* target) {
    if (target == this) target = nullptr;
    std::weak_ptr<Object> ref;
    if (target) {
        ref = target->weak_from_this();
        // An object that no shared_ptr owns has an expired reference, so the call ends here and
        // the present holder keeps the focus.
        if (ref.expired()) return;
    }
    EventDispatcher* old = focus();
    if (target == old) return;
    mFocus = target;
    mFocusRef = ref;
    if (old) {
        FocusEvent out(FocusEvent::FOCUS_OUT);
        old->dispatchEvent(out);
    }
    // A focusOut listener may have moved the focus on already.
    if (target && focus() == target) {
        FocusEvent in(FocusEvent::FOCUS_IN);
        target->dispatchEvent(in);
    }
}

void Stage::dispatchInput(Event& event) {
    EventDispatcher* target = focus();
    if (!target) {
        dispatchEvent(event);
        return;
    }
    // The holder stays alive while it hears the event.
    std::shared_ptr<Object> keep = mFocusRef.lock();
    target->dispatchEvent(event);
    // Text events stop at the holder; the stage hears them only when nothing has the focus.
    if (dynamic_cast<KeyboardEvent*>(&event) && !event.isPropagationStopped()) dispatchEvent(event);
}

const std::vector<std::shared_ptr<Stage3D>>& Stage::stage3Ds() {
    if (mStage3Ds.empty()) mStage3Ds.push_back(std::make_shared<Stage3D>());
    return mStage3Ds;
}

}  // namespace runtime
