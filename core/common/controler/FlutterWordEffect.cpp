/*
 * Floats a single-style line of text over the tips layer. showWordEff makes sure a listener exists
 * and sends the request over the bus to onExecute, which builds the field, places it and tweens
 * it; complete then takes the tween from the juggler and the field from the layer. Requests share
 * only the subscription, so several words can be in flight at once.
 */
#include "core/common/controler/FlutterWordEffect.h"

#include <cmath>
#include <string>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/animation/Juggler.h"
#include "display/animation/Transitions.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Utf8.h"
#include "services/common/Consts/Global.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"

namespace common::controler {

using common::Events::EffectMessage;
using common::Events::GameDispatcher;

namespace {
// The request's fields a word's tween animates, and the property each drives.
constexpr const char* kTweened[][2] = {
    {"tx", "x"}, {"ty", "y"}, {"alpha", "alpha"}, {"scaleX", "scaleX"}, {"scaleY", "scaleY"}};
}  // namespace

void FlutterWordEffect::onRegist() {
    // The bus is asked, not sSubs, so a listener for this message registered elsewhere also counts
    // and nothing is added.
    if (hasRegist()) return;
    sSubs.clear();
    sSubs += GameDispatcher::addNotify(EffectMessage::FlutterWordEffect,
                                       runtime::Listener([](common::Events::ParamEvent* e) { onExecute(e); }));
}

void FlutterWordEffect::onRemove() { sSubs.clear(); }

bool FlutterWordEffect::hasRegist() {
    return GameDispatcher::getInstance()->hasEventListener(EffectMessage::FlutterWordEffect);
}

void FlutterWordEffect::showWordEff(const runtime::Value& request) {
    // Registering on demand lets callers show a word without calling onRegist() first, even after
    // onRemove().
    if (!hasRegist()) onRegist();
    GameDispatcher::sendNotify(EffectMessage::FlutterWordEffect, request);
}

void FlutterWordEffect::onExecute(common::Events::ParamEvent* event) {
    if (!event) return;
    const runtime::Value& r = event->param;
    runtime::Value txt = r.get("txt");
    // Tested before the conversion, so a missing text is not turned into a string and shown.
    if (txt.isNullish()) return;
    std::string text = txt.toString();
    auto* juggler = engine::core::Engine::juggler();
    const auto& layer = GameBase::LayerMgr::LayerMgr::TipsLayer;
    if (text.empty() || !juggler || !layer) return;

    auto field = std::make_shared<engine::text::TextField>(1, 1, text, Consts::Global::SPECIAL_FONT, 12, 0, false);
    field->setTouchable(false);
    double fontSize = r.has("fontSize") ? r.get("fontSize").toNumber() : DEFAULT_FONT_SIZE;
    field->setFontSize(fontSize);
    field->setColor(r.has("color") ? runtime::toUint32(r.get("color").toNumber()) : DEFAULT_COLOR);
    field->setBold(r.has("bold") && r.get("bold").toBoolean());
    // Allows one font size per character plus two spare: "Hit" at size 30 gets 30 * (3 + 2) = 150
    // by 60. Code points are counted because a Chinese character takes three bytes in UTF-8 and
    // would make the box far too wide.
    double width = fontSize * (runtime::utf8ToCodePoints(text).size() + 2);
    double height = fontSize * 2;
    field->setWidth(width);
    field->setHeight(height);
    field->setAutoSize("center");
    field->setFontName(Consts::Global::SPECIAL_FONT);

    auto* stage = StageManager::StageProxy::GStage();
    double stageWidth = stage ? stage->stageWidth() : StageManager::StageProxy::UI_WIDTH;
    double stageHeight = stage ? stage->stageHeight() : StageManager::StageProxy::UI_HEIGHT;
    // Without sx or sy the box is centred and rounded down to a whole position: a stage 1001 wide
    // and a box of 150 give 425.5, so 425. Given positions are used unrounded.
    field->setX(r.has("sx") ? r.get("sx").toNumber() : std::floor((stageWidth - width) / 2));
    field->setY(r.has("sy") ? r.get("sy").toNumber() : std::floor((stageHeight - height) / 2));
    layer->addChild(field);

    // "delay" is the length of the movement, and its fraction is kept, unlike in
    // CommonFlutterEffect.
    auto tween = std::make_shared<engine::animation::Tween>(field, r.get("delay").toNumber(),
                                                            engine::animation::Transitions::LINEAR);
    // Fields left out of the request are not animated: with only "ty" the word moves vertically
    // and keeps its x, alpha and scale.
    for (const auto& [key, property] : kTweened)
        if (r.has(key)) tween->animate(property, r.get(key).toNumber());
    // Weak because the tween owns the callback. The field needs no capture, as complete() gets it
    // from the tween.
    std::weak_ptr<engine::animation::Tween> weakTween = tween;
    tween->setOnComplete(runtime::Function([weakTween](const runtime::Array&) {
        if (auto t = weakTween.lock()) complete(t);
    }));
    // The local pointer ends with this call; the juggler keeps the tween alive until complete()
    // removes it.
    juggler->add(tween);
}

void FlutterWordEffect::complete(const std::shared_ptr<engine::animation::Tween>& tween) {
    if (!tween) return;
    if (auto* juggler = engine::core::Engine::juggler()) juggler->remove(tween);
    auto target = std::dynamic_pointer_cast<engine::display::DisplayObject>(tween->target());
    const auto& layer = GameBase::LayerMgr::LayerMgr::TipsLayer;
    // Only a field still on the tips layer is removed, so one already taken off or moved elsewhere
    // is not touched.
    if (target && layer && target->parent() == layer.get()) layer->removeChild(target.get());
}

}  // namespace common::controler
