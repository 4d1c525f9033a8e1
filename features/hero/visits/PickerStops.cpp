// The hero picker's stops: "picker" opens it from a free slot of the home
// page's main team, "pick" adds the first free hero of its list to the team
// and waits for the server's hero list that answers the change (after it, the
// "home" stop shows the team with the new member).
#include <memory>

#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "features/hero/Module/YingLingNew/SelectHelper/view/YLSelectItem.h"
#include "features/hero/Module/YingLingNew/SelectHelper/view/YLSelectList.h"
#include "features/hero/Module/YingLingNew/SelectHelper/view/YLSelectView.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/visits/HeroStops.h"
#include "mainscreen/Module/mainpage/view/MainMate1.h"
#include "mainscreen/Module/mainpage/view/MainMateList.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/MercId.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/ISocket.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::YingLingNew::visits {

namespace {

using engine::display::DisplayObject;
using Module::YingLingNew::SelectHelper::view::YLSelectItem;
using Module::YingLingNew::Start::model::YLStartManager;
using tour::HeadlessTap;
using tour::VisitStops;

// A slot past the two members of the sample line-up: the picker opens for the main team.
constexpr int32_t FREE_SLOT = 3;

// The hero the pick taps, and the hero lists the server had sent before it.
Socket::MercId gPicked = 0;
int32_t gListsBefore = 0;
int32_t gLists = 0;
runtime::Subscription gListWatch;

void watchHeroLists() {
    if (gListWatch.active()) return;
    using Module::YingLingNew::Start::controller::YLStartController;
    gListWatch = MVCBase::ISocket::shared()->on<Socket::yinglingCmd::SCMD1500>([] { ++gLists; });
}

// The free slot once the line-up list shows the battle line-up; while it shows
// the companions (left there by the bonds stop, say), the list is moved back,
// as a player's swipe would.
DisplayObject* freeSlot(DisplayObject& root) {
    DisplayObject* team = HeadlessTap::find(
        &root, [](DisplayObject& object) { return dynamic_cast<Module::mainpage::view::MainMate1*>(&object); });
    DisplayObject* slot = team ? HeadlessTap::findNamed(team, "_mer" + std::to_string(FREE_SLOT)) : nullptr;
    if (!slot || !slot->stage()) return nullptr;
    const runtime::Rectangle bounds = slot->getBounds(slot->stage());
    if (bounds.x >= 0 && bounds.x + bounds.width <= slot->stage()->stageWidth()) return slot;
    for (DisplayObject* up = team->parent(); up; up = up->parent())
        if (auto* list = dynamic_cast<Module::mainpage::view::MainMateList*>(up)) {
            list->moveTo(0);
            break;
        }
    return nullptr;
}

// The first cell of a hero in no team and not lent; remembered as the pick.
DisplayObject* freeHero(DisplayObject& root) {
    watchHeroLists();
    auto store = YLStartManager::getInstance();
    auto* cell = dynamic_cast<YLSelectItem*>(HeadlessTap::find(&root, [&](DisplayObject& object) {
        auto* item = dynamic_cast<YLSelectItem*>(&object);
        return item && item->skin() && item->vo() && item->vo()->isChuZhan == 0 && !store->lentOut(item->vo()->mercId);
    }));
    if (!cell) return nullptr;
    gPicked = cell->vo()->mercId;
    gListsBefore = gLists;
    return cell;
}

// The picker shows its list: its first hero built, or, with no hero to offer
// (a new role's one hero is in the team already), its empty list standing.
bool pickerListed() {
    using SelectHelper::view::YLSelectView;
    if (!tour::pageShown(GameBase::WindowMgr::model::PopKey::YINGLING_SELECT)) return false;
    auto* engine = engine::core::Engine::current();
    if (!engine || !engine->stage()) return false;
    auto* page = dynamic_cast<YLSelectView*>(HeadlessTap::find(
        engine->stage().get(), [](DisplayObject& object) { return dynamic_cast<YLSelectView*>(&object) != nullptr; }));
    const auto* list = page ? page->list() : nullptr;
    const auto& rows = list && list->DataProvider() ? list->DataProvider()->data() : nullptr;
    if (!rows) return false;
    if (rows->empty()) return tour::settled();
    return HeadlessTap::find(engine->stage().get(), [](DisplayObject& object) {
               auto* item = dynamic_cast<YLSelectItem*>(&object);
               return item && item->skin() && item->vo();
           }) != nullptr;
}

}  // namespace

void addPickerStops() {
    VisitStops::add({.name = "picker",
                     .via = "home",
                     .button = freeSlot,
                     .reached = pickerListed,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "pick",
                     .via = "picker",
                     .button = freeHero,
                     .reached =
                         [] {
                             auto hero = YLStartManager::getInstance()->getBaseInfoByMercId(gPicked);
                             return gLists > gListsBefore && hero && hero->isChuZhan == 1 && pickerListed();
                         },
                     .accounts = tour::ANY_ROLE});
}

}  // namespace Module::YingLingNew::visits
