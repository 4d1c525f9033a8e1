/*
 * Supplies the nine-slice background and the looks for the press handling inherited from
 * LabelButton. The base asks for a look through showLook, which picks textures from the up, down
 * and selected sets; the setters touch the background directly only when their look is the one
 * showing. Size changes go to the background first, then reset the contents and the label's box.
 * Once dispose or destory has dropped the background, the methods that draw on it check for null
 * and leave it alone.
 */
#include "ui/common/uiComponents/Scale9Button.h"

#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "display/utils/HAlign.h"
#include "display/utils/VAlign.h"
#include "platform/runtime/lang/Trace.h"
#include "ui/common/uiComponents/Scale9Image.h"
#include "ui/common/uiComponents/Scale9Textures.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "ui/common/uiComponents/manager/style/ButtonStyle.h"
#include "ui/common/uiComponents/utils/ButtonTouch.h"

namespace common::uiComponents {

Scale9Button::Scale9Button(std::shared_ptr<Scale9Textures> upState, const std::string& text,
                           std::shared_ptr<Scale9Textures> downState) {
    mUpState = upState;
    // Both states take their copy of upState before the background moves it away on the next line.
    mDownState = downState ? std::move(downState) : upState;
    mBackground = std::make_shared<Scale9Image>(std::move(upState), 1);
    mLabel.batchable = false;
    // The label's box is taken from the finished background, so the text is laid out over the
    // button's natural size.
    mLabel.bounds = runtime::Rectangle(0, 0, mBackground->width(), mBackground->height());
    mContents->addChild(mBackground);
    listenForTouches();
    setText(text);
}

Scale9Button::~Scale9Button() = default;

// The texture sets and the label field stay held here; destory lets go of those as well.
void Scale9Button::dispose() {
    if (mBackground) {
        mBackground->dispose();
        mBackground.reset();
    }
    mSubs.clear();
    DisplayObjectContainer::dispose();
}

void Scale9Button::destory() {
    mSubs.clear();
    DisplayObjectContainer::dispose();
    if (mContents) {
        // A part is removed only while it is still a child of mContents, since disposal or a
        // caller may already have detached it.
        if (mBackground && mBackground->parent() == mContents.get()) mContents->removeChild(mBackground.get());
        if (mLabel.field && mLabel.field->parent() == mContents.get()) mContents->removeChild(mLabel.field.get());
        if (mContents->parent() == this) removeChild(mContents.get());
    }
    if (mLabel.field) mLabel.field->dispose();
    mBackground.reset();
    mUpState.reset();
    mDownState.reset();
    mSelectedState.reset();
    mContents.reset();
    mLabel.field.reset();
}

// Returns false when there is no background left to change. While selected, UP gives the selected
// textures and DOWN still gives the down textures.
bool Scale9Button::showLook(Look look) {
    if (!mBackground) return false;
    // A chosen button keeps its chosen look through resets (size, enabling).
    const auto& up = mIsSelected ? mSelectedState : mUpState;
    mBackground->setTextures(look == Look::UP ? up : mDownState);
    return true;
}

engine::display::DisplayObject* Scale9Button::backgroundObject() const { return mBackground.get(); }

void Scale9Button::setUpState(std::shared_ptr<Scale9Textures> value) {
    if (mUpState == value) return;
    mUpState = std::move(value);
    // While the button is pressed or selected the new textures are just stored; showLook picks
    // them up at the next return to the up look.
    if (!mIsDown && !mIsSelected && mBackground) mBackground->setTextures(mUpState);
}

void Scale9Button::setDownState(std::shared_ptr<Scale9Textures> value) {
    if (mDownState == value) return;
    mDownState = std::move(value);
    if (mIsDown && mBackground) mBackground->setTextures(mDownState);
}

void Scale9Button::setSelected(bool value) {
    // Guards showLook too: mIsSelected can become true only when there are selected textures to
    // show.
    if (!mSelectedState) return;
    mIsSelected = value;
    if (value) {
        if (mBackground) mBackground->setTextures(mSelectedState);
        // Raised on each call with true, even if the button was already selected; clearing the
        // selection raises nothing.
        dispatchEventWith(engine::events::Event::TRIGGERED, true);
    } else {
        // mIsSelected is already false here, so a reset to the up look finds the ordinary up
        // textures.
        resetContents();
    }
}

void Scale9Button::setWidth(double value) {
    if (!mBackground) return;
    mBackground->setWidth(value);
    resetContents();
    // The box starts at the origin and takes the other side from the background, so earlier text
    // bounds are replaced, not scaled.
    setTextBounds(runtime::Rectangle(0, 0, value, mBackground->height()));
}

void Scale9Button::setHeight(double value) {
    if (!mBackground) return;
    mBackground->setHeight(value);
    resetContents();
    setTextBounds(runtime::Rectangle(0, 0, mBackground->width(), value));
}

std::string Scale9Button::textHAlign() const { return mLabel.field ? mLabel.field->hAlign() : std::string(); }
void Scale9Button::setTextHAlign(const std::string& value) {
    // The label is made before the value is checked, so even an ignored alignment leaves a label
    // field behind.
    mLabel.make();
    if (engine::utils::HAlign::isValid(value)) mLabel.field->setHAlign(value);
}

std::string Scale9Button::textVAlign() const { return mLabel.field ? mLabel.field->vAlign() : std::string(); }
void Scale9Button::setTextVAlign(const std::string& value) {
    mLabel.make();
    if (engine::utils::VAlign::isValid(value)) mLabel.field->setVAlign(value);
}

void Scale9Button::setStyle(const std::string& name) {
    auto style = manager::CssManager::getStyleAs<manager::style::ButtonStyle>(name);
    if (!style) return;
    auto& textures = manager::TextureManager::instance();
    // The sheet is a file: a skin the UI atlas lacks leaves that look as it was.
    auto skin = [&](const std::string& skinName) -> std::shared_ptr<Scale9Textures> {
        auto texture = textures.getUiTexture(skinName);
        if (!texture) {
            runtime::trace("[Scale9Button] style " + name + ": no skin \"" + skinName + "\" in the UI atlas");
            return nullptr;
        }
        // A fresh object per skin never equals the stored pointer, so the setters below do not
        // take their early return, even when the same style is applied again.
        return std::make_shared<Scale9Textures>(std::move(texture), style->rect);
    };
    if (auto up = skin(style->upSkin)) setUpState(std::move(up));
    if (auto down = skin(style->downSkin)) setDownState(std::move(down));
    resetContents();
}

}  // namespace common::uiComponents
