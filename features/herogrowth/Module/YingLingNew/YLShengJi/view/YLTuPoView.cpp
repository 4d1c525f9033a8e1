/*
 * Shows one hero with its fodder and, depending on the mode, either breaks the hero through or
 * feeds it the fodder. OnGetFromPool fixes mMode at each opening, and the select purposes,
 * captions, figures and button action follow from it. The button leads to runTP or runSJ, which
 * check the choice, ask for confirmation where the fodder looks too good to lose, and then send
 * 1517 or 1511. A breakthrough finishes in onTpEffect, which plays the success and schedules the
 * refresh and the tip. Subscriptions, alert answers and delayed steps sit in members that leave
 * clears, so none of them acts on a page that has left.
 */
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLTuPoView.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "core/common/Display/EffectMovie.h"
#include "display/events/Event.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectVo.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercTuPoCfgVo.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiMrg.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/PageParts.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLCard.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLList.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::YingLingNew::YLShengJi::view {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;
using Config::LanguageConfig;
using GameBase::WindowMgr::model::PopKey;
using manager::YLShengJiMrg;
using SelectHelper::model::YLSelectManager;
using Start::controller::YLCommonEvent;
using Start::controller::YLStartController;
using Start::model::YLStartManager;
using I = SelectHelper::model::YLSelectInstance;

namespace {

}  // namespace

// Breakthrough is only the starting mode, since OnGetFromPool sets mMode again from the shared
// TYPE.
YLTuPoView::YLTuPoView() : GrowthPage(KEY), mMode(YLShengJiMrg::TYPE_TUPO) { loadLayouts(LAYOUT); }

YLTuPoView::~YLTuPoView() = default;

// Picks the selection slot of the large card. Showing the hero and opening the picker both go
// through here, so a choice made in one mode never lands in the other mode's slot.
int32_t YLTuPoView::mainPurpose() const {
    return mMode == YLShengJiMrg::TYPE_SHENGJI ? I::MERC_SELECT_SHENGJI_MAIN : I::MERC_SELECT_TUPO_MAIN;
}

int32_t YLTuPoView::subPurpose() const {
    return mMode == YLShengJiMrg::TYPE_SHENGJI ? I::MERC_SELECT_SHENGJI_SUB : I::MERC_SELECT_TUPO_SUB;
}

// The figures come last because they are worked out from _mainMerc and _subArr, after the hero and
// the fodder have been shown.
void YLTuPoView::onInitView() {
    // The card builds after the page: the hero is shown again then.
    buildCardAndList(
        [this](engine::events::Event* e) { clickCard(e->data().as<Start::model::vo::MercBaseInfo>()); },
        [this] { updateMerc(); });
    mTouches += engine::events::onTap(*_mercView, [this] { onTouchHead(); });
    if (_btnSJ) mTouches += engine::events::onTap(*_btnSJ, [this] { _btnSJTouchHandler(); });

    updateMerc();
    updateList();
    updateInfo();
}

// ---- showing and leaving ----

void YLTuPoView::OnGetFromPool() {
    // Opened now: the mode the controller has just set is the page's until it is opened again.
    const int32_t type = YLShengJiMrg::getInstance()->TYPE;
    // Any value other than TYPE_SHENGJI becomes breakthrough, so mMode holds one of two values and
    // the checks elsewhere need no third case.
    mMode = type == YLShengJiMrg::TYPE_SHENGJI ? YLShengJiMrg::TYPE_SHENGJI : YLShengJiMrg::TYPE_TUPO;
    if (_list) _list->AddListener();
    ContentView::OnGetFromPool();
}

void YLTuPoView::onActive() {
    ContentView::onActive();
    refreshAll();
    // Clearing first keeps a single effect listener when the page is activated again without
    // leaving; two would play the success twice and queue the refresh and the tip twice.
    mEffectBus.clear();
    mEffectBus += GameDispatcher::addNotify(YLCommonEvent::MERC_SHOW_TP_EFFECT,
                                            runtime::Listener(this, &YLTuPoView::onTpEffect));
}

