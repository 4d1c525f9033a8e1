/*
 * Flies one picture across its layer and hands the element back to its owner at the end. start()
 * puts a tween on the juggler, whose completion leads through onComplete to the owner's
 * recycleElement, which calls recycle(). The picture comes from the owner's spares or from the
 * asset store. The owner must be set before loadPicture, or no spare can be found or kept.
 */
#include "battle/scene/weather/MinorWeatherElement.h"

#include <utility>

#include "battle/scene/weather/WeatherGenerator.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/animation/Juggler.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace scene::weather {

using engine::animation::Juggler;

void MinorWeatherElement::start() {
    Juggler* juggler = engine::core::Engine::juggler();
    if (!juggler) return;
    if (tween) {
        juggler->hold(tween);  // stop() removes it
        return;
    }
    // This tween runs from the present x over the full `time`. It is not stored, so stop() has to
    // find it by its target.
    auto flight = engine::animation::Tween::fromPool(shared_from_this(), time);
    flight->animate("x", endX);
    flight->setSharedOnComplete(completion());
    juggler->addPooled(std::move(flight));
}

const std::shared_ptr<const runtime::Function>& MinorWeatherElement::completion() {
    if (!mCompletion) {
        // The element owns this callback, so a strong capture would form a cycle and keep the
        // element alive for good.
        std::weak_ptr<MinorWeatherElement> self = std::static_pointer_cast<MinorWeatherElement>(shared_from_this());
        mCompletion = std::make_shared<const runtime::Function>([self] {
            if (auto element = self.lock()) element->onComplete();
        });
    }
    return mCompletion;
}

void MinorWeatherElement::stop() {
    Juggler* juggler = engine::core::Engine::juggler();
    if (!juggler) return;
    if (tween)
        juggler->remove(tween);
    else
        juggler->removeTweens(this);
}

void MinorWeatherElement::pause() { stop(); }

void MinorWeatherElement::onComplete() {
    auto self = std::static_pointer_cast<MinorWeatherElement>(shared_from_this());  // recycling may drop the last owner
    // Listeners run first, while the element still has its picture and owner; recycling takes both
    // away.
    dispatchEventWith(TWEEN_COMPLETE);
    if (auto owner = mOwner.lock()) owner->recycleElement(self);
}

void MinorWeatherElement::loadPicture(const std::string& path) {
    auto owner = mOwner.lock();
    mPicture = owner ? owner->takePicture(path) : nullptr;
    mPictureShown = mPicture != nullptr;
    if (mPicture) {
        addChild(mPicture);
        return;
    }
    mPicture = std::make_shared<common::uiComponents::BitmapEx>();
    mPicture->setAutoSizeProperty(true);
    addChild(mPicture);
    auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
    std::weak_ptr<common::uiComponents::BitmapEx> picture = mPicture;
    std::weak_ptr<MinorWeatherElement> self = std::static_pointer_cast<MinorWeatherElement>(shared_from_this());
    // Both captures are weak, so a pending load keeps neither alive. Only ratio 1 marks the
    // picture as shown; earlier progress calls change nothing.
    store->enqueue(runtime::Value(path))->setProgress(mLoad.bind([self, picture, path](double ratio) {
        if (ratio != 1) return;
        auto p = picture.lock();
        if (!p) return;
        p->autoSearchTexture(path, "");
        if (auto element = self.lock()) element->mPictureShown = true;
    }));
    if (engine::core::Engine::context()) store->loadQueue();
}

void MinorWeatherElement::takeOffPicture(bool keep) {
    // Cleared first, so a late load of this picture cannot set mPictureShown for the next one.
    mLoad.clear();
    auto picture = std::exchange(mPicture, nullptr);
    if (!picture) return;
    picture->removeFromParent();
    auto owner = mOwner.lock();
    if (keep && mPictureShown && owner)
        owner->keepPicture(std::move(picture));
    else
        picture->dispose();
}

void MinorWeatherElement::recycle() {
    // Must come before mOwner.reset(), since the picture is handed to that owner.
    takeOffPicture(true);
    tween.reset();
    mOwner.reset();
    Sprite::dispose();
}

void MinorWeatherElement::dispose() {
    // This empties mPicture, so the takeOffPicture(true) inside recycle() finds nothing left to
    // keep.
    takeOffPicture(false);
    recycle();
}

}  // namespace scene::weather
