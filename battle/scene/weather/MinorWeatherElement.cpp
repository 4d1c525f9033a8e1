#include "battle/scene/weather/MinorWeatherElement.h"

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
    mPicture = std::make_shared<common::uiComponents::BitmapEx>();
    mPicture->setAutoSizeProperty(true);
    addChild(mPicture);
    auto store = GameBase::AssetsMgr::GAssetsMgr::getInstance();
    std::weak_ptr<common::uiComponents::BitmapEx> picture = mPicture;
    store->enqueue(runtime::Value(path))->setProgress(mLoad.bind([picture, path](double ratio) {
        if (ratio != 1) return;
        if (auto p = picture.lock()) p->autoSearchTexture(path, "");
    }));
    if (engine::core::Engine::context()) store->loadQueue();
}

void MinorWeatherElement::dispose() {
    mLoad.clear();
    tween.reset();
    if (mPicture) {
        mPicture->removeFromParent();
        mPicture->dispose();
        mPicture.reset();
    }
    Sprite::dispose();
}

}  // namespace scene::weather
