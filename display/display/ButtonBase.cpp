/*
 * Turns touches into button behaviour: a press shows the down look and shrinks the contents,
 * straying or disabling puts the button back up, and a release dispatches the trigger event. The
 * concrete button supplies the background and must call listenForTouches() itself, since the
 * constructor only makes the contents sprite. The mIsDown flag links the touch phases, so a move
 * or release counts only after a press, unless releasesOnly() says otherwise.
 */
#include "display/display/ButtonBase.h"

#include "display/display/DisplayObjectContainer.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "display/events/Tap.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "platform/runtime/ui/Mouse.h"

namespace engine::display {

// Half of the lost size goes to each side: scale 0.9 over a 100 by 40 background puts the contents
// at (5, 2).
void shrinkContents(DisplayObject& contents, double scale, const DisplayObject& background) {
    contents.setScaleX(scale);
    contents.setScaleY(scale);
    contents.setX((1.0 - scale) / 2.0 * background.width());
    contents.setY((1.0 - scale) / 2.0 * background.height());
}

template <class Container>
ButtonBase<Container>::ButtonBase() {
    mContents = std::make_shared<Sprite>();
    this->addChild(mContents);
}

template <class Container>
ButtonBase<Container>::~ButtonBase() {
    mSubs.clear();
}

template <class Container>
void ButtonBase<Container>::listenForTouches() {
    mSubs +=
        this->addEventListener(events::TouchEvent::TOUCH, events::EventListener(this, &ButtonBase<Container>::onTouch));
}

template <class Container>
void ButtonBase<Container>::setEnabled(bool value) {
    if (mEnabled == value) return;
    mEnabled = value;
    if (mContents) mContents->setAlpha(value ? 1.0 : mAlphaWhenDisabled);
    // Also drops a press in progress, so its release no longer triggers. The alpha is applied only
    // here, on a change of state.
    resetContents();
}

template <class Container>
void ButtonBase<Container>::resetContents() {
    // Cleared before the early return, so the press ends even without a background.
    mIsDown = false;
    if (!mContents || !showLook(Look::UP)) return;
    mContents->setX(0);
    mContents->setY(0);
    mContents->setScaleX(1.0);
    mContents->setScaleY(1.0);
}

template <class Container>
void ButtonBase<Container>::onTouch(events::TouchEvent* event) {
    DisplayObject* background = backgroundObject();
    if (!background) return;
    runtime::Mouse::setCursor(mUseHandCursor && mEnabled && event->interactsWith(this) ? runtime::MouseCursor::BUTTON
                                                                                       : runtime::MouseCursor::AUTO);
    events::Touch* touch = event->getTouch(this);
    if (!mEnabled || !touch) return;

    const std::string& phase = touch->phase();
    // Read once, as clicked() may change the answer and the test after it must match the branch
    // taken.
    const bool releasesOnly = this->releasesOnly();
    if (!releasesOnly && phase == events::TouchPhase::BEGAN && !mIsDown) {
        showLook(Look::DOWN);
        shrinkContents(*mContents, mScaleWhenDown, *background);
        mIsDown = true;
    } else if (!releasesOnly && phase == events::TouchPhase::MOVED && mIsDown) {
        if (events::Tap::strayed(*this, *touch)) resetContents();
    } else if (phase == events::TouchPhase::ENDED && (mIsDown || releasesOnly)) {
        clicked();
        if (!releasesOnly) resetContents();
        // Last, so listeners find the button already up and the reset cannot undo what they
        // change.
        this->dispatchEventWith(events::Event::TRIGGERED, true);
    }
}

template <class Container>
LabelButton<Container>::~LabelButton() = default;

template <class Container>
void LabelButton<Container>::setText(const std::string& value) {
    Sprite* contents = this->mContents.get();
    if (!value.empty()) {
        prepareLabel();
        mLabel.field->setText(value);
        if (contents && mLabel.field->parent() != contents) contents->addChild(mLabel.field);
    } else if (mLabel.field) {
        mLabel.field->setText("");
        // The label stays owned by mLabel, so its font settings survive until the next text.
        if (contents && mLabel.field->parent() == contents) contents->removeChild(mLabel.field.get());
    }
}

// The template bodies are visible only in this file, so another container base needs its own lines
// here to link.
template class ButtonBase<DisplayObjectContainer>;
template class ButtonBase<Sprite>;
template class LabelButton<DisplayObjectContainer>;
template class LabelButton<Sprite>;

}  // namespace engine::display
