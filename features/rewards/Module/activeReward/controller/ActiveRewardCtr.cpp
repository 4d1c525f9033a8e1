/*
 * Links the activity points' page and model with the server. Construction subscribes to the page's
 * show event and to the two replies, and from then on control comes in through those callbacks or
 * the public requests. A request only sends its message; results arrive later in the handlers,
 * which update the model before the welfare hints and the page, as both may read from it. The
 * page's holder is created on the first show and reused afterwards.
 */
#include "features/rewards/Module/activeReward/controller/ActiveRewardCtr.h"

#include "features/rewards/Module/activeReward/model/ActiveRewardMgr.h"
#include "features/rewards/Module/activeReward/view/ActiveRewardView.h"
#include "features/rewards/Module/common/WireValue.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "net/Socket/activeReward/CCMD601.h"
#include "net/Socket/activeReward/CCMD602.h"
#include "net/Socket/activeReward/CCMD603.h"
#include "net/Socket/activeReward/SCMD601.h"
#include "net/Socket/activeReward/SCMD602.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::activeReward::controller {

using GameBase::WindowMgr::model::PopKey;
using model::ActiveRewardMgr;

ActiveRewardCtr::ActiveRewardCtr() { initListeners(); }

// Defined here because the header only forward-declares the view, while destroying mPage may need
// its full type.
ActiveRewardCtr::~ActiveRewardCtr() = default;

void ActiveRewardCtr::initListeners() {
    // The listener captures this without owning it, so the subscription must not outlive the
    // controller; mSubs ties the two together.
    mSubs += ::common::Events::GameDispatcher::addNotify(PopKey::showEvent(PopKey::ACTIVE_REWARD),
                                                         runtime::Listener([this] { showActiveRewardView(); }));
    mSubs += on(this, &ActiveRewardCtr::handler601);
    mSubs += on(this, &ActiveRewardCtr::handler602);
}

// Null before the first show, so callers test the result.
std::shared_ptr<view::ActiveRewardView> ActiveRewardCtr::page() const { return mPage ? mPage->page() : nullptr; }

// Only the page is disposed of; the holder stays for the next show.
void ActiveRewardCtr::disposeViewResource() {
    if (mPage) mPage->dispose();
}

void ActiveRewardCtr::disposeStatic() {
    // Subscriptions go first, so no event can reopen the page during teardown. Leaving the
    // singleton comes last, since it may release this object.
    mSubs.clear();
    disposeViewResource();
    ::common::Singleton<ActiveRewardCtr>::endIfCurrent(this);
}

void ActiveRewardCtr::toGetRewardBagList() { send(std::make_shared<Socket::activeReward::CCMD602>()); }

void ActiveRewardCtr::toGetActiveList() { send(std::make_shared<Socket::activeReward::CCMD601>()); }

void ActiveRewardCtr::toGetReward(int32_t needPoints) {
    auto message = std::make_shared<Socket::activeReward::CCMD603>();
    // The threshold is sent as an Int8, so it must fit that type: 100 does, 300 does not.
    message->a_needPoints = Socket::Int8(needPoints);
    send(message);
}

void ActiveRewardCtr::showActiveRewardView() {
    if (!mPage)
        mPage = std::make_unique<GameBase::Main::model::PooledPage<view::ActiveRewardView>>(PopKey::ACTIVE_REWARD);
    mPage->show();
}

void ActiveRewardCtr::handler601(const std::shared_ptr<Socket::activeReward::SCMD601>& message) {
    auto& model = *ActiveRewardMgr::getInstance();
    // Null entries are skipped, and the hints are refreshed even after an empty list.
    for (const auto& info : message->b_activeList)
        if (info) model.wrapActiveInfo(*info);
    Module::Welfare::module::WelfareManager::getInstance()->refreshHDTips();
    if (auto view = page()) {
        view->updateList();
        view->updateRewardBagStatus();
    }
}

void ActiveRewardCtr::handler602(const std::shared_ptr<Socket::activeReward::SCMD602>& message) {
    // The order matters: when noList is true the model is left untouched. The hints are refreshed
    // only if updateBagstatus returns true, while the page's chests are redrawn either way.
    if (!rewards::noList(message->bagList, &Socket::activeReward::SCMD602Info::a_needPoints) &&
        ActiveRewardMgr::getInstance()->updateBagstatus(message->bagList))
        Module::Welfare::module::WelfareManager::getInstance()->refreshHDTips();
    if (auto view = page()) view->updateRewardBagStatus();
}

}  // namespace Module::activeReward::controller
