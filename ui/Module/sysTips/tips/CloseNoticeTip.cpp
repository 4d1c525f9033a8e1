/*
 * Brings up the notice in stages: the constructor requests the main atlas, its arrival sets the
 * layout path, and onInitView then calls showTip. From there a timer callback rewrites the
 * remaining time until the server clock has passed leftTime. Callers set desc and leftTime before
 * showTip; if the skin is not there yet, the call from onInitView picks the values up.
 */
#include "ui/Module/sysTips/tips/CloseNoticeTip.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "services/common/Time/TimerManage.h"

namespace Module::sysTips::tips {

CloseNoticeTip::CloseNoticeTip() {
    loadTextureAltas({"main/main.png", "main/main.xml"}, [this] { altasLoadCompleted(); });
}

CloseNoticeTip::~CloseNoticeTip() { mTimer.cancel(); }

void CloseNoticeTip::altasLoadCompleted() { setUiRPath(LAYOUT); }

void CloseNoticeTip::onInitView() {
    if (auto* background = q(BACKGROUND)) background->setTouchable(false);
    showTip();
}

void CloseNoticeTip::showTip() {
    // An empty announcement counts as nothing to show, so neither the skin nor the timer is
    // started.
    if (!_skin || desc.empty()) return;
    if (auto& layer = GameBase::LayerMgr::LayerMgr::TipsLayer) layer->addChild(_skin);
    if (auto* content = t(CONTENT_LABEL, _skin.get()))
        content->setText(Config::LanguageConfig::textOrNumber(TEXT_NOTICE) + desc);
    // Interval 0: every pass of the timer service, that is every frame.
    mTimer = common::Time::TimerManage::getInstance().Add(
        0, common::Time::TimerManage::Callback(this, &CloseNoticeTip::onTimer));
}

void CloseNoticeTip::onTimer() {
    if (!_skin) return;
    if (auto* time = t(TIME_LABEL, _skin.get()))
        time->setText(Config::LanguageConfig::textOrNumber(TEXT_TIME_LEFT) +
                      GameBase::TimeMgr::TimeUtil::getTimeStr(leftTime, 2, 0));
    // The comparison is strict: with leftTime 1000 the notice is still up at server second 1000
    // and goes at 1001.
    if (leftTime < GameBase::TimeMgr::TimeMgr::getInstance()->serverTimeSec()) {
        leftTime = 0;
        mTimer.cancel();
        takeOff();
    }
}

void CloseNoticeTip::OnTouchHandler(engine::events::TouchEvent*) { takeOff(); }

// Checks the parent first, since a touch, the timer and dispose can each get here after the skin
// has already left.
void CloseNoticeTip::takeOff() {
    auto& layer = GameBase::LayerMgr::LayerMgr::TipsLayer;
    if (_skin && layer && _skin->parent() == layer.get()) layer->removeChild(_skin.get());
}

void CloseNoticeTip::dispose() {
    ModuleBaseView::dispose();
    mTimer.cancel();
    takeOff();
}

}  // namespace Module::sysTips::tips
