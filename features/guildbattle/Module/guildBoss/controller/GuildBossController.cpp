/*
 * Connects the guild boss screen, the model, the server messages and the guild boss clock.
 * Requests go out through the toGet and similar methods; the replies come back to the handlers,
 * which update the model, the screen or both, and work without a screen. While the activity is
 * open, clock workers poll boss state and scores, and listeners redraw the countdowns. A fight
 * runs from toFight() through handler1157(), which enters the scene, and handler1158(), which
 * shows the result, to resultClosed(), which leaves the scene and later tries to clear the CD.
 */
#include "features/guildbattle/Module/guildBoss/controller/GuildBossController.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/guildbattle/Module/WireFields.h"
#include "features/guildbattle/Module/guildBoss/controller/GuildBossTimeCtrl.h"
#include "features/guildbattle/Module/guildBoss/model/GuildBossEventDefine.h"
#include "features/guildbattle/Module/guildBoss/model/GuildBossManager.h"
#include "features/guildbattle/Module/guildBoss/view/GuildBossView.h"
#include "net/Socket/guildBossCmd/CCMD1156.h"
#include "net/Socket/guildBossCmd/CCMD1157.h"
#include "net/Socket/guildBossCmd/CCMD1158.h"
#include "net/Socket/guildBossCmd/CCMD1159.h"
#include "net/Socket/guildBossCmd/CCMD1160.h"
#include "net/Socket/guildBossCmd/CCMD1161.h"
#include "net/Socket/guildBossCmd/CCMD1162.h"
#include "net/Socket/guildBossCmd/CCMD1163.h"
#include "net/Socket/guildBossCmd/SCMD1156.h"
#include "net/Socket/guildBossCmd/SCMD1157.h"
#include "net/Socket/guildBossCmd/SCMD1158.h"
#include "net/Socket/guildBossCmd/SCMD1159.h"
#include "net/Socket/guildBossCmd/SCMD1160.h"
#include "net/Socket/guildBossCmd/SCMD1161.h"
#include "net/Socket/guildBossCmd/SCMD1163.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::guildBoss::controller {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;
using Config::LanguageConfig;
using GameBase::MinorFight::controller::MinorController;
using GameBase::WindowMgr::model::PopKey;
using GuildBattle::num;
using model::GuildBossManager;
using view::GuildBossView;
namespace msg = ::Socket::guildBossCmd;

namespace {
GuildBossManager& model() { return *GuildBossManager::getInstance(); }
GuildBossTimeCtrl& clock() { return *GuildBossTimeCtrl::getInstance(); }
}  // namespace

GuildBossController::GuildBossController() : _guildBossView(KEY) {
    initEventListeners();
    initSocketListeners();
}

// Other singletons may be gone already here (the end of the process): the
// clock is left in dispose(), which the singleton's end runs first.
GuildBossController::~GuildBossController() {
    cancelTimers();
    mSubs.clear();
}

// An id of 0 means no timer is pending. Setting both to 0 lets dispose() and then the destructor
// call this without clearing an id twice.
void GuildBossController::cancelTimers() {
    if (mResultTimer) runtime::clearTimeout(mResultTimer);
    if (mAutoCdTimer) runtime::clearTimeout(mAutoCdTimer);
    mResultTimer = 0;
    mAutoCdTimer = 0;
}

void GuildBossController::dispose() {
    cancelTimers();
    mSubs.clear();
    // Takes out the workers bound to this object, which would otherwise be called after it is
    // gone. current() may give null, and then there is nothing to remove.
    if (auto c = GuildBossTimeCtrl::current()) c->removeReceiver(this);
}

void GuildBossController::disposeViewResource() { _guildBossView.dispose(); }

void GuildBossController::initEventListeners() {
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(KEY),
                                       runtime::Listener(this, &GuildBossController::showGuildBossView));
    mSubs +=
        GameDispatcher::addNotify(WELFARE_GG_CHANGE, runtime::Listener(this, &GuildBossController::adjustTabPanel));
    // Leaving the scene by any road: a lost result must not keep the main buttons locked.
    mSubs += GameDispatcher::addNotify(GameBase::MinorFight::event::SceneEvent::EXIT_SCENE,
                                       runtime::Listener(this, &GuildBossController::leftScene));
    // The home page's guild boss marker needs the membership, which may come after
    // the activities (a reconnection forgets it until 1100 comes again).
    mSubs += GameDispatcher::addNotify(Guild::event::GuildEvent::GUILD_HELP_INFO_CHANGE, runtime::Listener([] {
        GameDispatcher::sendNotify(::common::Events::MGEvents::MAINPAGE_OPEN_CHANGE);
    }));
}

