#include "ui/common/uiComponents/ButtonEx.h"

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
    mTextBounds = runtime::Rectangle(0, 0, upState->width(), upState->height());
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
            mContents->setScaleX(mScaleWhenDown);
            mContents->setScaleY(mScaleWhenDown);
            mContents->setX((1.0 - mScaleWhenDown) / 2.0 * mBackground->width());
            mContents->setY((1.0 - mScaleWhenDown) / 2.0 * mBackground->height());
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

void ButtonEx::createTextField() {
    if (!mTextField) {
        mTextField = std::make_shared<engine::text::TextField>(runtime::toInt32(mTextBounds.width),
                                                               runtime::toInt32(mTextBounds.height), "");
        mTextField->setVAlign(engine::utils::VAlign::CENTER);
        mTextField->setHAlign(engine::utils::HAlign::CENTER);
        mTextField->setTouchable(false);
        mTextField->setAutoScale(true);
        mTextField->setBatchable(true);
    }
}

void ButtonEx::setTextBounds(const runtime::Rectangle& value) {
    mTextBounds = value;
    createTextField();
    mTextField->setX(value.x);
    mTextField->setY(value.y);
    mTextField->setWidth(value.width);
    mTextField->setHeight(value.height);
}

std::string ButtonEx::text() const { return mTextField ? mTextField->text() : std::string(); }

void ButtonEx::setText(const std::string& value) {
    if (!value.empty()) {
        createTextField();
        mTextField->setText(value);
        if (mTextField->parent() != mContents.get()) mContents->addChild(mTextField);
    } else if (mTextField) {
        mTextField->setText("");
        if (mTextField->parent() == mContents.get()) mContents->removeChild(mTextField.get());
    }
}

std::string ButtonEx::fontName() const { return mTextField ? mTextField->fontName() : "Verdana"; }
void ButtonEx::setFontName(const std::string& value) {
    createTextField();
    mTextField->setFontName(value);
}

double ButtonEx::fontSize() const { return mTextField ? mTextField->fontSize() : 12; }
void ButtonEx::setFontSize(double value) {
    createTextField();
    mTextField->setFontSize(value);
}

uint32_t ButtonEx::fontColor() const { return mTextField ? mTextField->color() : 0; }
void ButtonEx::setFontColor(uint32_t value) {
    createTextField();
    mTextField->setColor(value);
}

bool ButtonEx::fontBold() const { return mTextField ? mTextField->bold() : false; }
void ButtonEx::setFontBold(bool value) {
    createTextField();
    mTextField->setBold(value);
}

std::string ButtonEx::textHAlign() const { return mTextField ? mTextField->hAlign() : std::string(); }
void ButtonEx::setTextHAlign(const std::string& value) {
    createTextField();
    mTextField->setHAlign(value);
}

std::string ButtonEx::textVAlign() const { return mTextField ? mTextField->vAlign() : std::string(); }
void ButtonEx::setTextVAlign(const std::string& value) {
    createTextField();
    mTextField->setVAlign(value);
}

}  // namespace common::uiComponents
