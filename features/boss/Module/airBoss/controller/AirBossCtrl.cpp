/*
 * Joins the world boss screen, its countdown clock and the server messages. Requests go out
 * through _Socket; the answers reach handle2401 to handle2406, which store state in AirBossManager
 * or pass values to the held page, and leave the page alone when screen() is null. registerClock
 * hangs the countdown and three periodic workers on the shared clock. A fight runs from toFifht
 * through handle2402 into the battle scene; handle2403 then shows the result and onResultClosed
 * leaves the scene. dispose must take the workers off the clock, because they point at this
 * controller.
 */
#include "features/boss/Module/airBoss/controller/AirBossCtrl.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "features/boss/Module/airBoss/model/AirBossManager.h"
#include "features/boss/Module/airBoss/model/AirBossTimeCtrl.h"
#include "features/boss/Module/airBoss/view/AirBossEnter.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "net/Socket/airbossCmd/SCMD2401.h"
#include "net/Socket/airbossCmd/SCMD2402.h"
#include "net/Socket/airbossCmd/SCMD2403.h"
#include "net/Socket/airbossCmd/SCMD2404.h"
#include "net/Socket/airbossCmd/SCMD2404Get.h"
#include "net/Socket/airbossCmd/SCMD2405.h"
#include "net/Socket/airbossCmd/SCMD2406.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/BaseData/BaseInt.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"

