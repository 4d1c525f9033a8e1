/*
 * Ties a push button's two textures to names that can be searched again. A refill event runs
 * refill, which passes the stored names to autoSearchTexture, and that hands what it finds to the
 * same setters callers use. Next to each texture a store reference remembers the name counted for
 * it, so the count can be given back.
 */
#include "ui/common/uiComponents/CustomButton.h"

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "display/textures/Texture.h"
#include "services/common/Events/TextureEventDefine.h"
#include "ui/common/uiComponents/utils/ButtonTouch.h"
#include "ui/common/uiComponents/utils/TextureNames.h"

namespace common::uiComponents {

CustomButton::CustomButton(std::shared_ptr<engine::textures::Texture> upState,
                           std::shared_ptr<engine::textures::Texture> downState) {
    // Inert until an up texture is given, and for good without one.
    mEnabled = false;
    // Subscribed before the early return, so a button made without textures still answers a
    // refill.
    mSubs += addEventListener(Events::TextureEventDefine::TEXTURE_REFILL,
                              engine::events::EventListener(this, &CustomButton::onRefillTexture));
    if (!upState) return;
    mScaleWhenDown = downState ? 1.0 : 0.8;
    mUpState = upState;
    mDownState = downState ? std::move(downState) : upState;
    // The pointer is moved only here, after both states have taken their copies.
    mBackground = std::make_shared<engine::display::Image>(std::move(upState));
    mEnabled = true;
    mContents->addChild(mBackground);
    listenForTouches();
}

CustomButton::~CustomButton() = default;

void CustomButton::dispose() {
    mSubs.clear();
    mHeldUp.release();
    mHeldDown.release();
    DisplayObjectContainer::dispose();
}

void CustomButton::setUpState(std::shared_ptr<engine::textures::Texture> value) {
    if (!value || value == mUpState) return;
    mUpState = std::move(value);
    // While pressed, the down look stays; showLook brings in the new up texture on release.
    if (mIsDown) return;
    if (mBackground) {
        mBackground->setTexture(mUpState);
    } else {
        // A button made without an up texture has no image yet. It gets one here, but is neither
        // enabled nor made to listen for touches.
        mBackground = std::make_shared<engine::display::Image>(mUpState);
        mContents->addChild(mBackground);
    }
}

void CustomButton::setDownState(std::shared_ptr<engine::textures::Texture> value) {
    if (!value || value == mDownState) return;
    mDownState = std::move(value);
    if (mIsDown && mBackground) mBackground->setTexture(mDownState);
}

bool CustomButton::showLook(Look look) {
    const auto& texture = look == Look::UP ? mUpState : mDownState;
    if (mBackground && texture) mBackground->setTexture(texture);
    return true;
}

engine::display::DisplayObject* CustomButton::backgroundObject() const { return mBackground.get(); }

void CustomButton::autoSearchTexture(const std::string& upName, const std::string& downName,
                                     const std::string& atlasName) {
    // Both names are needed; with either one empty, the names stored earlier stay in force.
    if (upName.empty() || downName.empty()) return;
    auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
    std::shared_ptr<engine::textures::Texture> up, down;
    if (!atlasName.empty()) {
        up = store->getTextureFromAtlas(atlasName, upName);
        down = store->getTextureFromAtlas(atlasName, downName);
    }
    std::string upCounted, downCounted;
    // Only a texture found by name alone is noted as counted. One from the atlas leaves the name
    // empty, so the replace below holds nothing new and just gives back the old count.
    if (!up && (up = store->getTexture(upName))) upCounted = upName;
    if (!down && (down = store->getTexture(downName))) downCounted = downName;
    // The new texture is shown before the old count is given back. Finding the same name again
    // adds a second count and then returns the first, leaving one.
    setUpState(up);
    setDownState(down);
    // A name not found keeps the texture shown, and its count with it.
    if (up) mHeldUp.replace(std::move(upCounted));
    if (down) mHeldDown.replace(std::move(downCounted));
    // Stored even when nothing was found, so that a later refill can try again.
    _upTextureName = upName;
    _downTextureName = downName;
    _altasName = atlasName;
}

void CustomButton::refill() {
    if (utils::TextureNames::isPlaceholder(_upTextureName)) return;
    autoSearchTexture(_upTextureName, _downTextureName, _altasName);
}

void CustomButton::onRefillTexture(engine::events::Event*) { refill(); }

}  // namespace common::uiComponents