// Leaving stops the listening, the open confirmations, the request's delayed steps and its clip.
void YLTuPoView::leave() {
    // The five parts are independent, but all must go: a step left in mSteps would still redraw
    // the page or show the tip, and an answer left in mAlerts could still send a request.
    mInfoBus.clear();
    mEffectBus.clear();
    mAlerts.clear();
    mSteps.clear();
    stopWaitClip();
}

// Drops the earlier subscriptions before adding new ones, so refreshAll can run any number of
// times and a hero change is still heard once.
void YLTuPoView::listenInfo() {
    mInfoBus.clear();
    listenHeroChanges(mInfoBus);
}

// Used on activation and again after a successful breakthrough, where it also restores the
// listening that sendTP dropped.
void YLTuPoView::refreshAll() {
    refreshShown();
    listenInfo();
}

// ---- what is shown ----

void YLTuPoView::updateMerc() {
    if (skin()) showMain(mainPurpose());
}

void YLTuPoView::updateList() {
    if (skin()) showFodder(subPurpose());
}

void YLTuPoView::updateInfo() {
    const bool tupo = mMode == YLShengJiMrg::TYPE_TUPO;
    showCaptions(tupo ? TEXT_TP_1 : TEXT_SJ_1, tupo ? TEXT_TP_2 : TEXT_SJ_2, tupo ? TEXT_TP_BUTTON : TEXT_SJ_BUTTON);
    // Both figures are emptied first, so the early returns below leave blanks and not the numbers
    // of the hero shown before.
    putText(_addexp, "");
    putText(_totexp, "");
    if (!_mainMerc) return;
    // Level-up mode shows plain numbers: a gain of 300 with room for 1200 reads "300" and "1200".
    if (!tupo) {
        const auto feed = feedFigures(*_mainMerc, _subArr);
        putText(_addexp, std::to_string(feed.gain));
        putText(_totexp, std::to_string(feed.room));
        return;
    }
    auto figures = tupoFigures(*_mainMerc, TEXT_NEXT_AFTER, TEXT_CAP_MID, TEXT_CAP_AFTER);
    if (!figures.known) return;  // nothing to reach without the star's breakthrough row
    // At the last breakthrough the second caption gives way to the maximum text and the button
    // goes off. The totals below are still written.
    if (figures.maxed) {
        putText(_txt2, LanguageConfig::Get(TEXT_TP_MAX));
        setButtonOn(false);
    }
    putText(_totexp, figures.total);
    putText(_addexp, figures.add);
}

// ---- touches ----

void YLTuPoView::onTouchHead() {
    if (!skin()) return;
    // In breakthrough mode the fodder choice is dropped before a new hero is picked, so fodder
    // chosen for the former hero is not carried over. Level-up mode keeps its fodder.
    if (mMode == YLShengJiMrg::TYPE_TUPO) YLSelectManager::getInstance()->setSelectArr(I::MERC_SELECT_TUPO_SUB, {});
    openPicker(mainPurpose());
}

void YLTuPoView::clickCard(const Merc& record) {
    // A card with a real hero (id 1 or more) does nothing when touched. A null record or an id of
    // 0 counts as an empty place and opens the fodder picker.
    if (record && record->mercId >= 1) return;
    openPicker(subPurpose());
}

void YLTuPoView::_btnSJTouchHandler() {
    if (mMode == YLShengJiMrg::TYPE_TUPO) runTP();
    else runSJ();
}