void GuildBossController::initSocketListeners() {
    mSubs += on(this, &GuildBossController::handler1156);
    mSubs += on(this, &GuildBossController::handler1157);
    mSubs += on(this, &GuildBossController::handler1158);
    mSubs += on(this, &GuildBossController::handler1159);
    mSubs += on(this, &GuildBossController::handler1160);
    mSubs += on(this, &GuildBossController::handler1161);
    mSubs += on(this, &GuildBossController::handler1163);
}

void GuildBossController::leftScene() { model().isInScene = false; }

// May run repeatedly while the activity is open, because the clock replaces an equal listener or
// worker instead of adding a second one. A repeat after the start puts the countdown back on
// prepareTime() until testIsStart() next runs.
void GuildBossController::adjustTabPanel() {
    if (GuildBossManager::isOpen())
        addTimeListeners();
    else
        removeTimeListeners();
}

void GuildBossController::addTimeListeners() {
    // With no screen nothing is registered; showGuildBossView() does it when it takes a new one.
    const auto& screen = _guildBossView.page();
    if (!screen) return;
    auto& c = clock();
    // Counts down to prepareTime() at first; testIsStart() later moves the same listener to
    // endTime(). The weak binding keeps the clock from owning the screen.
    c.addFormatTimeListener(GuildBossManager::prepareTime(),
                            GuildBossTimeCtrl::Listener::weak(screen, &GuildBossView::updateRestTime),
                            GuildBossTimeCtrl::HH_MM_SS);
    c.addTimeWorker(RESTART_TICKS, GuildBossTimeCtrl::Worker(this, &GuildBossController::testIsStart));
    // The intervals count clock ticks on a counter all workers share: with 30 the worker runs on
    // ticks 30, 60, 90, so the first call can come sooner than 30 ticks after this line.
    c.addTimeWorker(BOSS_TICKS, GuildBossTimeCtrl::Worker(this, &GuildBossController::toGetServerBossInfo));
    c.addTimeWorker(SCORE_TICKS, GuildBossTimeCtrl::Worker(this, &GuildBossController::toGetBossScores));
}

void GuildBossController::testIsStart() {
    const auto& screen = _guildBossView.page();
    if (!GuildBossManager::isStart() || !screen) return;
    auto& c = clock();
    // The listener equals the one added in addTimeListeners(), so the clock drops the old
    // countdown and only the new end time drives the label.
    c.addFormatTimeListener(GuildBossManager::endTime(),
                            GuildBossTimeCtrl::Listener::weak(screen, &GuildBossView::updateRestTime),
                            GuildBossTimeCtrl::HH_MM_SS);
    // The switch is needed once, so the worker takes itself out. It may do so during a tick
    // because the clock walks a copy of its list.
    c.removeTimeWorker(GuildBossTimeCtrl::Worker(this, &GuildBossController::testIsStart));
}

void GuildBossController::removeTimeListeners() {
    const auto& screen = _guildBossView.page();
    if (!screen) return;
    auto& c = clock();
    // The clock ignores the time argument when removing and matches by listener alone, so 0 serves
    // for both countdowns.
    c.removeFormatTimeListener(0, GuildBossTimeCtrl::Listener::weak(screen, &GuildBossView::updateRestTime));
    c.removeFormatTimeListener(0, GuildBossTimeCtrl::Listener::weak(screen, &GuildBossView::updateCD));
    c.removeTimeWorker(GuildBossTimeCtrl::Worker(this, &GuildBossController::testIsStart));
    c.removeTimeWorker(GuildBossTimeCtrl::Worker(this, &GuildBossController::toGetServerBossInfo));
    c.removeTimeWorker(GuildBossTimeCtrl::Worker(this, &GuildBossController::toGetBossScores));
    // The polling workers are gone now, so one last request each fetches the closing state.
    toGetBossScores();
    toGetServerBossInfo();
    // Written after the listeners are removed, so no later tick puts an old countdown over the
    // zeros.
    screen->updateCD(GuildBossView::CD_ZERO);
    screen->updateRestTime(GuildBossView::REST_ZERO);
}

