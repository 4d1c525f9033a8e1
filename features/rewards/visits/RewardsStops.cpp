// The reward stops. "logincard": the welfare page's login-streak entry (key 40)
// opens the card pop-up; come once its opening show has dealt the cards and
// their pictures stand. "logindraw": the first card that can be drawn is
// touched; come once the card won has been revealed and its award tip is up.
#include "features/rewards/visits/RewardsStops.h"

#include "display/display/Sprite.h"
#include "features/rewards/Module/continueLoginReward/controller/ContinueLoginRewardController.h"
#include "features/rewards/Module/continueLoginReward/model/ContinueLoginRewardManager.h"
#include "features/rewards/Module/continueLoginReward/view/ContinueLoginRewardView.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"

namespace Module::continueLoginReward::visits {

namespace {

using controller::ContinueLoginRewardController;
using GameBase::WindowMgr::model::PopKey;

bool settled() {
    using GameBase::WindowMgr::view::ModuleLoadQueue;
    return !ModuleLoadQueue::moduleLoading() && ModuleLoadQueue::waitingBatches() == 0;
}

view::ContinueLoginRewardView* cards() {
    const auto& slot = ::common::Singleton<ContinueLoginRewardController>::slot();
    return slot && slot->view() ? slot->view().get() : nullptr;
}

bool dealt() {
    auto* v = cards();
    return v && v->isPop() && v->card(6) && !v->isNowPop() && !v->dealing() && settled();
}

}  // namespace

void addTourStops() {
    using tour::VisitStops;
    VisitStops::add({.name = "logincard",
                     .via = "welfarefl",
                     .press =
                         [](engine::core::Engine&) {
                             ::common::Events::GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_WELFARE_ZF));
                             return true;
                         },
                     .reached = dealt});
    VisitStops::add({.name = "logindraw",
                     .via = "logincard",
                     .press =
                         [](engine::core::Engine&) {
                             auto* v = cards();
                             if (!v) return false;
                             for (int32_t n = 1; n <= view::ContinueLoginRewardView::SHOWNUM; ++n) {
                                 auto* card = v->card(n);
                                 auto* hint = card ? card->getChildByName("_N_bitmap_click") : nullptr;
                                 if (!hint || !hint->visible()) continue;
                                 v->onSpriteTouchhandler(card);
                                 return true;
                             }
                             return false;
                         },
                     .reached =
                         [] {
                             auto* v = cards();
                             return v && !v->drawOut() && !v->blinking() &&
                                    model::ContinueLoginRewardManager::getInstance()->selectRewardId != 0 && settled();
                         }});
}

}  // namespace Module::continueLoginReward::visits
