#include "ui/common/uiComponents/ButtonEx.h"

#include "display/display/Button.h"
#include "display/display/Image.h"
#include "display/events/Event.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "display/utils/HAlign.h"
#include "display/utils/VAlign.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "ui/common/uiComponents/utils/ButtonTouch.h"

namespace common::uiComponents {

using utils::ButtonTouch;

ButtonEx::ButtonEx(std::shared_ptr<engine::textures::Texture> upState, const std::string& text,
                   std::shared_ptr<engine::textures::Texture> downState) {
    if (!upState) throw runtime::ArgumentError(NULL_TEXTURE);
    mScaleWhenDown = downState ? 1.0 : 0.9;
    mUpState = upState;
    mDownState = downState ? std::move(downState) : upState;
    mBackground = std::make_shared<engine::display::Image>(upState);
    mLabel.bounds = runtime::Rectangle(0, 0, upState->width(), upState->height());
    mContents = std::make_shared<engine::display::Sprite>();
    mContents->addChild(mBackground);
    addChild(mContents);
    mSubs +=
        addEventListener(engine::events::TouchEvent::TOUCH, engine::events::EventListener(this, &ButtonEx::onTouch));
    setText(text);
}

ButtonEx::~ButtonEx() = default;

void ButtonEx::dispose() {
    mSubs.clear();
    Sprite::dispose();
}

void ButtonEx::resetContents() {
    mIsDown = false;
    mBackground->setTexture(mUpState);
    mContents->setX(0);
    mContents->setY(0);
    mContents->setScaleX(1.0);
    mContents->setScaleY(1.0);
}

void ButtonEx::onTouch(engine::events::TouchEvent* event) {
    switch (ButtonTouch::read(*this, event, mEnabled, mUseHandCursor, mIsDown)) {
        case ButtonTouch::Step::PRESS:
            mBackground->setTexture(mDownState);
            engine::display::shrinkContents(*mContents, mScaleWhenDown, *mBackground);
            mIsDown = true;
            break;
        case ButtonTouch::Step::CANCEL: resetContents(); break;
        case ButtonTouch::Step::RELEASE:
            ButtonTouch::requestClickSound();
            resetContents();
            dispatchEventWith(engine::events::Event::TRIGGERED, true);
            break;
        case ButtonTouch::Step::NONE: break;
    }
}

void ButtonEx::setUpState(std::shared_ptr<engine::textures::Texture> value) {
    if (!value || mUpState == value) return;
    mUpState = std::move(value);
    if (!mIsDown) mBackground->setTexture(mUpState);
}

void ButtonEx::setDownState(std::shared_ptr<engine::textures::Texture> value) {
    if (!value || mDownState == value) return;
    mDownState = std::move(value);
    if (mIsDown) mBackground->setTexture(mDownState);
}

void ButtonEx::setEnabled(bool value) {
    if (mEnabled == value) return;
    mEnabled = value;
    mContents->setAlpha(value ? 1.0 : mAlphaWhenDisabled);
    resetContents();
}

void ButtonEx::setTextBounds(const runtime::Rectangle& value) { mLabel.fit(value); }

std::string ButtonEx::text() const { return mLabel.text(); }

void ButtonEx::setText(const std::string& value) {
    if (!value.empty()) {
        mLabel.make();
        mLabel.field->setText(value);
        if (mLabel.field->parent() != mContents.get()) mContents->addChild(mLabel.field);
    } else if (mLabel.field) {
        mLabel.field->setText("");
        if (mLabel.field->parent() == mContents.get()) mContents->removeChild(mLabel.field.get());
    }
}

std::string ButtonEx::textHAlign() const { return mLabel.field ? mLabel.field->hAlign() : std::string(); }
void ButtonEx::setTextHAlign(const std::string& value) {
    mLabel.make();
    mLabel.field->setHAlign(value);
}

std::string ButtonEx::textVAlign() const { return mLabel.field ? mLabel.field->vAlign() : std::string(); }
void ButtonEx::setTextVAlign(const std::string& value) {
    mLabel.make();
    mLabel.field->setVAlign(value);
}

}  // namespace common::uiComponents