void GuildBossController::showGuildBossView() {
    // Must be read before tryTake(); afterwards page() no longer tells a new screen from one
    // already held.
    const bool held = _guildBossView.page() != nullptr;
    auto* screen = _guildBossView.tryTake();
    if (!screen) return;
    // A screen that was already held keeps its listeners. Adding them again would set a running
    // countdown back to prepareTime().
    if (!held) addTimeListeners();
    screen->popView();
    toGetOrSetIndex(TYPE_GET, 0);
    // Shows the boss the model already knows, without waiting for the reply to 1156.
    if (model().getCurrentBossInfo()) screen->updateBossInfo(model().bossId());
    if (GuildBossManager::isOpen()) {
        // Starting a running clock does nothing, so each showing may call it.
        clock().start();
        toGetServerBossInfo();
        toGetBossScores();
        toGetBossCD();
    }
}

void GuildBossController::toGetServerBossInfo() { send(std::make_shared<msg::CCMD1156>()); }

void GuildBossController::handler1156(const std::shared_ptr<msg::SCMD1156>& m) {
    // The model is updated even without a screen, since toGetBossResult() and autoFight() read the
    // boss from it.
    model().updateCurrentBossInfo(m);
    if (const auto& screen = _guildBossView.page()) {
        screen->updateBossInfo(num(m->a_bossId));
        screen->updateBossBlood(num(m->b_curBlood), num(m->c_totalBlood));
    }
}

void GuildBossController::toFight(int32_t bossId) {
    auto request = std::make_shared<msg::CCMD1157>();
    request->a_bossId = ::Socket::Int32(bossId);
    send(request);
}

void GuildBossController::handler1157(const std::shared_ptr<msg::SCMD1157>& m) {
    if (const auto& screen = _guildBossView.page()) screen->closeOtherView();
    // Set before the switch, so that code run by it already sees the flag; taken back when
    // switchScene() refuses.
    model().isInScene = true;
    if (!MinorController::getInstance()->switchScene(num(m->a_copyId))) model().isInScene = false;
}

void GuildBossController::toGetBossResult() {
    auto request = std::make_shared<msg::CCMD1158>();
    request->a_bossId = ::Socket::Int32(model().bossId());
    send(request);
}

void GuildBossController::handler1158(const std::shared_ptr<msg::SCMD1158>& m) {
    model().isInScene = false;
    // Merit and CD may have changed with the fight, so both are asked for again.
    toGetBossScores();
    toGetBossCD();
    // The timer of an earlier result must not close the new alert.
    if (mResultTimer) runtime::clearTimeout(mResultTimer);
    mResultTimer = 0;
    // A result still up is replaced; the close step runs once, for the new one.
    if (auto old = std::move(mResultAlert)) old->destroyAlert(old.get());
    mResultAlert = Alert::show(LanguageConfig::Get(TEXT_RESULT) + std::to_string(num(m->a_gongxun)), Alert::YES,
                               mSubs.bind([this](CloseEvent*) { resultClosed(); }), false, 370, 200);
    // Closes the result after 2000 ms if the player has not done so. Both ways lead to
    // resultClosed().
    mResultTimer = runtime::setTimeout(mSubs.bind([this] {
        // The timer has fired, so its id is dropped before resultClosed() could try to clear it.
        mResultTimer = 0;
        // Only this result alert is closed, never whatever else is on top.
        if (auto alert = mResultAlert) {
            alert->destroyAlert(alert.get());
            resultClosed();
        }
    }),
                                       RESULT_CLOSE_MS);
}

// Cancels the closing timer first, so a result closed by hand is not closed again. The flag is set
// before exitScene(), so code run by the exit can already see it.
void GuildBossController::resultClosed() {
    if (mResultTimer) runtime::clearTimeout(mResultTimer);
    mResultTimer = 0;
    mResultAlert.reset();
    model().isNowComfromAriBoss = true;
    MinorController::getInstance()->exitScene();
    if (mAutoCdTimer) runtime::clearTimeout(mAutoCdTimer);
    // Waits 3000 ms after the result closes before looking at the CD. With the 2000 ms of an
    // untouched result, that is about 5 seconds after the result appeared. A newer result restarts
    // the wait.
    mAutoCdTimer = runtime::setTimeout(mSubs.bind([this] {
        mAutoCdTimer = 0;
        autoClearCD();
    }),
                                       AUTO_CD_AFTER_MS);
}

