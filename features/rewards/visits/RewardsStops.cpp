// The reward stops. "logincard": the welfare page's login-streak entry (key 40)
// opens the card pop-up; come once its opening show has dealt the cards and
// their pictures stand. "logindraw": the first card that can be drawn is
// touched; come once the card won has been revealed and its award tip is up.
// "achievements": the home page's achievements button; come once the rows in
// view stand with their progress. "achievementclaim": the claim button of the
// first claimable row tapped; come once the purse holds the level's diamonds
// more and the success tip names them. "achievementrefused": the first row in
// view that cannot be claimed touched; come once its refusal (finished, or not
// reached yet) shows and the purse is as it was.
#include "features/rewards/visits/RewardsStops.h"

#include <algorithm>
#include <memory>

#include "core/Config/LanguageConfig.h"
#include "display/display/Sprite.h"
#include "features/rewards/Module/chengjiu/ChengJiu.h"
#include "features/rewards/Module/chengjiu/control/ChengJiuControl.h"
#include "features/rewards/Module/chengjiu/model/vo/ChengJiuRowVo.h"
#include "features/rewards/Module/chengjiu/view/ChengJiuCellRender.h"
#include "features/rewards/Module/chengjiu/view/ChengJiuList.h"
#include "features/rewards/Module/continueLoginReward/controller/ContinueLoginRewardController.h"
#include "features/rewards/Module/continueLoginReward/model/ContinueLoginRewardManager.h"
#include "features/rewards/Module/continueLoginReward/view/ContinueLoginRewardView.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "platform/runtime/geom/Point.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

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

using Module::chengjiu::model::vo::ChengJiuRowVo;

// The first row in view that can (or cannot) be claimed, and the object a player
// touches for it: the claim button (which lets the touch through to its row) or
// the row itself.
struct RowInView {
    ChengJiuRowVo row;
    engine::display::DisplayObject* target = nullptr;
};
RowInView rowInView(bool claimable) {
    auto* page = achievementsPage();
    const auto& list = page ? page->grid() : nullptr;
    if (!list || !list->stage()) return {};
    for (const auto& item : list->onStageItems()) {
        const auto* vo = item.Data.unbox<ChengJiuRowVo>();
        if (!vo || vo->onBtn != claimable || !item.DisplayItem || !vo->hasConst) continue;
        auto* target = claimable ? tour::HeadlessTap::findNamed(item.DisplayItem.get(), "_L_canvas_lingqu")
                                 : item.DisplayItem.get();
        if (target && target->visible()) return {*vo, target};
    }
    return {};
}

std::function<bool(engine::core::Engine&)> touchRow(bool claimable) {
    return [claimable, tap = std::make_shared<tour::HeadlessTap>(),
            dismiss = std::make_shared<tour::HeadlessTap>()](engine::core::Engine& engine) {
        // A tip still up from an earlier touch takes the next touch, as it does a player's.
        if (!::common::uiComponents::manager::TipsManager::showing().kind.empty()) {
            dismiss->tapWhenSettled(engine, true, 320, 480);
            return false;
        }
        auto* target = rowInView(claimable).target;
        if (!target) return false;
        const runtime::Point middle = target->localToGlobal(runtime::Point(target->width() / 2, target->height() / 2));
        return tap->tapWhenSettled(engine, true, middle.x, middle.y);
    };
}

int64_t diamonds() { return Module::Economy::EconomyManager::getInstance().economy().diamond; }

// What a touched row calls for, noted as the touch lands.
struct Expected {
    int64_t diamonds = 0;
    std::string text;
};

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
                     .reached = dealt,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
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
                         },
                     .accounts = tour::ANY_ROLE});
    VisitStops::add(
        {.name = "achievements",
         .via = "home",
         .button =
             [](engine::display::DisplayObject& root) {
                 return tour::HeadlessTap::findNamed(&root, "mainpage_icon_achieve");
             },
         .reached =
             [] { return tour::pageShown(Module::chengjiu::ChengJiu::KEY) && achievementRowsShown() && settled(); },
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Opens});
    // The claim pays the row's diamonds into the purse and says so.
    auto claim = std::make_shared<Expected>();
    VisitStops::add({.name = "achievementclaim",
                     .via = "achievements",
                     .press = touchRow(true),
                     .reached =
                         [claim] {
                             return achievementsPage() && diamonds() == claim->diamonds &&
                                    tour::textShown(claim->text) && settled();
                         },
                     .tapped =
                         [claim] {
                             using Module::chengjiu::control::ChengJiuControl;
                             using Config::LanguageConfig;
                             const auto row = rowInView(true).row;
                             claim->diamonds = diamonds() + row.numTxt;
                             claim->text = LanguageConfig::Get(ChengJiuControl::TEXT_CLAIMED) +
                                           std::to_string(row.numTxt) +
                                           LanguageConfig::Get(ChengJiuControl::TEXT_CLAIMED_END);
                         },
                     .accounts = tour::ANY_ROLE});
    // A finished row says so, one in progress that it is not reached; neither pays.
    auto refusal = std::make_shared<Expected>();
    VisitStops::add({.name = "achievementrefused",
                     .via = "achievements",
                     .press = touchRow(false),
                     .reached =
                         [refusal] {
                             return achievementsPage() && diamonds() == refusal->diamonds &&
                                    tour::textShown(refusal->text) && settled();
                         },
                     .tapped =
                         [refusal] {
                             using Module::chengjiu::control::ChengJiuControl;
                             const auto row = rowInView(false).row;
                             refusal->diamonds = diamonds();
                             refusal->text = Config::LanguageConfig::Get(
                                 row.state == 1 ? ChengJiuControl::TEXT_FINISHED : ChengJiuControl::TEXT_NOT_REACHED);
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
}

}  // namespace Module::continueLoginReward::visits
