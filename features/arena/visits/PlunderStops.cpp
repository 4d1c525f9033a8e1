// The plunder stops: the player fights' bottom button opens plunder's targets
// ("plunder"); its tabs show the defence reports ("plunderreports") and the
// weekly award ("plunderaward"); robbing the first target plays the fight to
// its result pop-up ("plunderrob").
#include "features/arena/visits/PlunderStops.h"

#include <memory>

#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "features/arena/Module/pvp/controller/PVPContentCtrl.h"
#include "features/arena/Module/pvp/model/PVPManager.h"
#include "features/arena/Module/pvp/view/PVPAwardView.h"
#include "features/arena/Module/pvp/view/PVPMainView.h"
#include "features/arena/Module/pvp/view/PVPReportList.h"
#include "features/arena/Module/pvp/view/PVPReportView.h"
#include "features/arena/Module/pvp/view/PVPResultView.h"
#include "features/arena/Module/pvp/view/PVPRobItem.h"
#include "features/arena/Module/pvp/view/PVPRobList.h"
#include "features/arena/Module/pvp/view/PVPRobView.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "platform/runtime/events/RuntimeEvents.h"  // before the scene view, which names it
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::arena::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;
using Module::pvp::controller::PVPContentCtrl;

constexpr int32_t FIGHTS_BUTTON = 3;

std::shared_ptr<Module::pvp::view::PVPMainView> mainView() {
    // Made by the main screen at start.
    return PVPContentCtrl::getInstance()->mainView();
}

// The window shows `tab` with its list's first rows drawn.
template <class List>
bool tabShown(int32_t tab, List* list) {
    auto page = mainView();
    return page && page->skin() && page->selectIndex() == tab && tour::pageShown(PopKey::PVP_ROBMAIN) && list &&
           list->onStageItems().size() >= 2;
}

bool fightShown() {
    using GameBase::MinorFight::view::MinorScene;
    return MinorScene::hasInstance() && MinorScene::getInstance()->isPop();
}

}  // namespace

void addPlunderStops() {
    tour::VisitStops::add({.name = "plunder",
                           .button = [](DisplayObject& root) { return tour::bottomButton(root, FIGHTS_BUTTON); },
                           .reached =
                               [] {
                                   auto page = mainView();
                                   return page && tabShown(0, page->robView()->list());
                               }});
    tour::VisitStops::add({.name = "plunderreports",
                           .via = "plunder",
                           .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::PVP_DEFREPORT); },
                           .reached =
                               [] {
                                   auto page = mainView();
                                   return page && tabShown(2, page->reportView()->list());
                               },
                           .tab = true});
    tour::VisitStops::add({.name = "plunderaward",
                           .via = "plunder",
                           .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::PVP_WEEKAWARD); },
                           .reached =
                               [] {
                                   auto page = mainView();
                                   return page && page->selectIndex() == 3 && tour::pageShown(PopKey::PVP_ROBMAIN) &&
                                          page->awardView()->skin() &&
                                          pvp::model::PVPManager::getInstance()->weekAward();
                               },
                           .tab = true});
    // The first target's rob button; the run's battle player plays the fight,
    // whose result pop-up stays up.
    auto played = std::make_shared<bool>(false);
    tour::VisitStops::add({.name = "plunderrob",
                           .via = "plunder",
                           .button = [played](DisplayObject&) -> DisplayObject* {
                               *played = false;
                               auto page = mainView();
                               auto* list = page ? page->robView()->list() : nullptr;
                               if (!list || list->onStageItems().empty()) return nullptr;
                               return tour::HeadlessTap::findNamed(list->onStageItems().front().DisplayItem.get(),
                                                                   pvp::view::PVPRobItem::ROB_BUTTON);
                           },
                           .reached =
                               [played] {
                                   const auto& pop = PVPContentCtrl::getInstance()->pvpResultView();
                                   return *played && !fightShown() && pop->skin() &&
                                          tour::windowShown(PopKey::PVP_RESULT);
                               },
                           .whileWaiting = [played](engine::core::Engine&) { *played = *played || fightShown(); },
                           .maxFrames = 6000,
                           .duringBattle = true});
}

}  // namespace Module::arena::visits
