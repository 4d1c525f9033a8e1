/*
 * Keeps two textures and one background image, and swaps the image's texture as the pressed state
 * changes. The setters store a new texture at once but touch the image only when its look is the
 * one showing. Otherwise showLook puts it up at the next change of state.
 */
#include "ui/common/uiComponents/ButtonEx.h"

#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "platform/runtime/lang/Error.h"
#include "ui/common/uiComponents/utils/ButtonTouch.h"

namespace common::uiComponents {

ButtonEx::ButtonEx(std::shared_ptr<engine::textures::Texture> upState, const std::string& text,
                   std::shared_ptr<engine::textures::Texture> downState) {
    if (!upState) throw runtime::ArgumentError(NULL_TEXTURE);
    // Decided here only: a down texture set later leaves the 0.9 shrink as it is.
    mScaleWhenDown = downState ? 1.0 : 0.9;
    mUpState = upState;
    // With no down texture both looks share the up one, so showLook needs no null check.
    mDownState = downState ? std::move(downState) : upState;
    mBackground = std::make_shared<engine::display::Image>(upState);
    mLabel.bounds = runtime::Rectangle(0, 0, upState->width(), upState->height());
    mContents->addChild(mBackground);
    listenForTouches();
    setText(text);
}

ButtonEx::~ButtonEx() = default;

void ButtonEx::dispose() {
    mSubs.clear();
    Sprite::dispose();
}

bool ButtonEx::showLook(Look look) {
    mBackground->setTexture(look == Look::UP ? mUpState : mDownState);
    return true;
}

engine::display::DisplayObject* ButtonEx::backgroundObject() const { return mBackground.get(); }

void ButtonEx::setUpState(std::shared_ptr<engine::textures::Texture> value) {
    if (!value || mUpState == value) return;
    // The down texture and the label's bounds keep their values, even if they came from the old up
    // texture.
    mUpState = std::move(value);
    if (!mIsDown) mBackground->setTexture(mUpState);
}

void ButtonEx::setDownState(std::shared_ptr<engine::textures::Texture> value) {
    if (!value || mDownState == value) return;
    mDownState = std::move(value);
    if (mIsDown) mBackground->setTexture(mDownState);
}

std::string ButtonEx::textHAlign() const { return mLabel.field ? mLabel.field->hAlign() : std::string(); }
void ButtonEx::setTextHAlign(const std::string& value) {
    // The label is made first because the next line goes through its field, which the getter shows
    // may be null.
    mLabel.make();
    mLabel.field->setHAlign(value);
}

std::string ButtonEx::textVAlign() const { return mLabel.field ? mLabel.field->vAlign() : std::string(); }
void ButtonEx::setTextVAlign(const std::string& value) {
    mLabel.make();
    mLabel.field->setVAlign(value);
}

}  // namespace common::uiComponents
