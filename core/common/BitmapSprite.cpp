/*
 * Shows one store texture at a time: _path names the picture wanted, and mHoldsTexture says
 * whether a reference to it was taken. ChangeImage fills the sprite at once or queues a load that
 * ends in OnLoadProgress; Dispose undoes either state.
 */
#include "core/common/BitmapSprite.h"

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/display/Image.h"
#include "display/textures/Texture.h"

namespace common {

using GameBase::AssetsMgr::GAssetsMgr;

BitmapSprite::BitmapSprite(const std::string& path) { ChangeImage(path); }

BitmapSprite::~BitmapSprite() = default;

void BitmapSprite::ChangeImage(const std::string& path) {
    if (path.empty() || path == _path) return;
    // Must run before the new path is stored, since it gives back the texture under the old one
    // and then clears _path.
    if (!_path.empty()) Dispose();
    _path = path;
    auto store = GAssetsMgr::getInstance();
    // Asked first, so that a picture not loaded yet is loaded rather than reported missing.
    if (store->hasTexture(path)) {
        if (auto texture = store->getTexture(path)) {
            // Set before FillTexture, whose event may lead a listener to call Dispose: the
            // reference must be on record by then.
            mHoldsTexture = true;
            FillTexture(texture);
            return;
        }
    }
    store->enqueue(path)->setProgress(mLoad.bind([this](double ratio) { OnLoadProgress(ratio); }));
    store->loadQueue();
}

void BitmapSprite::OnLoadProgress(double ratio) {
    // Should a ratio of 1 be reported twice, the flag keeps it to one reference.
    if (ratio < 1 || _path.empty() || mHoldsTexture) return;
    if (auto texture = GAssetsMgr::getInstance()->getTexture(_path)) {
        mHoldsTexture = true;
        FillTexture(texture);
    }
}

void BitmapSprite::FillTexture(const std::shared_ptr<engine::textures::Texture>& texture) {
    _Image = std::make_shared<engine::display::Image>(texture);
    addChildAt(_Image, 0);
    dispatchEventWith(EVENT_LOAD_COMPLETE);
}

void BitmapSprite::Dispose() {
    removeChildren(0, -1, true);
    _Image.reset();
    mLoad.clear();
    // Only a reference that was taken is given back: one still loading holds none.
    if (!_path.empty() && mHoldsTexture) GAssetsMgr::getInstance()->disposeTexture(_path);
    mHoldsTexture = false;
    _path.clear();
}

void BitmapSprite::dispose() {
    Dispose();
    Sprite::dispose();
}

}  // namespace common