namespace Module::airBoss::controller {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;
using Config::LanguageConfig;
using model::AirBossManager;
using model::AirBossTimeCtrl;
using view::AirBossEnter;

namespace {

// Takes a language text id; handle2403 joins texts with numbers and so calls Alert::show itself.
std::shared_ptr<Alert> alert(int32_t text, int32_t flags, Alert::CloseHandler handler = nullptr, bool modal = true,
                             const runtime::Value& para = runtime::Value::null()) {
    return Alert::show(LanguageConfig::Get(text), flags, std::move(handler), modal, 370, 200, para);
}

// Adding and removing both build the listener here, so both name the same page and method. The
// listener holds the page by plain pointer, so it has to be removed before the page goes away.
AirBossTimeCtrl::Listener restListener(AirBossEnter& page) {
    return AirBossTimeCtrl::Listener(&page, &AirBossEnter::updateRestTime);
}

AirBossTimeCtrl::Listener cdListener(AirBossEnter& page) {
    return AirBossTimeCtrl::Listener(&page, &AirBossEnter::updateCD);
}

}  // namespace

AirBossCtrl::AirBossCtrl() : _airBossView(KEY) {
    // Creates the manager up front, which also starts the loading of the award table, before a
    // message handler needs it.
    AirBossManager::getInstance();
    mSubs += GameDispatcher::addNotify(GameBase::WindowMgr::model::PopKey::showEvent(KEY),
                                       runtime::Listener([this] { showAirBossView(); }));
    mSubs += GameDispatcher::addNotify(Welfare::controller::WelfareEvent::WELFARE_GG_CHANGE,
                                       runtime::Listener([this] { adjustTabPanel(); }));
    mSubs += on(this, &AirBossCtrl::handle2401);
    mSubs += on(this, &AirBossCtrl::handle2402);
    mSubs += on(this, &AirBossCtrl::handle2403);
    mSubs += on(this, &AirBossCtrl::handle2404);
    mSubs += on(this, &AirBossCtrl::handle2405);
    mSubs += on(this, &AirBossCtrl::handle2406);
}

AirBossCtrl::~AirBossCtrl() {
    // Covers a controller destroyed without dispose(); after dispose() both handles are already 0.
    runtime::clearTimeout(mResultTimer);
    runtime::clearTimeout(mAutoClearTimer);
}

view::AirBossEnter* AirBossCtrl::screen() const { return _airBossView.page().get(); }

// `restEnd` is the moment the rest countdown runs to. Both callers pass prepareTime, so the page
// first counts down to the start; testIsStart switches it to the end time once the window has
// begun.
void AirBossCtrl::registerClock(AirBossEnter& page, uint32_t restEnd) {
    auto clock = AirBossTimeCtrl::getInstance();
    clock->addFormatTimeListener(restEnd, restListener(page), AirBossTimeCtrl::HH_MM_SS);
    clock->addTimeWorker(TEST_START_TICKS, AirBossTimeCtrl::Worker(this, &AirBossCtrl::testIsStart));
    clock->addTimeWorker(BLOOD_TICKS, AirBossTimeCtrl::Worker(this, &AirBossCtrl::requestBossBlood));
    clock->addTimeWorker(SCORE_TICKS, AirBossTimeCtrl::Worker(this, &AirBossCtrl::requestScore));
}

void AirBossCtrl::removeWorkers() {
    // Looks into the singleton's slot and does not call getInstance(), so a teardown does not
    // create a new clock just to remove workers from it.
    auto& clock = ::common::Singleton<AirBossTimeCtrl>::slot();
    if (!clock) return;
    clock->removeTimeWorker(AirBossTimeCtrl::Worker(this, &AirBossCtrl::testIsStart));
    clock->removeTimeWorker(AirBossTimeCtrl::Worker(this, &AirBossCtrl::requestBossBlood));
    clock->removeTimeWorker(AirBossTimeCtrl::Worker(this, &AirBossCtrl::requestScore));
}

void AirBossCtrl::showAirBossView() {
    // The clock is registered only when the page is newly taken from the pool. Showing a page that
    // is still held skips this, and screen() is valid from here on in both cases.
    if (!screen()) registerClock(_airBossView.take(), AirBossManager::prepareTime());
    auto& page = *screen();
    page.popView();
    // The last 2401 may be older than this page, so its boss is shown at once; with none received
    // yet the page waits for the answer to requestBossBlood.
    if (const auto& info = AirBossManager::getInstance()->s2401()) page.updateBossInfo(info->a_bossId, info->b_mongId);
    // isOpen is also true before prepareTime, so the clock already runs during the countdown to
    // the start.
    if (AirBossManager::isOpen()) {
        AirBossTimeCtrl::getInstance()->start();
        requestBossBlood();
        requestScore();
        requestCDInfo();
    }
}

void AirBossCtrl::OnAirBossEnterClosed() { _airBossView.onClosed(); }

// Runs when the activity registry changes while the page is held. An open activity gets its
// countdown from the new prepareTime; a closed one loses its listeners and workers and has its
// timers set to zero.
void AirBossCtrl::adjustTabPanel() {
    auto* page = screen();
    if (!page) return;
    if (AirBossManager::isOpen()) {
        registerClock(*page, AirBossManager::prepareTime());
        return;
    }
    auto clock = AirBossTimeCtrl::getInstance();
    // The listeners go before the zeros are written, so a later tick cannot overwrite them.
    clock->removeFormatTimeListener(0, restListener(*page));
    clock->removeFormatTimeListener(0, cdListener(*page));
    removeWorkers();
    requestScore();
    requestBossBlood();
    // updateCD also calls autoFight, which sends nothing here: a boss that is not open is not
    // started either.
    page->updateCD(CD_ZERO);
    page->updateRestTime(REST_ZERO);
}

// Polled by the clock until the window has begun. It then replaces the countdown to the start by
// one to endTime and removes itself, so the switch happens once per registration.
void AirBossCtrl::testIsStart() {
    auto* page = screen();
    if (!AirBossManager::isStart() || !page) return;
    auto clock = AirBossTimeCtrl::getInstance();
    clock->removeFormatTimeListener(0, restListener(*page));
    clock->addFormatTimeListener(AirBossManager::endTime(), restListener(*page), AirBossTimeCtrl::HH_MM_SS);
    clock->removeTimeWorker(AirBossTimeCtrl::Worker(this, &AirBossCtrl::testIsStart));
}

void AirBossCtrl::requestBossBlood() { _Socket->sendMessage(CMD_BLOOD); }

void AirBossCtrl::requestScore() { _Socket->sendMessage(CMD_SCORE, common::BaseData::Int8(0)); }

void AirBossCtrl::requestCDInfo() { _Socket->sendMessage(CMD_CD, common::BaseData::Int8(0)); }

void AirBossCtrl::toFifht() { _Socket->sendMessage(CMD_FIGHT, AirBossManager::bossId()); }

void AirBossCtrl::requestAttackBoss() {
    // The automatic mode is tested first: while it is on, a manual attack only offers to switch
    // the automatic modes off, and YES leads to clearAuto.
    if (AirBossManager::getInstance()->isAutofight) {
        alert(TEXT_AUTO_ON, Alert::YES | Alert::NO, mSubs.bind([this](CloseEvent* e) { clearAuto(e); }));
        return;
    }
    if (AirBossManager::isOpen()) {
        toFifht();
        return;
    }
    alert(TEXT_CLOSED, Alert::OK);
}

void AirBossCtrl::requestClearCD() {
    auto model = AirBossManager::getInstance();
    // Either automatic mode blocks the manual clearing, whereas requestAttackBoss looks at the
    // automatic fight alone.
    if (model->isAutoCd || model->isAutofight) {
        alert(TEXT_AUTO_ON, Alert::YES | Alert::NO, mSubs.bind([this](CloseEvent* e) { clearAuto(e); }));
        return;
    }
    if (!AirBossManager::inCD()) {
        alert(TEXT_NOT_IN_CD, Alert::OK);
        return;
    }
    // The alert may outlive the controller (a logout while it is open).
    alert(TEXT_CLEAR_ASK, Alert::YES | Alert::NO, mSubs.bind([this](CloseEvent* e) {
        // NO, or a close without an event, sends nothing and leaves the cool-down as it is.
        if (e && e->detail == Alert::YES) _Socket->sendMessage(CMD_CLEAR_CD, common::BaseData::Int8(0));
    }));
}

void AirBossCtrl::clearAuto(CloseEvent* event) {
    // The page does the work, because the two flags and their ticks have to change together.
    if (!event || event->detail != Alert::YES) return;
    if (auto* page = screen()) page->clearAuto();
}

void AirBossCtrl::requestAirBossResult() { _Socket->sendMessage(CMD_RESULT, AirBossManager::bossId()); }

// Called from the page's updateCD and when the player switches the mode on. Calls that fail a
// condition leave autoTime as it is, so the count goes on from there later.
void AirBossCtrl::autoFight() {
    auto model = AirBossManager::getInstance();
    if (!AirBossManager::isStart() || AirBossManager::inCD() || !model->isAutofight || !AirBossManager::isOpen() ||
        !model->isInAriBossViw)
        return;
    // The boss battle is running: its cool-down is not known yet, and a fight
    // request now would only be refused.
    if (_isInScene) return;
    // From autoTime 0, ten passing calls raise it to 10 and the eleventh sends the fight and sets
    // it back to 0. This spaces the requests out while the answer is still on its way.
    if (autoTime == AUTO_FIGHT_EVERY) {
        toFifht();
        autoTime = 0;
    } else {
        ++autoTime;
    }
}

// Pays for ending the cool-down when the automatic mode is on, the page is active, and the boss
// has started and is cooling down. With too few diamonds it offers the recharge window instead.
void AirBossCtrl::autoClearCD() {
    const int32_t cost = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_CLEAR_COST).toInt();
    auto model = AirBossManager::getInstance();
    if (!AirBossManager::isStart() || !model->isAutoCd || !AirBossManager::inCD() || !AirBossManager::isOpen() ||
        !model->isInAriBossViw)
        return;
    // A balance equal to the cost is enough: cost 20 with 20 diamonds sends the request, 19 leads
    // to the alert.
    if (Config::AccountInfo::diamond >= cost) {
        _Socket->sendMessage(CMD_CLEAR_CD, common::BaseData::Int8(0));
        return;
    }
    // One recharge question at a time; GoCharge empties the handle when it is answered.
    if (_autoCdAlert) return;
    _autoCdAlert =
        alert(TEXT_NO_DIAMONDS, Alert::OK | Alert::CANCEL, mSubs.bind([this](CloseEvent* e) { GoCharge(e); }), true,
              runtime::Value::object({{Alert::OK_LABEL_KEY, runtime::Value(LanguageConfig::Get(TEXT_RECHARGE))},
                                      {Alert::CANCEL_LABEL_KEY, runtime::Value(LanguageConfig::Get(TEXT_CANCEL))},
                                      {"pay", runtime::Value(cost)}}));
}

