#include "battle/scene/weather/MinorWeatherElement.h"

#include <algorithm>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/animation/Juggler.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace scene::weather {

using engine::animation::Juggler;

void MinorWeatherElement::reset(const runtime::Value& from, const runtime::Value& to, double time_,
                                std::shared_ptr<engine::animation::Tween> tween_) {
    if (auto fields = from.getMap())
        for (const auto& [name, value] : *fields)
            if (hasProperty(name)) setProperty(name, value.toNumber());
    targetProperties = to.getMap() ? to : runtime::Value::object();
    if (!targetProperties.has(KEY_ON_COMPLETE)) {
        auto self = std::static_pointer_cast<MinorWeatherElement>(shared_from_this());
        targetProperties.set(KEY_ON_COMPLETE,
                             runtime::Value::box(runtime::Function::weak(self, &MinorWeatherElement::onComplete)));
    }
    time = time_;
    tween = std::move(tween_);
}

void MinorWeatherElement::start() {
    Juggler* juggler = engine::core::Engine::juggler();
    if (!juggler) return;
    if (tween)
        juggler->add(tween);
    else
        juggler->tween(shared_from_this(), time, targetProperties);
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

void MinorWeatherElement::onComplete() { dispatchEventWith(TWEEN_COMPLETE); }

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
