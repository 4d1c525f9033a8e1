/*
 * Shows one texture in an Image child, either handed to setTexture or looked up by name through
 * autoSearchTexture. The names of the last search are remembered, so a TEXTURE_REFILL event can
 * repeat it. _w and _h keep the requested size apart from the image's own, and setTexture applies
 * them to each new texture.
 */
#include "ui/common/uiComponents/BitmapEx.h"

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/display/Image.h"
#include "display/events/Event.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureSmoothing.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/TextureEventDefine.h"
#include "ui/common/uiComponents/utils/TextureNames.h"

namespace common::uiComponents {

BitmapEx::BitmapEx() {
    mSubs += addEventListener(Events::TextureEventDefine::TEXTURE_REFILL,
                              engine::events::EventListener(this, &BitmapEx::onRefillTexture));
}

BitmapEx::~BitmapEx() = default;

void BitmapEx::dispose() {
    mSubs.clear();
    mHeld.release();
    Sprite::dispose();
}

const std::shared_ptr<engine::textures::Texture>& BitmapEx::texture() const {
    if (!mImage)
        throw runtime::TypeError("Error #1009: Cannot access a property or method of a null object reference.", 1009);
    return mImage->texture();
}

void BitmapEx::setTexture(std::shared_ptr<engine::textures::Texture> value) {
    // Taken before value is moved into the image, since holdShown needs the answer at the end.
    const bool shown = value != nullptr;
    if (shown) {
        if (!mImage)
            mImage = std::make_shared<engine::display::Image>(std::move(value));
        else
            mImage->setTexture(std::move(value));
        mImage->setSmoothing(engine::textures::TextureSmoothing::NONE);
        mImage->setWidth(_w);
        mImage->setHeight(_h);
        addChild(mImage);
        // Comes after the requested size is applied, so the native size wins: a 64 wide texture in
        // a 100 wide bitmap ends up 64 wide.
        if (_autoSize) autoAdjustSize();
    } else if (mImage && mImage->parent() == this) {
        removeChild(mImage.get());
    }
    flatten();
    holdShown(shown);
}

double BitmapEx::width() const { return mImage ? mImage->width() : _w; }
double BitmapEx::height() const { return mImage ? mImage->height() : _h; }

void BitmapEx::setWidth(double value) {
    _w = value;
    if (mImage && mImage->texture()) {
        mImage->setWidth(value);
        flatten();
    }
}

void BitmapEx::setHeight(double value) {
    _h = value;
    if (mImage && mImage->texture()) {
        mImage->setHeight(value);
        flatten();
    }
}

void BitmapEx::setAutoSizeProperty(bool value) {
    // False is ignored here; setAutoSize is the way to turn the flag off.
    if (!value) return;
    _autoSize = true;
    autoAdjustSize();
}

void BitmapEx::setAutoSize(bool flag) {
    _autoSize = flag;
    autoAdjustSize();
}

void BitmapEx::autoAdjustSize() {
    if (!mImage || !mImage->texture()) return;
    mImage->setWidth(mImage->texture()->nativeWidth());
    mImage->setHeight(mImage->texture()->nativeHeight());
    flatten();
}

// Tries the atlas first, then the store by the bare name. An empty name changes nothing, while a
// name found in neither place hides the current picture.
void BitmapEx::autoSearchTexture(const std::string& textureName, const std::string& atlasName) {
    if (textureName.empty()) return;
    auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
    std::shared_ptr<engine::textures::Texture> found;
    if (!atlasName.empty()) found = store->getTextureFromAtlas(atlasName, textureName);
    if (!found) {
        found = store->getTexture(textureName);
        // Set when the texture came from the store by its own name, and cleared right after
        // setTexture, so a later direct setTexture does not see a stale name.
        if (found) mCountedName = textureName;
    }
    setTexture(std::move(found));
    mCountedName.clear();
    // Stored even when nothing was found, so a later refill can still bring the picture in.
    _textureName = textureName;
    _altasName = atlasName;
}

void BitmapEx::refill() {
    // There is nothing to repeat when no search has been made, and placeholder names are not
    // searched again.
    if (_textureName.empty() || utils::TextureNames::isPlaceholder(_textureName)) return;
    autoSearchTexture(_textureName, _altasName);
}

void BitmapEx::onRefillTexture(engine::events::Event*) { refill(); }

void BitmapEx::destory() {
    // Ends the refill subscription first, so no event can bring a picture back during or after the
    // teardown.
    mSubs.clear();
    mHeld.release();
    Sprite::dispose();
    if (mImage && mImage->parent() == this) removeChild(mImage.get());
    // Without an image, width() and height() report the requested size again and texture() throws.
    mImage.reset();
}

}  // namespace common::uiComponents