void AirBossCtrl::GoCharge(CloseEvent* event) {
    if (event && event->detail == Alert::OK && !event->param.isNull() && !event->param.isUndefined())
        GameDispatcher::sendNotify(GameBase::WindowMgr::model::PopKey::contentEvent(RECHARGE_AREA),
                                   runtime::Value(RECHARGE_KEY));
    // Reset for any answer, also CANCEL, since a handle left set would keep autoClearCD from
    // asking again.
    _autoCdAlert.reset();
}

// Shared end of a result, reached by the player's click, by the timer in handle2403 or by a second
// 2403. The timer is cleared first so that it cannot close the same result again after a click.
void AirBossCtrl::onResultClosed() {
    runtime::clearTimeout(mResultTimer);
    mResultTimer = 0;
    mResultAlert.reset();
    // Set before the scene is left: AirBossEnter::onActive reads the flag, skips its own
    // autoClearCD once and leaves that to the timer set below.
    AirBossManager::getInstance()->isNowComfromAriBoss = true;
    GameBase::MinorFight::controller::MinorController::getInstance()->exitScene();
    // A pending timer is dropped first, so two results in quick succession lead to one
    // autoClearCD, 3000 ms after the later one.
    runtime::clearTimeout(mAutoClearTimer);
    mAutoClearTimer = runtime::setTimeout(mSubs.bind([this] {
        mAutoClearTimer = 0;
        autoClearCD();
    }),
                                          AUTO_CLEAR_AFTER_MS);
}

