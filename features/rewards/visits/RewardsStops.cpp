// The reward stops. "logincard": the welfare page's login-streak entry (key 40)
// opens the card pop-up; come once its opening show has dealt the cards and
// their pictures stand. "logindraw": the first card that can be drawn is
// touched; come once the card won has been revealed and its award tip is up.
// "achievements": the home page's achievements button; come once the rows in
// view stand with their progress. "levelreward": the claim button of the first
// claimable row tapped; its reward brings the sample account to a rewarded
// level, so come once the level reward pop-up is up, over the claim's success tip.
#include "features/rewards/visits/RewardsStops.h"

#include <algorithm>
#include <memory>

#include "display/display/Sprite.h"
#include "features/rewards/Module/chengjiu/ChengJiu.h"
#include "features/rewards/Module/chengjiu/control/ChengJiuControl.h"
#include "features/rewards/Module/chengjiu/model/vo/ChengJiuRowVo.h"
#include "features/rewards/Module/chengjiu/view/ChengJiuCellRender.h"
#include "features/rewards/Module/chengjiu/view/ChengJiuList.h"
#include "features/rewards/Module/continueLoginReward/controller/ContinueLoginRewardController.h"
#include "features/rewards/Module/continueLoginReward/model/ContinueLoginRewardManager.h"
#include "features/rewards/Module/continueLoginReward/view/ContinueLoginRewardView.h"
#include "features/rewards/Module/levelReward/controller/LevelRewardController.h"
#include "features/rewards/Module/levelReward/view/LevelRewardView.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "platform/runtime/geom/Point.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::continueLoginReward::visits {

namespace {

using controller::ContinueLoginRewardController;
using GameBase::WindowMgr::model::PopKey;

using tour::settled;

view::ContinueLoginRewardView* cards() {
    const auto& slot = ::common::Singleton<ContinueLoginRewardController>::slot();
    return slot && slot->view() ? slot->view().get() : nullptr;
}

bool dealt() {
    auto* v = cards();
    return v && v->isPop() && v->card(6) && !v->isNowPop() && !v->dealing() && settled();
}

Module::chengjiu::ChengJiu* achievementsPage() {
    const auto& slot = ::common::Singleton<Module::chengjiu::control::ChengJiuControl>::slot();
    return slot && slot->view() ? slot->view().get() : nullptr;
}

// The page's rows in view, each with its layout built and its record shown.
bool achievementRowsShown() {
    auto* page = achievementsPage();
    const auto& list = page ? page->grid() : nullptr;
    const auto& provider = list ? list->DataProvider() : nullptr;
    if (!list || !provider || !provider->data() || provider->data()->empty()) return false;
    const size_t inView =
        std::min(static_cast<size_t>(Module::chengjiu::view::ChengJiuList::PAGE_SIZE), provider->data()->size());
    if (list->onStageItems().size() < inView) return false;
    for (const auto& item : list->onStageItems()) {
        auto* cell = dynamic_cast<Module::chengjiu::view::ChengJiuCellRender*>(item.DisplayItem.get());
        if (!cell || !cell->skin() || !cell->data()) return false;
    }
    return true;
}

// The claim button of the first claimable row in view, as the player sees it
// (the button itself lets the touch through to its row).
engine::display::DisplayObject* claimButton() {
    auto* page = achievementsPage();
    const auto& list = page ? page->grid() : nullptr;
    if (!list || !list->stage()) return nullptr;
    for (const auto& item : list->onStageItems()) {
        const auto* vo = item.Data.unbox<Module::chengjiu::model::vo::ChengJiuRowVo>();
        if (!vo || !vo->onBtn || !item.DisplayItem) continue;
        auto* button = tour::HeadlessTap::findNamed(item.DisplayItem.get(), "_L_canvas_lingqu");
        if (button && button->visible()) return button;
    }
    return nullptr;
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
    VisitStops::add(
        {.name = "achievements",
         .via = "home",
         .button =
             [](engine::display::DisplayObject& root) {
                 return tour::HeadlessTap::findNamed(&root, "mainpage_icon_achieve");
             },
         .reached =
             [] { return tour::pageShown(Module::chengjiu::ChengJiu::KEY) && achievementRowsShown() && settled(); }});
    VisitStops::add({.name = "levelreward",
                     .via = "achievements",
                     .press =
                         [tap = std::make_shared<tour::HeadlessTap>()](engine::core::Engine& engine) {
                             auto* button = claimButton();
                             if (!button) return false;
                             const runtime::Point middle =
                                 button->localToGlobal(runtime::Point(button->width() / 2, button->height() / 2));
                             return tap->tapWhenSettled(engine, true, middle.x, middle.y);
                         },
                     .reached =
                         [] {
                             const auto& slot =
                                 ::common::Singleton<Module::levelReward::controller::LevelRewardController>::slot();
                             const auto& pop = slot ? slot->levelRewardView() : nullptr;
                             return pop && pop->isPop() && settled();
                         }});
}

}  // namespace Module::continueLoginReward::visits
