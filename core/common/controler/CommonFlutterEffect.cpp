/*
 * Moves a display object or a coloured text across the top layer in answer to a bus message.
 * onRegist subscribes onExecute, which picks the target, sets up a tween and hands it to the
 * juggler; the tween's end calls complete, which clears both away. No effect is recorded here: the
 * juggler and the layer hold what is running, so onRemove stops new requests but not current
 * flights.
 */
#include "core/common/controler/CommonFlutterEffect.h"

#include <string>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/animation/Juggler.h"
#include "display/animation/Transitions.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"

namespace common::controler {

using common::Events::EffectMessage;
using common::Events::GameDispatcher;

void CommonFlutterEffect::onRegist() {
    // Dropping the earlier subscription keeps a repeated onRegist() from running each request
    // twice.
    sSubs.clear();
    sSubs += GameDispatcher::addNotify(EffectMessage::CommonFlutterEffect,
                                       runtime::Listener([](common::Events::ParamEvent* e) { onExecute(e); }));
}

void CommonFlutterEffect::onRemove() { sSubs.clear(); }

void CommonFlutterEffect::onExecute(common::Events::ParamEvent* event) {
    if (!event) return;
    const runtime::Value& r = event->param;
    auto* juggler = engine::core::Engine::juggler();
    const auto& layer = GameBase::LayerMgr::LayerMgr::TopLayer;
    if (!juggler || !layer) return;
    runtime::Value given = r.get("target");
    std::shared_ptr<engine::display::DisplayObject> target;
    // An empty string counts as no target, like null, and the text is used instead; without text
    // the request is dropped.
    if (given.isNullish() || (given.getString() && given.getString()->empty())) {
        runtime::Value txt = r.get("txt");
        if (txt.isNullish() || txt.toString().empty()) return;
        auto colorTxt = std::make_shared<Consts::ColorTxt>(nullptr, 3);
        colorTxt->setTxt(txt.toString());
        target = colorTxt;
    } else {
        target = given.as<engine::display::DisplayObject>();
        if (!target) return;  // not a display object: nothing to move
    }
    // The fraction is cut off: 1.9 becomes 1.
    auto tween = std::make_shared<engine::animation::Tween>(target, runtime::toInt32(r.get("delay").toNumber()),
                                                            engine::animation::Transitions::LINEAR);
    if (auto properties = r.get("property").getMap())
        for (const auto& [name, value] : *properties) tween->animate(name, value.toNumber());
    layer->addChild(target);
    // The tween stores this callback, so a strong reference to itself would form a cycle and keep
    // it alive.
    std::weak_ptr<engine::animation::Tween> weakTween = tween;
    std::weak_ptr<engine::display::DisplayObject> weakTarget = target;
    tween->setOnComplete(runtime::Function([weakTween, weakTarget](const runtime::Array&) {
        if (auto t = weakTween.lock()) complete(t, weakTarget.lock());
    }));
    juggler->add(tween);
}

void CommonFlutterEffect::complete(const std::shared_ptr<engine::animation::Tween>& tween,
                                   const std::shared_ptr<engine::display::DisplayObject>& target) {
    if (auto* juggler = engine::core::Engine::juggler(); juggler && tween) juggler->remove(tween);
    const auto& layer = GameBase::LayerMgr::LayerMgr::TopLayer;
    // A target that was given another parent during the flight is left where it is.
    if (target && layer && target->parent() == layer.get()) layer->removeChild(target.get());
}

}  // namespace common::controler
