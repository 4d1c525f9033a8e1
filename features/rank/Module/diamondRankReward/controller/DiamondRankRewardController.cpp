/*
 * Opens the reward page or the ranking page of a diamond activity when its window key's show event
 * arrives, and passes the server's ranking (1306) on to the ranking page. Activities, types and
 * window keys are tied together by slot, the position in ACTIVITIES. Both open methods take a
 * pooled page, set it up for the activity, show it under that activity's key and then restart its
 * timing.
 */
#include "features/rank/Module/diamondRankReward/controller/DiamondRankRewardController.h"

#include <algorithm>

#include "features/rank/Module/diamondRankReward/model/DiamondRankRewardManager.h"
#include "features/rank/Module/diamondRankReward/view/DiamondRankRewardView.h"
#include "features/rank/Module/diamondRankReward/view/DiamondRankView.h"
#include "net/Socket/rankCmd/CCMD1306.h"
#include "net/Socket/rankCmd/SCMD1306.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::diamondRankReward::controller {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;
using model::DiamondRankRewardManager;

namespace {

// Answers -1 for an unknown activity, which callers must test before using it as an index or
// offset.
int32_t slotOf(int32_t activityId) {
    const auto& ids = DiamondRankRewardController::ACTIVITIES;
    auto it = std::find(ids.begin(), ids.end(), activityId);
    return it == ids.end() ? -1 : static_cast<int32_t>(it - ids.begin());
}

}  // namespace

DiamondRankRewardController::DiamondRankRewardController() { addEventListeners(); }

DiamondRankRewardController::~DiamondRankRewardController() = default;

void DiamondRankRewardController::disposeViewResource() {
    if (_diamondRankRewardView) _diamondRankRewardView->dispose();
    if (_diamondRankView) _diamondRankView->dispose();
}

std::shared_ptr<view::DiamondRankRewardView> DiamondRankRewardController::rewardView() const {
    return _diamondRankRewardView ? _diamondRankRewardView->page() : nullptr;
}

std::shared_ptr<view::DiamondRankView> DiamondRankRewardController::rankView() const {
    return _diamondRankView ? _diamondRankView->page() : nullptr;
}

// Listeners go first, so no event can open a page during the teardown; the singleton is ended
// last, as nothing here may use the object afterwards.
void DiamondRankRewardController::disposeStatic() {
    mSubs.clear();
    disposeViewResource();
    ::common::Singleton<DiamondRankRewardController>::endIfCurrent(this);
}

void DiamondRankRewardController::addEventListeners() {
    // Two show events per activity, one for each page; the callbacks capture the activity by
    // value, so each keeps its own.
    for (int32_t activity : ACTIVITIES) {
        mSubs +=
            GameDispatcher::addNotify(PopKey::showEvent(getPopKey(activity, 1)),
                                      runtime::Listener([this, activity] { openDiamondRankRewardView(activity); }));
        mSubs += GameDispatcher::addNotify(PopKey::showEvent(getPopKey(activity, 2)),
                                           runtime::Listener([this, activity] { openRankView(activity); }));
    }
    mSubs += on(this, &DiamondRankRewardController::handler1306);
}

void DiamondRankRewardController::openDiamondRankRewardView(int32_t activityId) {
    using Holder = GameBase::Main::model::PooledPage<view::DiamondRankRewardView>;
    // True both without a holder and with a holder that has no page. A page still held is reused
    // instead, and setKey below moves it to the new activity's key.
    if (!rewardView()) _diamondRankRewardView = std::make_unique<Holder>(getPopKey(activityId, 1));
    auto& page = _diamondRankRewardView->take();
    auto& manager = *DiamondRankRewardManager::getInstance();
    manager.currentSelectActivityId = activityId;
    page.updateShowInfo(manager.getOneActivityArr(activityId), activityId);
    page.setKey(getPopKey(activityId, 1));
    page.popView();
    page.resetTimeEvent();
}

void DiamondRankRewardController::openRankView(int32_t activityId) {
    using Holder = GameBase::Main::model::PooledPage<view::DiamondRankView>;
    if (!rankView()) _diamondRankView = std::make_unique<Holder>(getPopKey(activityId, 2));
    auto& page = _diamondRankView->take();
    page.type = getTypeByActivityId(activityId);
    // The page is already taken at this point, so handler1306 can find it through rankView when
    // the answer comes.
    toGetDiamondRank(page.type);
    page.setKey(getPopKey(activityId, 2));
    page.popView();
    page.resetTimeEvent();
}

// TYPE_ARR runs parallel to ACTIVITIES, so both must keep the same order and length. An unknown
// activity gives 0, for which toGetDiamondRank sends nothing.
int32_t DiamondRankRewardController::getTypeByActivityId(int32_t activityId) {
    const int32_t slot = slotOf(activityId);
    return slot < 0 ? 0 : TYPE_ARR[static_cast<size_t>(slot)];
}

// Adds the slot to a base key: the third activity, slot 2, gets DIAMOND_RECHARGE + 2 for type 1
// and DIAMOND_RECHARGE_RANK + 2 for any other type. The keys in PopKey must therefore be
// consecutive and follow the order of ACTIVITIES.
int32_t DiamondRankRewardController::getPopKey(int32_t activityId, int32_t type) {
    const int32_t slot = slotOf(activityId);
    if (slot < 0) return 0;
    return (type == 1 ? PopKey::DIAMOND_RECHARGE : PopKey::DIAMOND_RECHARGE_RANK) + slot;
}

void DiamondRankRewardController::toGetDiamondRank(int32_t type) {
    if (type == 0) return;
    auto message = std::make_shared<Socket::rankCmd::CCMD1306>();
    message->a_type = Socket::Int16(type);
    send(message);
}

bool DiamondRankRewardController::isDiamondType(int32_t type) {
    return std::find(TYPE_ARR.begin(), TYPE_ARR.end(), type) != TYPE_ARR.end();
}

// Answers without a type, or with one outside TYPE_ARR, are ignored here. An accepted one is
// stored in the manager even when no ranking page is held.
void DiamondRankRewardController::handler1306(const std::shared_ptr<Socket::rankCmd::SCMD1306>& msg) {
    if (!msg || !msg->a_type || !isDiamondType(msg->a_type->value)) return;
    DiamondRankRewardManager::getInstance()->_rankInfo = msg;
    if (auto page = rankView()) page->updateInfo(msg, msg->a_type->value);
}

}  // namespace Module::diamondRankReward::controller
