#include "features/summon/Module/YingLingNew/CallActivity/controller/YLCallActivityCtrl.h"

#include <algorithm>

#include "features/rank/Module/diamondRankReward/controller/DiamondRankRewardController.h"
#include "features/summon/Module/YingLingNew/CallActivity/model/YLCallActivityManager.h"
#include "net/Socket/rankCmd/CCMD1306.h"
#include "net/Socket/rankCmd/CCMD1310.h"
#include "net/Socket/rankCmd/SCMD1306.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::YingLingNew::CallActivity::controller {

using GameBase::WindowMgr::model::PopKey;
using model::YLCallActivityManager;

YLCallActivityCtrl::YLCallActivityCtrl() { setupEvents(); }

YLCallActivityCtrl::~YLCallActivityCtrl() = default;

void YLCallActivityCtrl::disposeViewResource() {
    m_rankView.dispose();
    m_activityView.dispose();
}

void YLCallActivityCtrl::disposeStatic() {
    clearEvens();
    disposeViewResource();
    ::common::Singleton<YLCallActivityCtrl>::endIfCurrent(this);
}

void YLCallActivityCtrl::reqRank(int32_t type) {
    auto message = std::make_shared<Socket::rankCmd::CCMD1306>();
    message->a_type = Socket::Int16(type);
    send(message);
}

void YLCallActivityCtrl::reqReward(int32_t type) {
    auto message = std::make_shared<Socket::rankCmd::CCMD1310>();
    message->a_rankType = Socket::Int16(type);
    send(message);
}

void YLCallActivityCtrl::setupEvents() {
    using ::common::Events::GameDispatcher;
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::YL_CALL_ACTIVITY_LIST),
                                       runtime::Listener([this] { showView(); }));
    for (int32_t key : {PopKey::YL_CALL_ACTIVITY_PURPLE_CARD_RANK, PopKey::YL_CALL_ACTIVITY_TIMES_RANK,
                        PopKey::YL_CALL_ACTIVITY_STAR_NUMS_RANK})
        mSubs +=
            GameDispatcher::addNotify(PopKey::showEvent(key), runtime::Listener([this, key] { showRankView(key); }));
    mSubs += on(this, &YLCallActivityCtrl::handler1306);
}

void YLCallActivityCtrl::showView() {
    m_activityView.show();
    reqRank(YLCallActivityManager::RANK_TYPE_ORANGE_CARDE);
}

void YLCallActivityCtrl::showRankView(int32_t key) {
    auto& page = m_rankView.take();
    page.setPageKey(key);
    page.popView();
    reqRank(YLCallActivityManager::getRankTypeByKey(key));
}

void YLCallActivityCtrl::clearEvens() { mSubs.clear(); }

void YLCallActivityCtrl::handler1306(const std::shared_ptr<Socket::rankCmd::SCMD1306>& message) {
    if (!message) return;
    const auto& diamond = Module::diamondRankReward::controller::DiamondRankRewardController::TYPE_ARR;
    const int32_t kind = message->a_type ? message->a_type->value : 0;
    if (std::find(diamond.begin(), diamond.end(), kind) != diamond.end()) return;
    YLCallActivityManager::instance()->handler1306(message);
}

int32_t YLCallActivityCtrl::getKeyByEvtType(const std::string& type) {
    for (int32_t key : {PopKey::YL_CALL_ACTIVITY_LIST, PopKey::YL_CALL_ACTIVITY_PURPLE_CARD_RANK,
                        PopKey::YL_CALL_ACTIVITY_TIMES_RANK, PopKey::YL_CALL_ACTIVITY_STAR_NUMS_RANK})
        if (type == PopKey::showEvent(key)) return key;
    return -1;
}

}  // namespace Module::YingLingNew::CallActivity::controller
