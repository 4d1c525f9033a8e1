// The equipment pages' stops: the home page's equipment button opens the
// equipment page, whose content tab leads to composing. "equipitem" taps the
// bag's first item the hero can wear, whose wear button shows; "equipworn" wears it on the
// shown hero: the item is the hero's, the hero's stats moved by what it gives,
// and the combat power by as much. "composemade" taps the compose button of the
// first recipe the bag affords: its materials leave the bag and its item joins it.
#include "features/equip/visits/EquipStops.h"

#include <memory>
#include <utility>
#include <vector>

#include "features/equip/Module/Equip/controller/EquipCtrl.h"
#include "features/equip/Module/Equip/manager/EquipMgr.h"
#include "features/equip/Module/Equip/view/EquipItem.h"
#include "features/equip/Module/Equip/view/EquipList.h"
#include "features/equip/Module/Equip/view/EquipView.h"
#include "features/equip/Module/EquipCompose/controller/EquipComposeCtrl.h"
#include "features/equip/Module/EquipCompose/view/EquipComposeItem.h"
#include "features/equip/Module/EquipCompose/view/EquipComposeList.h"
#include "features/equip/Module/EquipCompose/view/EquipComposeView.h"
#include "features/equip/Module/EquipCompose/vo/EquipComposeCfg.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::Equip::visits {

namespace {

using engine::display::DisplayObject;

// The feature table's row of the equipment (sys_open.xml), which its home button checks.
constexpr int32_t kEquipFeature = 5;

view::EquipView* equipPage() {
    if (!tour::pageShown(GameBase::WindowMgr::model::PopKey::UI_EQUIP) || !tour::settled()) return nullptr;
    auto page = controller::EquipCtrl::getInstance()->view();
    return page && page->skin() ? page.get() : nullptr;
}

// The bag's first item the shown hero can wear, once its cell stands.
DisplayObject* firstBagItem() {
    auto* page = equipPage();
    if (!page || !page->list()) return nullptr;
    for (const auto& cell : page->list()->GetVisibleItems(100)) {
        auto* item = dynamic_cast<view::EquipItem*>(cell.get());
        if (item && item->skin() && item->vo() && item->vo()->world_id > 0 && !view::EquipItem::masked(*item->vo(), 0))
            return item;
    }
    return nullptr;
}

// The wear button of the chosen bag item's pop-up.
DisplayObject* wearButton() {
    auto* page = equipPage();
    if (!page || !page->btnTab() || !page->btnTab()->visible() || !page->btn1()) return nullptr;
    // The details' item, which the wear button acts on (the manager's choice is 0
    // while the hero wears nothing).
    auto item = Item::Main::ItemManager::getInstance()->get_item_by_id(page->ITEM_ID);
    return item && item->role_id == 0 ? page->btn1() : nullptr;
}

int32_t statsSum(Socket::MercId hero) {
    auto stats = YingLingNew::Start::model::YLStartManager::getInstance()->getExInfoByMercId(hero);
    return stats ? stats->h_att + stats->i_def + stats->e_maxHp : 0;
}

// What wearing is about to change: the item, the hero, its stats and the power.
struct Wearing {
    int32_t item = 0;
    Socket::MercId hero = 0;
    int32_t stats = 0, power = 0;
    bool inTeam = false;
} wearing;

void noteWearing() {
    auto hero =
        YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->getSelectMerc(view::EquipView::SELECTION);
    auto* page = equipPage();
    wearing.item = page ? page->ITEM_ID : 0;
    wearing.hero = hero ? hero->mercId : 0;
    wearing.inTeam = hero && hero->isChuZhan == 1;
    wearing.stats = statsSum(wearing.hero);
    wearing.power = YingLingNew::Start::controller::YLStartController::getInstance()->_point;
}

bool worn() {
    auto item = Item::Main::ItemManager::getInstance()->get_item_by_id(wearing.item);
    if (!item || item->role_id != int32_t(wearing.hero) || !equipPage()) return false;
    const int32_t gained = statsSum(wearing.hero) - wearing.stats;
    const int32_t power = YingLingNew::Start::controller::YLStartController::getInstance()->_point;
    // A hero of the main team counts in the power; any other leaves it.
    return gained != 0 && power == wearing.power + (wearing.inTeam ? gained : 0);
}

int32_t held(int32_t definition) { return Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(definition); }

// The recipe composed and what the bag should then hold of its item and materials.
struct Composing {
    std::vector<std::pair<int32_t, int32_t>> after;  // definition, count held after
} composing;

EquipCompose::view::EquipComposeItem* affordedRecipe() {
    if (!tour::pageShown(GameBase::WindowMgr::model::PopKey::UI_EQUIP_COMPOSE) || !tour::settled()) return nullptr;
    auto page = EquipCompose::controller::EquipComposeCtrl::getInstance()->composeView();
    if (!page || !page->list()) return nullptr;
    for (const auto& cell : page->list()->GetVisibleItems(100)) {
        auto* row = dynamic_cast<EquipCompose::view::EquipComposeItem*>(cell.get());
        if (row && row->skin() && row->vo() && row->isEnough() && row->button() && row->button()->touchable())
            return row;
    }
    return nullptr;
}

void noteComposing() {
    composing = {};
    auto* row = affordedRecipe();
    if (!row) return;
    const auto& cfg = *row->vo();
    composing.after.emplace_back(cfg.item_id, held(cfg.item_id) + 1);
    for (const auto& [stuff, num] :
         {std::pair{cfg.stuff1, cfg.num1}, std::pair{cfg.stuff2, cfg.num2}, std::pair{cfg.stuff3, cfg.num3}})
        if (stuff > 0 && num > 0) composing.after.emplace_back(stuff, held(stuff) - num);
}

bool composed() {
    if (composing.after.empty()) return false;
    for (const auto& [definition, count] : composing.after)
        if (held(definition) != count) return false;
    return tour::settled();
}

}  // namespace

