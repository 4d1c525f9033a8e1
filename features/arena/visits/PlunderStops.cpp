// The plunder stops: the player fights' bottom button opens plunder's targets
// ("plunder"); its tabs show the defence reports ("plunderreports") and the
// weekly award ("plunderaward"); robbing the first target plays the fight to
// its result pop-up ("plunderrob"), which uses a rob, pays its gold and adds
// an attack report; without a free rob it asks to buy one, without any it is
// refused with its text.
#include "features/arena/visits/PlunderStops.h"

#include <algorithm>
#include <memory>

#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "core/Config/LanguageConfig.h"
#include "features/arena/Module/pvp/controller/PVPContentCtrl.h"
#include "features/arena/Module/pvp/controller/PVPController.h"
#include "features/arena/Module/pvp/model/PVPManager.h"
#include "features/arena/Module/pvp/view/PVPAwardView.h"
#include "features/arena/Module/pvp/view/PVPMainView.h"
#include "features/arena/Module/pvp/view/PVPReportList.h"
#include "features/arena/Module/pvp/view/PVPReportView.h"
#include "features/arena/Module/pvp/view/PVPResultView.h"
#include "features/arena/Module/pvp/view/PVPRobItem.h"
#include "features/arena/Module/pvp/view/PVPRobList.h"
#include "features/arena/Module/pvp/view/PVPRobView.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/pvpCmd/SCMD1900.h"
#include "net/Socket/pvpCmd/SCMD1903.h"
#include "net/Socket/pvpCmd/SCMD1904Node.h"
#include "platform/runtime/events/RuntimeEvents.h"  // before the scene view, which names it
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::arena::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;
using Module::pvp::controller::PVPContentCtrl;

// The position passed to tour::bottomButton to find the player fights' button.
constexpr int32_t FIGHTS_BUTTON = 3;

// Can be null, so the stops test the result before they reach for its panels.
std::shared_ptr<Module::pvp::view::PVPMainView> mainView() {
    // Made by the main screen at start.
    return PVPContentCtrl::getInstance()->mainView();
}

// The window shows `tab` with its list's first rows drawn.
template <class List>
bool tabShown(int32_t tab, List* list) {
    auto page = mainView();
    // Window, skin, tab and page are checked before the list, and a null list gives false. Two
    // cells must be on stage, so one drawn row is not enough.
    return page && page->skin() && page->selectIndex() == tab && tour::pageShown(PopKey::PVP_ROBMAIN) && list &&
           list->onStageItems().size() >= 2;
}

// What a rob's tap found: the text it calls for (empty: it is fought) and the state then.
struct Rob {
    // Decides how the stop ends: with a text set, reached only waits for that text on screen; when
    // empty, it waits for a finished fight.
    std::string text;
    // The three values from here on are the state before the rob, which reached compares with the
    // state after it.
    int32_t free = 0;
    size_t reports = 0;
    int64_t gold = 0;
    // Becomes true once the fight has been seen and stays so, which lets reached tell a finished
    // fight from one that has not begun.
    bool played = false;
};

// Missing info or a missing number counts as 0, which leads to the buy or refusal text.
int32_t freeRobs() {
    const auto& info = pvp::model::PVPManager::getInstance()->robInfo();
    return info && info->a1_freeRobNum ? info->a1_freeRobNum->value : 0;
}

// hasInstance comes first, so getInstance is only called when a scene exists.
bool fightShown() {
    using GameBase::MinorFight::view::MinorScene;
    return MinorScene::hasInstance() && MinorScene::getInstance()->isPop();
}

}  // namespace

