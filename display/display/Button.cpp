#include "display/display/Button.h"

#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/ui/Mouse.h"

namespace engine::display {

void shrinkContents(DisplayObject& contents, double scale, const DisplayObject& background) {
    contents.setScaleX(scale);
    contents.setScaleY(scale);
    contents.setX((1.0 - scale) / 2.0 * background.width());
    contents.setY((1.0 - scale) / 2.0 * background.height());
}

Button::Button(std::shared_ptr<textures::Texture> upState, const std::string& text,
               std::shared_ptr<textures::Texture> downState) {
    if (!upState) throw runtime::ArgumentError("Texture cannot be null");
    mUpState = upState;
    mDownState = downState ? downState : upState;
    mBackground = std::make_shared<Image>(upState);
    mScaleWhenDown = downState ? 1.0 : 0.9;
    mLabel.bounds = runtime::Rectangle(0, 0, upState->width(), upState->height());
    mContents = std::make_shared<Sprite>();
    mContents->addChild(mBackground);
    addChild(mContents);
    mSubs += addEventListener(events::TouchEvent::TOUCH, events::EventListener(this, &Button::onTouch));
    setText(text);
}

Button::~Button() = default;

void Button::resetContents() {
    mIsDown = false;
    mBackground->setTexture(mUpState);
    mContents->setX(0);
    mContents->setY(0);
    mContents->setScaleX(1.0);
    mContents->setScaleY(1.0);
}

void Button::createTextField() {
    mLabel.fit(mLabel.bounds);
}

void Button::onTouch(events::TouchEvent* event) {
    runtime::Mouse::setCursor(mUseHandCursor && mEnabled && event->interactsWith(this) ? runtime::MouseCursor::BUTTON
                                                                                        : runtime::MouseCursor::AUTO);
    events::Touch* touch = event->getTouch(this);
    if (!mEnabled || !touch) return;

    const std::string& phase = touch->phase();
    if (phase == events::TouchPhase::BEGAN && !mIsDown) {
        mBackground->setTexture(mDownState);
        shrinkContents(*mContents, mScaleWhenDown, *mBackground);
        mIsDown = true;
    } else if (phase == events::TouchPhase::MOVED && mIsDown) {
        Stage* stage = this->stage();
        if (!stage) return;
        runtime::Rectangle buttonRect = getBounds(stage);
        if (touch->globalX() < buttonRect.x - MAX_DRAG_DIST || touch->globalY() < buttonRect.y - MAX_DRAG_DIST ||
            touch->globalX() > buttonRect.x + buttonRect.width + MAX_DRAG_DIST ||
            touch->globalY() > buttonRect.y + buttonRect.height + MAX_DRAG_DIST)
            resetContents();
    } else if (phase == events::TouchPhase::ENDED && mIsDown) {
        resetContents();
        dispatchEventWith(events::Event::TRIGGERED, true);
    }
}

void Button::setEnabled(bool value) {
    if (mEnabled == value) return;
    mEnabled = value;
    mContents->setAlpha(value ? 1.0 : mAlphaWhenDisabled);
    resetContents();
}

std::string Button::text() const { return mLabel.text(); }

void Button::setText(const std::string& value) {
    if (!value.empty()) {
        createTextField();
        mLabel.field->setText(value);
        if (!mLabel.field->parent()) mContents->addChild(mLabel.field);
    } else if (mLabel.field) {
        mLabel.field->setText("");
        mLabel.field->removeFromParent();
    }
}

std::string Button::textVAlign() const { return mLabel.field ? mLabel.field->vAlign() : "center"; }
void Button::setTextVAlign(const std::string& value) {
    createTextField();
    mLabel.field->setVAlign(value);
}

std::string Button::textHAlign() const { return mLabel.field ? mLabel.field->hAlign() : "center"; }
void Button::setTextHAlign(const std::string& value) {
    createTextField();
    mLabel.field->setHAlign(value);
}

void Button::setTextBounds(const runtime::Rectangle& value) {
    mLabel.bounds = value;
    createTextField();
}

void Button::setUpState(std::shared_ptr<textures::Texture> value) {
    if (mUpState == value) return;
    mUpState = std::move(value);
    if (!mIsDown) mBackground->setTexture(mUpState);
}

void Button::setDownState(std::shared_ptr<textures::Texture> value) {
    if (mDownState == value) return;
    mDownState = std::move(value);
    if (mIsDown) mBackground->setTexture(mDownState);
}

}  // namespace engine::display