void addTourStops() {
    using engine::display::DisplayObject;
    using GameBase::WindowMgr::model::PopKey;
    using tour::VisitStops;
    VisitStops::add({.name = "equip",
                     .via = "home",
                     .button =
                         [](DisplayObject& root) {
                             return tour::homeButtonInView(root, Module::mainpage::view::MainBtn::ID_EQUIP);
                         },
                     .reached = [] { return tour::pageShown(PopKey::UI_EQUIP); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens,
                     .feature = kEquipFeature});
    VisitStops::add({.name = "compose",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_EQUIP_COMPOSE); },
                     .reached = [] { return tour::pageShown(PopKey::UI_EQUIP_COMPOSE); },
                     .tab = true,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays,
                     .page = "equip",
                     .feature = kEquipFeature});
    VisitStops::add({.name = "equipitem",
                     .via = "equip",
                     .button = [](DisplayObject&) { return firstBagItem(); },
                     .reached = [] { return wearButton() != nullptr; },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "equipworn",
                     .via = "equipitem",
                     .button = [](DisplayObject&) { return wearButton(); },
                     .reached = worn,
                     .tapped = noteWearing,
                     .accounts = tour::ANY_ROLE});
    // Before level 5 the button shows the lock's notice.
    VisitStops::add(tour::lockedStop("equiplocked", Module::mainpage::view::MainBtn::ID_EQUIP, kEquipFeature));
    // Uses up the recipe's materials for good. The sample's bag affords a recipe;
    // a new role's first dungeons drop too few of the materials.
    VisitStops::add({.name = "composemade",
                     .via = "compose",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* row = affordedRecipe();
                         return row ? row->button() : nullptr;
                     },
                     .reached = composed,
                     .tapped = noteComposing});
}

}  // namespace Module::Equip::visits
