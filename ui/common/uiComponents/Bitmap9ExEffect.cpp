/*
 * Loads one picture and blinks it until disposed. create queues the path, ResLoaded takes the
 * texture when the load is complete, and PlayEffect then restarts itself at the end of each fade.
 * The callbacks hold weak pointers, so neither the load nor the fade's completion handler keeps
 * the frame alive.
 */
#include "ui/common/uiComponents/Bitmap9ExEffect.h"

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "display/animation/Juggler.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/textures/Texture.h"
#include "platform/runtime/lang/Value.h"

namespace common::uiComponents {

std::shared_ptr<Bitmap9ExEffect> Bitmap9ExEffect::create(const std::string& path, double interval,
                                                         const runtime::Rectangle& grid) {
    auto effect = std::make_shared<Bitmap9ExEffect>(Key{}, path, interval, grid);
    if (auto& layer = GameBase::LayerMgr::LayerMgr::GuideLayer) layer->addChild(effect);
    auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
    auto batch = store->enqueue(runtime::Value(path));
    std::weak_ptr<Bitmap9ExEffect> weak = effect;
    // Bound through mEffectSubs, so dispose can cut it off during loading, and set before the
    // queue starts so that no progress is missed.
    batch->setProgress(effect->mEffectSubs.bind([weak](double ratio) {
        if (auto self = weak.lock()) self->ResLoaded(ratio);
    }));
    store->loadQueue();
    return effect;
}

Bitmap9ExEffect::Bitmap9ExEffect(Key, const std::string& path, double interval, const runtime::Rectangle& grid)
    : _TPath(path), _Interval(interval) {
    setWidth(SIZE);
    // No image exists yet, so these calls just store the size that setTexture applies later.
    setHeight(SIZE);
    setScale9Rect(grid);
}

Bitmap9ExEffect::~Bitmap9ExEffect() { mFade.cancel(); }

void Bitmap9ExEffect::ResLoaded(double ratio) {
    if (ratio < 1) return;
    auto texture = GameBase::AssetsMgr::GAssetsMgr::getInstance()->getTexture(_TPath);
    // Checked before the pointer is moved away below. Once true it stays true until dispose gives
    // the reference back.
    mHoldsTexture = mHoldsTexture || texture != nullptr;
    setTexture(std::move(texture));
    setAlpha(0);
    _IsPlaying = true;
    PlayEffect();
}

void Bitmap9ExEffect::PlayEffect() {
    auto* juggler = engine::core::Engine::juggler();
    if (!_IsPlaying || !juggler) return;
    auto tween = std::make_shared<engine::animation::Tween>(shared_from_this(), _Interval);
    // The current alpha picks the direction: from 0 the fade goes to 1, from anything else to 0. A
    // full blink therefore takes two intervals.
    tween->fadeTo(alpha() == 0 ? 1 : 0);
    std::weak_ptr<runtime::Object> weak = weak_from_this();
    tween->setOnComplete(runtime::Function([weak]() {
        if (auto self = std::static_pointer_cast<Bitmap9ExEffect>(weak.lock())) self->PlayEffect();
    }));
    // One fade at a time: its token replaces the finished one's.
    mFade = juggler->add(tween);
}

void Bitmap9ExEffect::dispose() {
    // Cleared first, so a completion handler that still runs finds nothing to continue.
    _IsPlaying = false;
    mFade.cancel();
    mEffectSubs.clear();
    // Only a reference taken is given back: one disposed while loading holds none.
    if (!_TPath.empty() && mHoldsTexture) {
        // Reset before the return to the store, so a second dispose does not give the same
        // reference back twice.
        mHoldsTexture = false;
        GameBase::AssetsMgr::GAssetsMgr::getInstance()->disposeTexture(runtime::Value(_TPath));
    }
    destory();
}

}  // namespace common::uiComponents
