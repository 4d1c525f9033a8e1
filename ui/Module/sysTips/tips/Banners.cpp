/*
 * Drives a banner through a chain of callbacks, while its two subclasses supply just the record
 * and the label texts. showTip clears whatever is left of an earlier run and calls updateInfo,
 * which starts the downward tween. The end of that tween arms a timeout, the timeout starts the
 * upward tween, and the end of that one removes the skin. The stages share _skin, the two tween
 * members, the timeout id and _isFinishedShow, so a restart has to reset all of them.
 */
#include "ui/Module/sysTips/tips/Banners.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "display/animation/Juggler.h"
#include "display/animation/Transitions.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/text/TextField.h"
#include "platform/runtime/system/EventLoop.h"
#include "ui/Module/sysTips/tips/AwardRecords.h"
#include "ui/Module/sysTips/tips/TipSupport.h"

namespace Module::sysTips::tips {

using GameBase::LayerMgr::LayerMgr;

// The timeout and the tweens are held by the event loop and the juggler as well, so whichever
// stage is running must be stopped here.
Banner::~Banner() {
    runtime::clearTimeout(_timeUint);
    stopTween(_tween1);
    stopTween(_tween2);
}

bool Banner::isShown() const { return _skin && LayerMgr::TipsLayer && _skin->parent() == LayerMgr::TipsLayer.get(); }

void Banner::onInitView() {
    // The rest position is read before any slide has moved the skin. showTip returns to it each
    // time; otherwise a banner with rest position 20, interrupted at 45, would slide on to 95
    // instead of 70.
    _skinX = static_cast<int32_t>(_skin->x());
    _skinY = static_cast<int32_t>(_skin->y());
    showTip();
}

void Banner::showTip() {
    if (!_skin || !hasRecord()) return;
    // The flag must be false for the next call: completedHandler1 then stops the first tween and
    // the timeout without arming a new one. completedHandler2 sets it back to true, so the real
    // end of the slide does start the hold.
    _isFinishedShow = false;
    completedHandler1();
    completedHandler2();
    if (LayerMgr::TipsLayer) LayerMgr::TipsLayer->addChild(_skin);
    _skin->setX(_skinX);
    _skin->setY(_skinY);
    updateInfo();
}

void Banner::setLabel(const char* name, const std::string& text) {
    auto* label = dynamic_cast<engine::text::TextField*>(_skin->getChildByName(name));
    if (label) label->setText(text);
    else tipError(className() + ": layout has no " + name);
}

void Banner::updateInfo() {
    if (!_skin || !hasRecord()) return;
    fillLabels();
    auto* juggler = engine::core::Engine::juggler();
    if (!juggler) return;
    _tween1 = std::make_shared<engine::animation::Tween>(_skin, SLIDE_TIME, engine::animation::Transitions::LINEAR);
    _tween1->moveTo(_skin->x(), _skin->y() + SLIDE);
    _tween1->setOnComplete(runtime::Function(mLife.bind([this](const runtime::Array&) { completedHandler1(); })));
    juggler->add(_tween1);
}

// Resets the pointer only if the juggler still holds the tween. One that has already left the
// juggler stays in the member until the next run replaces it.
void Banner::stopTween(std::shared_ptr<engine::animation::Tween>& tween) {
    auto* juggler = engine::core::Engine::juggler();
    if (tween && juggler && juggler->contains(tween)) {
        juggler->remove(tween);
        tween.reset();
    }
}

// Serves both as the end of the downward slide and as part of the reset in showTip;
// _isFinishedShow tells the two apart.
void Banner::completedHandler1() {
    stopTween(_tween1);
    runtime::clearTimeout(_timeUint);
    _timeUint = 0;
    if (_isFinishedShow) _timeUint = runtime::setTimeout(mLife.bind([this] { showTweenTwo(); }), HOLD_MS);
}

void Banner::showTweenTwo() {
    auto* juggler = engine::core::Engine::juggler();
    if (!_skin || !juggler) return;
    _tween2 = std::make_shared<engine::animation::Tween>(_skin, SLIDE_TIME, engine::animation::Transitions::LINEAR);
    // Relative to the current position: after the slide down by 50, this ends exactly at the rest
    // position.
    _tween2->moveTo(_skin->x(), _skin->y() - SLIDE);
    _tween2->setOnComplete(runtime::Function(mLife.bind([this](const runtime::Array&) { completedHandler2(); })));
    juggler->add(_tween2);
}

void Banner::completedHandler2() {
    stopTween(_tween2);
    _isFinishedShow = true;
    if (isShown()) LayerMgr::TipsLayer->removeChild(_skin.get());
}

// ---------------------------------------------------------------- the two banners

void ChengjiuTip::endSingleton() {
    if (isShown()) LayerMgr::TipsLayer->removeChild(_skin.get());
}

ChengjiuTip::ChengjiuTip() { setUiRPath(LAYOUT); }

// Reads vo without a test, relying on updateInfo to have checked hasRecord() first.
void ChengjiuTip::fillLabels() {
    setLabel("_N_label_content", vo->des);
    setLabel("_N_label_prize2", std::to_string(vo->stone));
}

void TujianHeTip::endSingleton() {
    if (isShown()) LayerMgr::TipsLayer->removeChild(_skin.get());
}

TujianHeTip::TujianHeTip() { setUiRPath(LAYOUT); }

void TujianHeTip::fillLabels() {
    setLabel("_N_label_content", vo->zuHeName);
    std::string bonus = AwardRecords::attribute(vo->attributeType, vo->attributeValue);
    // Without a bonus text the label is left as it is.
    if (!bonus.empty()) setLabel("_N_label_prize", Config::LanguageConfig::textOrNumber(TEXT_BONUS) + bonus);
}

}  // namespace Module::sysTips::tips