// Registers four stops: "plunder" starts from "home", and the other three name "plunder" in via.
// The lambdas look up the window and the model on each call, so neither is needed at registration.
void addPlunderStops() {
    tour::VisitStops::add({.name = "plunder",
                           .via = "home",
                           .button = [](DisplayObject& root) { return tour::bottomButton(root, FIGHTS_BUTTON); },
                           .reached =
                               [] {
                                   auto page = mainView();
                                   // The page is tested before robView is used; its list may still
                                   // be null, which tabShown handles.
                                   return page && tabShown(0, page->robView()->list());
                               },
                           .accounts = tour::ANY_ROLE,
                           .walk = tour::Walk::Opens});
    tour::VisitStops::add({.name = "plunderreports",
                           .via = "plunder",
                           .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::PVP_DEFREPORT); },
                           .reached =
                               [] {
                                   auto page = mainView();
                                   if (!page) return false;
                                   // A role nobody has robbed yet: the tab with its list empty.
                                   const auto& reports = pvp::model::PVPManager::getInstance()->reportList();
                                   // Only reports of type 2 count for this tab, and entries
                                   // without a type are skipped. Types 1, 1, 2 give true; types 1,
                                   // 1 give false and lead to the check for an empty list.
                                   const bool defended = std::any_of(reports.begin(), reports.end(), [](const auto& r) {
                                       return r && r->b_type && r->b_type->value == 2;
                                   });
                                   auto* list = page->reportView()->list();
                                   // The branch without defence reports cannot use tabShown, which
                                   // demands rows. As an empty list alone may just mean not drawn
                                   // yet, it also waits for tour::settled.
                                   return defended ? tabShown(2, list)
                                                   : page->selectIndex() == 2 && tour::pageShown(PopKey::PVP_ROBMAIN) &&
                                                         list && list->onStageItems().empty() && tour::settled();
                               },
                           .tab = true,
                           .accounts = tour::ANY_ROLE,
                           .walk = tour::Walk::Stays});
    tour::VisitStops::add({.name = "plunderaward",
                           .via = "plunder",
                           .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::PVP_WEEKAWARD); },
                           .reached =
                               [] {
                                   auto page = mainView();
                                   // The selected tab is not enough: the award page needs its skin
                                   // and the model its weekly award.
                                   return page && page->selectIndex() == 3 && tour::pageShown(PopKey::PVP_ROBMAIN) &&
                                          page->awardView()->skin() &&
                                          pvp::model::PVPManager::getInstance()->weekAward();
                               },
                           .tab = true,
                           .accounts = tour::ANY_ROLE,
                           .walk = tour::Walk::Stays});
    // The first target's rob button; the run's battle player plays the fight,
    // whose result pop-up stays up.
    auto rob = std::make_shared<Rob>();
    // One Rob is shared by tapped, whileWaiting and reached. The lambdas hold it by shared
    // pointer, so it lives on after this function returns.
    tour::VisitStops::add(
        {.name = "plunderrob",
         .via = "plunder",
         .button = [](DisplayObject&) -> DisplayObject* {
             auto page = mainView();
             auto* list = page ? page->robView()->list() : nullptr;
             // Without a cell on stage there is no button to offer, and front() would have nothing
             // to return.
             if (!list || list->onStageItems().empty()) return nullptr;
             return tour::HeadlessTap::findNamed(list->onStageItems().front().DisplayItem.get(),
                                                 pvp::view::PVPRobItem::ROB_BUTTON);
         },
         .reached =
             [rob] {
                 // A refusal or an offer to buy starts no fight, so the conditions below do not
                 // apply to it.
                 if (!rob->text.empty()) return tour::textShown(rob->text);
                 auto manager = pvp::model::PVPManager::getInstance();
                 const auto& pop = PVPContentCtrl::getInstance()->pvpResultView();
                 const auto& award = manager->award();
                 const auto& reports = manager->reportList();
                 // With 3 free robs, 5 reports, 1000 gold and an award of 200 before and after the
                 // fight, this needs 2 free robs, at least 6 reports with a type 1 report in
                 // front, and at least 1200 gold. The size test comes before front(), so the list
                 // is not empty there. Gold is compared with >=, so other income meanwhile does no
                 // harm.
                 return rob->played && !fightShown() && pop->skin() && tour::windowShown(PopKey::PVP_RESULT) && award &&
                        freeRobs() == rob->free - 1 && reports.size() > rob->reports && reports.front()->b_type &&
                        reports.front()->b_type->value == 1 &&
                        int64_t(Module::Economy::EconomyManager::getInstance().economy().gold) >=
                            rob->gold + award->b_gold;
             },
         .tapped =
             [rob] {
                 using pvp::controller::PVPController;
                 auto manager = pvp::model::PVPManager::getInstance();
                 const auto& info = manager->robInfo();
                 *rob = {};
                 // The reset above has cleared text and played from an earlier try; from here the
                 // state before the rob is recorded afresh.
                 rob->free = freeRobs();
                 rob->reports = manager->reportList().size();
                 rob->gold = int64_t(Module::Economy::EconomyManager::getInstance().economy().gold);
                 const int32_t total = info && info->a2_totalRobNum ? info->a2_totalRobNum->value : 0;
                 // With a free rob left the text stays empty, which tells reached to expect a
                 // fight.
                 if (rob->free > 0) return;
                 // With 0 free robs and a total of 0 the TEXT_NO_ROB text is expected. With 0 free
                 // robs, a total of 5, b_shuijingNum 20 and e_canBuyNum 3, it is TEXT_BUY filled
                 // in with 20 and 3, in that order.
                 rob->text = total == 0
                                 ? Config::LanguageConfig::Get(PVPController::TEXT_NO_ROB)
                                 : Config::LanguageConfig::substitute(
                                       PVPController::TEXT_BUY,
                                       {runtime::Value(info ? info->b_shuijingNum : 0),
                                        runtime::Value(info && info->e_canBuyNum ? info->e_canBuyNum->value : 0)});
             },
         .whileWaiting = [rob](engine::core::Engine&) { rob->played = rob->played || fightShown(); },
         .maxFrames = 6000,
         .duringBattle = true,
         .accounts = tour::ANY_ROLE});
}

}  // namespace Module::arena::visits
