#include "battle/scene/weather/MinorWeatherElement.h"

#include <algorithm>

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
        juggler->add(tween);
        return;
    }
    auto flight = engine::animation::Tween::fromPool(shared_from_this(), time);
    flight->animate("x", endX);
    flight->setSharedOnComplete(completion());
    juggler->addPooled(std::move(flight));
}

const std::shared_ptr<const runtime::Function>& MinorWeatherElement::completion() {
    if (!mCompletion) {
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
    dispatchEventWith(TWEEN_COMPLETE);
    if (auto owner = mOwner.lock()) owner->recycleElement(self);
}

void MinorWeatherElement::loadPicture(const std::string& path) {
    // A pooled element shows a picture it showed before without loading it again.
    for (const Kept& kept : mKept)
        if (kept.path == path && kept.picture) {
            mPicture = kept.picture;
            addChild(mPicture);
            return;
        }
    if (mKept.size() >= MAX_KEPT && mKept.front().picture != mPicture) {
        mKept.front().picture->dispose();
        mKept.erase(mKept.begin());
    }
    mPicture = std::make_shared<common::uiComponents::BitmapEx>();
    mPicture->setAutoSizeProperty(true);
    addChild(mPicture);
    auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
    std::weak_ptr<common::uiComponents::BitmapEx> picture = mPicture;
    std::weak_ptr<MinorWeatherElement> self = std::static_pointer_cast<MinorWeatherElement>(shared_from_this());
    store->enqueue(runtime::Value(path))->setProgress(mLoad.bind([self, picture, path](double ratio) {
        if (ratio != 1) return;
        auto p = picture.lock();
        if (!p) return;
        p->autoSearchTexture(path, "");
        if (auto element = self.lock()) element->mKept.push_back(Kept{path, p});
    }));
    if (engine::core::Engine::context()) store->loadQueue();
}

void MinorWeatherElement::recycle() {
    mLoad.clear();
    tween.reset();
    mOwner.reset();
    if (mPicture) {
        mPicture->removeFromParent();
        const bool kept = std::any_of(mKept.begin(), mKept.end(), [&](const Kept& k) { return k.picture == mPicture; });
        if (!kept) mPicture->dispose();
        mPicture.reset();
    }
    Sprite::dispose();
}

void MinorWeatherElement::dispose() {
    recycle();
    for (const Kept& kept : mKept) kept.picture->dispose();
    mKept.clear();
}

}  // namespace scene::weather