void GuildBossController::autoClearCD() {
    auto& m = model();
    // Checked when the timer fires and not when it is set, because the player may have left the
    // view or changed the option in between.
    if (!GuildBossManager::isStart() || !m.isAutoCd || !GuildBossManager::inCD() || !GuildBossManager::isOpen() ||
        !m.isInAriBossView)
        return;
    // With 10 diamonds the request goes out; with 9 the player is offered the charge page. Nothing
    // is deducted here.
    if (Config::AccountInfo::diamond >= AUTO_CD_DIAMONDS) {
        toClearCD();
        return;
    }
    // Only one such alert at a time; GoCharge() frees the slot whichever button closes it.
    if (autoCdAlert) return;
    autoCdAlert = Alert::show(LanguageConfig::Get(TEXT_NO_DIAMONDS), Alert::OK | Alert::CANCEL,
                              mSubs.bind([this](CloseEvent* e) { GoCharge(e); }), true, 370, 200,
                              runtime::Value::object({{Alert::OK_LABEL_KEY, LanguageConfig::Get(TEXT_CHARGE)},
                                                      {Alert::CANCEL_LABEL_KEY, LanguageConfig::Get(TEXT_CANCEL)}}));
}

void GuildBossController::GoCharge(CloseEvent* event) {
    // Only OK with a param present opens the charge page; cancelling just falls through to the
    // reset.
    if (event && event->detail == Alert::OK && !event->param.isNullish())
        GameDispatcher::sendNotify(CHARGE_EVENT, runtime::Value(CHARGE_KEY));
    autoCdAlert.reset();
}

void GuildBossController::toGetBossScores() { send(std::make_shared<msg::CCMD1159>()); }

void GuildBossController::handler1159(const std::shared_ptr<msg::SCMD1159>& m) {
    // Merit and rank are not stored, so a reply that finds no screen is dropped;
    // showGuildBossView() asks again while the activity is open.
    if (const auto& screen = _guildBossView.page()) screen->updateScore(num(m->a_gongxun), num(m->b_rank));
}

void GuildBossController::toGetBossRank() { send(std::make_shared<msg::CCMD1160>()); }

void GuildBossController::handler1160(const std::shared_ptr<msg::SCMD1160>& m) { model().updateBossRankInfo(m); }

void GuildBossController::toGetBossCD() { send(std::make_shared<msg::CCMD1161>()); }

void GuildBossController::handler1161(const std::shared_ptr<msg::SCMD1161>& m) {
    // Stored first, because cdTime() below is read from the model, and autoClearCD() needs it even
    // when no screen is up. A repeated reply replaces the running countdown.
    model().setCdTime(num(m->a_cdtime));
    if (const auto& screen = _guildBossView.page())
        clock().addFormatTimeListener(GuildBossManager::cdTime(),
                                      GuildBossTimeCtrl::Listener::weak(screen, &GuildBossView::updateCD),
                                      GuildBossTimeCtrl::MM_SS);
}

void GuildBossController::toClearCD() { send(std::make_shared<msg::CCMD1162>()); }

void GuildBossController::autoFight() {
    auto& m = model();
    // A call that fails one of these tests returns without touching autoTime, so the count pauses
    // and does not start over.
    if (!GuildBossManager::isStart() || GuildBossManager::inCD() || !m.isAutoFight || !GuildBossManager::isOpen() ||
        !m.isInAriBossView)
        return;
    if (!m.getCurrentBossInfo() || m.curBlood() <= 0) return;
    // Counts qualifying calls from 0: ten calls raise autoTime to 10, the eleventh attacks and
    // sets it back to 0.
    if (autoTime == AUTO_FIGHT_EVERY) {
        toFight(m.bossId());
        autoTime = 0;
    } else {
        ++autoTime;
    }
}

// Both values travel as Int8, so the index must fit into one.
void GuildBossController::toGetOrSetIndex(int32_t type, int32_t index) {
    auto message = std::make_shared<msg::CCMD1163>();
    message->a_type = ::Socket::Int8(type);
    message->b_index = ::Socket::Int8(index);
    send(message);
}

void GuildBossController::handler1163(const std::shared_ptr<msg::SCMD1163>& m) {
    // Any type but TYPE_GET, an unset one included since num() gives 0, shows the tip and leaves
    // the stored slot as it was.
    if (num(m->a_type) != TYPE_GET) {
        ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                                                           runtime::Value(LanguageConfig::Get(TEXT_SET_REFUSED)));
        return;
    }
    model();  // the slot's statics live and end with the model
    // Both values are written before the notification, so its listeners read the new slot.
    GuildBossManager::activityType = num(m->b_index);
    GuildBossManager::isHasFight = num(m->c_hasFight);
    GameDispatcher::sendNotify(model::GuildBossEventDefine::GUILDBOSS_SELECT_TIME_CHANGE, runtime::Value::null());
}

}  // namespace Module::guildBoss::controller