// Missing fodder is reported before a missing hero, so with neither chosen only the fodder warning
// shows.
void YLTuPoView::runTP() {
    if (_subArr.empty()) return warn(TEXT_NO_FODDER);
    if (!_mainMerc) return warn(TEXT_NO_HERO);
    auto& store = *YLStartManager::getInstance();
    const int32_t cap = store.getLvLimit(*_mainMerc);
    // Asks first if a fodder hero beats the main one in level or in level cap; equal values do not
    // count. With a main hero at level 40 and cap 50, fodder at level 40 and cap 50 goes straight
    // through, while level 41 or cap 60 brings up the question.
    const bool higher = std::any_of(_subArr.begin(), _subArr.end(), [&](const Merc& merc) {
        return merc->mercLv > _mainMerc->mercLv || store.getLvLimit(*merc) > cap;
    });
    if (!higher) return sendTP();
    // The handler is bound through mAlerts, so leave voids it. Closing the box with anything but
    // OK sends nothing.
    Alert::show(LanguageConfig::Get(TEXT_HIGHER), Alert::OK | Alert::CANCEL,
                Alert::CloseHandler(mAlerts.bind([this](CloseEvent* e) {
                    if (e && e->detail == Alert::OK) sendTP();
                })),
                false, ALERT_WIDTH, ALERT_HEIGHT, alertLabels(TEXT_HIGHER_OK, TEXT_HIGHER_CANCEL));
}

void YLTuPoView::sendTP() {
    // Checked again because the confirmation is answered later, when the hero may no longer be
    // set. The fodder sent is likewise _subArr as it stands at that moment.
    if (!_mainMerc) return;
    // Hero changes go unheard from here until refreshAll listens again, so a change arriving with
    // the answer does not redraw the page ahead of the success effect.
    mInfoBus.clear();
    _hasReceive = false;
    after(WAIT_CLIP_AFTER, &YLTuPoView::PlayEffect);
    YLStartController::getInstance()->send1517(_mainMerc->mercId, _subArr);
}

void YLTuPoView::runSJ() {
    // Unlike runTP, an incomplete choice ends here without a warning.
    if (_subArr.empty() || !_mainMerc) return;
    auto& store = *YLStartManager::getInstance();
    // Only a star exactly equal to RISKY_STAR asks for confirmation. Fodder without a row in the
    // hero table counts as not risky.
    const bool risky = std::any_of(_subArr.begin(), _subArr.end(), [&store](const Merc& merc) {
        auto cfg = store.getMercInitCfgVo(merc->mercCfgId);
        return cfg && cfg->star == RISKY_STAR;
    });
    if (!risky) return sendSJ();
    Alert::show(LanguageConfig::Get(TEXT_STAR5), Alert::OK | Alert::CANCEL,
                Alert::CloseHandler(mAlerts.bind([this](CloseEvent* e) {
                    if (e && e->detail == Alert::OK) sendSJ();
                })),
                false, ALERT_WIDTH, ALERT_HEIGHT, alertLabels(TEXT_STAR5_OK, TEXT_STAR5_CANCEL));
}

void YLTuPoView::sendSJ() {
    if (!_mainMerc) return;
    // The waiting clip starts at once here, while a breakthrough waits WAIT_CLIP_AFTER before
    // showing it.
    PlayEffect();
    YLStartController::getInstance()->send1511(_mainMerc->mercId, _subArr);
}

// ---- the request's clip and the success ----

void YLTuPoView::onTpEffect() {
    // Marks the request as answered and ends the waiting clip before the success plays. The
    // refresh and the tip (1500 ms) each count from this moment, not from one another.
    _hasReceive = true;
    stopWaitClip();
    playSuccess();
    after(REFRESH_AFTER, &YLTuPoView::refreshAll);
    after(TIP_AFTER, &YLTuPoView::showDone);
}

void YLTuPoView::showDone() { warn(TEXT_DONE); }

void YLTuPoView::after(double ms, void (YLTuPoView::*step)()) {
    // Binding through mSteps lets leave cancel the step's effect even though the timer itself
    // still runs out.
    runtime::setTimeout(mSteps.bind([this, step] { (this->*step)(); }), ms);
}

}  // namespace Module::YingLingNew::YLShengJi::view
