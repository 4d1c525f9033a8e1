/*
 * Builds a push button out of one or two textures: the background image and the label live in the
 * contents sprite, which the touch handling in ButtonBase moves and scales. That handling calls
 * back through showLook() to pick the texture, and the texture setters redraw at once only for the
 * look being shown.
 */
#include "display/display/Button.h"

#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "platform/runtime/lang/Error.h"

namespace engine::display {

Button::Button(std::shared_ptr<textures::Texture> upState, const std::string& text,
               std::shared_ptr<textures::Texture> downState) {
    if (!upState) throw runtime::ArgumentError("Texture cannot be null");
    mUpState = upState;
    mDownState = downState ? downState : upState;
    mBackground = std::make_shared<Image>(upState);
    mScaleWhenDown = downState ? 1.0 : 0.9;
    // Needed before setText(), which lays a non-empty label over these bounds; later textures
    // leave them alone.
    mLabel.bounds = runtime::Rectangle(0, 0, upState->width(), upState->height());
    mContents->addChild(mBackground);
    listenForTouches();
    setText(text);
}

Button::~Button() = default;

bool Button::showLook(Look look) {
    mBackground->setTexture(look == Look::UP ? mUpState : mDownState);
    return true;
}

DisplayObject* Button::backgroundObject() const { return mBackground.get(); }

void Button::createTextField() { mLabel.fit(mLabel.bounds); }

std::string Button::textVAlign() const { return mLabel.field ? mLabel.field->vAlign() : "center"; }
void Button::setTextVAlign(const std::string& value) {
    // Guarantees a field to set even before any text; the label joins the contents only in
    // setText().
    createTextField();
    mLabel.field->setVAlign(value);
}

std::string Button::textHAlign() const { return mLabel.field ? mLabel.field->hAlign() : "center"; }
void Button::setTextHAlign(const std::string& value) {
    createTextField();
    mLabel.field->setHAlign(value);
}

void Button::setUpState(std::shared_ptr<textures::Texture> value) {
    if (mUpState == value) return;
    mUpState = std::move(value);
    // A pressed button keeps its down look; resetContents() shows the stored texture later.
    if (!mIsDown) mBackground->setTexture(mUpState);
}

void Button::setDownState(std::shared_ptr<textures::Texture> value) {
    if (mDownState == value) return;
    mDownState = std::move(value);
    if (mIsDown) mBackground->setTexture(mDownState);
}

}  // namespace engine::display
