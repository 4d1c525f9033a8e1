/*
 * Copies the boss test messages into BossProxy and derives the main screen's tip and tab count
 * from it. onRegist subscribes to four messages and two bus events and then requests the list.
 * Handlers whose message carries data update the proxy first and then call judgeNew, which reads
 * nothing but the proxy. Opening the page and a VIP change request the list again.
 */
#include "features/boss/Module/bosstest/controler/BossControler.h"

#include "battle/GameBase/MinorFight/model/WireInt.h"
#include "features/boss/Module/bosstest/model/BossProxy.h"
#include "features/boss/Module/bosstest/reuqest/BossRequest.h"
#include "features/boss/Module/bosstest/view/BossView.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "net/Socket/bosstest/SCMD2005.h"
#include "net/Socket/bosstest/SCMD2006.h"
#include "net/Socket/bosstest/SCMD2007.h"
#include "net/Socket/bosstest/SCMD2010.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/MGUIEvent.h"

namespace Module::bosstest::controler {

using ::common::Events::GameDispatcher;
using GameBase::Main::event::MainStatusEvent;
using GameBase::MinorFight::model::wireInt;
using model::BossProxy;

BossControler::BossControler() = default;

BossControler::~BossControler() = default;

void BossControler::onRegist() {
    // Without this check a second call would subscribe each handler twice. onRemove clears the
    // flag, so registering again after it works.
    if (mRegistered) return;
    mRegistered = true;
    mSubs += on(this, &BossControler::onBossTestUpdate);
    mSubs += on(this, &BossControler::onBossOpen);
    mSubs += on(this, &BossControler::onBossWarInfoUpdate);
    mSubs += on(this, &BossControler::onOpenNewFlag);
    mSubs += GameDispatcher::addNotify(::common::Events::MGUIEvent::EVENT_SHOW_UI_BOSSTEST,
                                       runtime::Listener([this] { onBossTestOpen(); }));
    mSubs += GameDispatcher::addNotify(::common::Events::MGEvents::EVENT_VIP_CHANGE,
                                       runtime::Listener([this] { onVipChange(); }));
    reuqest::BossRequest::instance()->updateBossList();
}

void BossControler::onRemove() {
    mSubs.clear();
    mRegistered = false;
}

// The full update: it replaces the counters and hands over the boss list. judgeNew comes last
// because it needs both the new freeTimes and the new list.
void BossControler::onBossTestUpdate(const std::shared_ptr<Socket::bosstest::SCMD2005>& m) {
    auto proxy = BossProxy::instance();
    proxy->times = wireInt(m->a_times);
    proxy->totalTimes = wireInt(m->b_totalTimes);
    proxy->freeTimes = wireInt(m->c_freeTimes);
    proxy->consume = wireInt(m->d_consume);
    proxy->tiLi = wireInt(m->f_tiLi);
    proxy->updateList(m->e_bossList);
    judgeNew();
}

// Adds one boss and leaves the counters alone; it can still turn the tip on, when free attempts
// were there but the list was empty.
void BossControler::onBossOpen(const std::shared_ptr<Socket::bosstest::SCMD2006>& m) {
    BossProxy::instance()->addBoss(wireInt(m->a_bossId));
    judgeNew();
}

// Brings new counters only, so the list in the proxy stays as it was.
void BossControler::onBossWarInfoUpdate(const std::shared_ptr<Socket::bosstest::SCMD2007>& m) {
    BossProxy::instance()->updateWarInfo(wireInt(m->a_times), wireInt(m->b_total_times), wireInt(m->c_free_times),
                                         wireInt(m->d_consume), wireInt(m->e_tiLi));
    judgeNew();
}

// The message's content is not read; it only causes the tip to be worked out again.
void BossControler::onOpenNewFlag(const std::shared_ptr<Socket::bosstest::SCMD2010>&) { judgeNew(); }

void BossControler::onVipChange() { reuqest::BossRequest::instance()->updateBossList(); }

void BossControler::onBossTestOpen() {
    _view.show();
    reuqest::BossRequest::instance()->updateBossList();
}

void BossControler::OnBossViewClosed() { _view.onClosed(); }

// The tip needs a free attempt and at least one boss. With freeTimes 3 and one boss it sends show
// = true and msgNum 3; with freeTimes 3 and an empty list, false and 0. Both notifications go out
// on every call, so an earlier tip is also taken back.
void BossControler::judgeNew() {
    auto proxy = BossProxy::instance();
    const int32_t free = proxy->freeTimes;
    const bool shown = free > 0 && !proxy->getList().empty();
    GameDispatcher::sendNotify(
        MainStatusEvent::NEW_TIP_STATUS_CHANGE,
        runtime::Value::object({{"type", runtime::Value(AREA_TYPE)}, {"show", runtime::Value(shown)}}));
    GameDispatcher::sendNotify(MainStatusEvent::MAIN_TAB_MSG_CHANGE,
                               runtime::Value::object({{"type", runtime::Value(AREA_TYPE)},
                                                       {"key", runtime::Value(KEY)},
                                                       {"msgNum", runtime::Value(shown ? free : 0)}}));
}

const std::shared_ptr<view::BossView>& BossControler::view() const { return _view.page(); }

// Lets go of the page only; the subscriptions stay, so messages still update the proxy and the
// tip.
void BossControler::disposeViewResource() { _view.dispose(); }

void BossControler::dispose() {
    _view.dispose();
    // Drops the subscriptions, whose handlers call into this object, before the base class is
    // disposed.
    onRemove();
    MGController::dispose();
}

}  // namespace Module::bosstest::controler