void AirBossCtrl::handle2401(const std::shared_ptr<Socket::airbossCmd::SCMD2401>& m) {
    // Kept even with no page open, so showAirBossView and bossId() can use it later.
    AirBossManager::getInstance()->parse2401(m);
    if (auto* page = screen()) {
        page->updateBossInfo(m->a_bossId, m->b_mongId);
        page->updateBossBlood(m->c_curBlood, m->d_totalBlood);
    }
}

void AirBossCtrl::handle2402(const std::shared_ptr<Socket::airbossCmd::SCMD2402>& m) {
    if (auto* page = screen()) page->closeOtherView();
    // Raised before the scene switch, so autoFight is already blocked while the battle loads.
    _isInScene = true;
    GameBase::MinorFight::controller::MinorController::getInstance()->switchScene(m->a_copyId);
}

void AirBossCtrl::handle2403(const std::shared_ptr<Socket::airbossCmd::SCMD2403>& m) {
    _isInScene = false;
    requestScore();
    // The answer, a 2406, brings the cool-down end that autoFight and autoClearCD test.
    requestCDInfo();
    // A result still open (a second 2403) closes first, as the player would see it go.
    if (auto open = mResultAlert) {
        open->destroyAlert(open.get());
        onResultClosed();
    }
    const std::string text = LanguageConfig::Get(TEXT_MERIT) + std::to_string(m->a_gongxun) +
                             LanguageConfig::Get(TEXT_GOLD) + std::to_string(m->b_gold);
    mResultAlert =
        Alert::show(text, Alert::YES, mSubs.bind([this](CloseEvent*) { onResultClosed(); }), false, 370, 200);
    // The timer holds the alert weakly and compares it with mResultAlert, so it neither keeps a
    // closed alert alive nor ends a newer result.
    std::weak_ptr<Alert> shown = mResultAlert;
    mResultTimer = runtime::setTimeout(mSubs.bind([this, shown] {
        // The timer has fired, so its handle is zeroed before onResultClosed would clear it.
        mResultTimer = 0;
        auto open = shown.lock();
        if (!open || open != mResultAlert) return;
        // Its own handle: no other alert is touched.
        open->destroyAlert(open.get());
        onResultClosed();
    }),
                                       RESULT_SHOWN_MS);
}

void AirBossCtrl::handle2404(const std::shared_ptr<Socket::airbossCmd::SCMD2404>& m) {
    auto* page = screen();
    if (!page) return;
    page->updateScore(m->a_gongxun, m->b_rank);
    // Both lists need a first entry that is not null; the page shows one reward from each, so
    // further entries are not read.
    if (!m->c_rankGets.empty() && !m->d_killGets.empty() && m->c_rankGets.front() && m->d_killGets.front())
        page->updateGets(m->c_rankGets.front()->a_id, m->d_killGets.front()->a_id);
}

void AirBossCtrl::handle2405(const std::shared_ptr<Socket::airbossCmd::SCMD2405>& m) {
    // No page call is needed: the manager raises its rank event for whoever listens.
    AirBossManager::getInstance()->parse2405(m);
}

void AirBossCtrl::handle2406(const std::shared_ptr<Socket::airbossCmd::SCMD2406>& m) {
    // Stored before the listener is added, because cdTime() below reads the value back as the
    // countdown's end.
    AirBossManager::getInstance()->setCdTime(m->a_cdtime);
    if (auto* page = screen())
        AirBossTimeCtrl::getInstance()->addFormatTimeListener(AirBossManager::cdTime(), cdListener(*page),
                                                              AirBossTimeCtrl::MM_SS);
}

void AirBossCtrl::disposeViewResource() { _airBossView.dispose(); }

// Timers and workers go first, as they could still call into the controller; then the page, the
// subscriptions with their bound alert answers, and the base class last.
void AirBossCtrl::dispose() {
    runtime::clearTimeout(mResultTimer);
    runtime::clearTimeout(mAutoClearTimer);
    mResultTimer = mAutoClearTimer = 0;
    removeWorkers();
    _airBossView.dispose();
    mSubs.clear();
    MGController::dispose();
}

}  // namespace Module::airBoss::controller
