// The fairy action stops. "fairydrawone" taps the draw page's single draw: the
// purse loses the cost of a draw at the position shown and the bag holds one
// fairy more, or the page's refusal shows (the cap, gold or diamonds short).
// "fairypick" taps the wear page's first fairy nobody wears and "fairyon" the
// action button it shows: the fairy is on the chosen hero (a fairy of a kind
// the hero had none of takes its first slot). "fairyfeed" taps the level-up
// page's button (its questions answered): the fairy raised has the level and
// experience its food gives, still worn by its hero, and the food is gone; or
// the page's refusal shows. "fairychangebuy" and "fairychangeshort" tap the
// exchange button of an offer the fairy points cover and of one they do not
// (the question answered): the points go and the item comes, or the server's
// refusal shows.
#include <algorithm>
#include <string>
#include <vector>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/GameMain/vo/OpenCfg.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"
#include "features/fairy/Module/Fairy/manager/FairyMgr.h"
#include "features/fairy/Module/Fairy/view/FairyCfgItem.h"
#include "features/fairy/Module/Fairy/view/FairyItem.h"
#include "features/fairy/Module/Fairy/view/change/FairyChangeItem.h"
#include "features/fairy/Module/Fairy/view/change/FairyChangeList.h"
#include "features/fairy/Module/Fairy/view/change/FairyChangeView.h"
#include "features/fairy/Module/Fairy/view/getFairy/FairyGetView.h"
#include "features/fairy/Module/Fairy/view/upLv/FairyUpView.h"
#include "features/fairy/Module/Fairy/view/wear/FairyWearList.h"
#include "features/fairy/Module/Fairy/view/wear/FairyWearView.h"
#include "features/fairy/visits/FairyStops.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemChangeVo.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::Fairy::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;
using view::getFairy::FairyGetView;

Module::Economy::EconomyInfo& purse() { return Module::Economy::EconomyManager::getInstance().economy(); }

// The fairies nobody wears (the bag's placeholders left out).
int32_t freeFairies() {
    int32_t count = 0;
    for (const auto& item : Item::Main::ItemManager::getInstance()->get_fairys())
        if (item && item->world_id >= 1) ++count;
    return count;
}

std::shared_ptr<Item::Record::ItemBase> itemOf(int32_t worldId) {
    return Item::Main::ItemManager::getInstance()->get_item_by_id(worldId);
}

void acceptAlerts(engine::core::Engine& engine) {
    static tour::HeadlessTap tap;
    const auto& alerts = ::common::uiComponents::Alert::openAlerts();
    if (alerts.empty()) return;
    for (const auto& button : alerts.back()->buttons())
        if (button && button->name() == "OK") tap.tapWhenSettled(engine, button.get());
}

struct Draw {
    std::string refusal;
    int64_t gold = 0, diamonds = 0;
    int32_t fairies = 0;
};
Draw drawing;

struct Change {
    std::shared_ptr<Item::Record::ItemChangeVo> row;
    std::string refusal;
    int64_t points = 0;
    int32_t held = 0;
};
Change changing;

struct Action {
    std::string refusal;
    int32_t item = 0, hero = 0, lv = 0, exp = 0;
    std::vector<int32_t> food;
};
Action acting;

std::shared_ptr<view::upLv::FairyUpView> upPage() {
    auto page = controller::FairyCtrl::getInstance()->upView();
    return page && page->skin() && tour::pageShown(PopKey::UI_FAIRY_UPLV) && tour::settled() ? page : nullptr;
}

std::shared_ptr<view::wear::FairyWearView> wearPageStanding() {
    auto page = controller::FairyCtrl::getInstance()->wearView();
    return page && page->skin() && tour::pageShown(PopKey::UI_FAIRY_WEAR) && tour::settled() ? page : nullptr;
}

// The exchange page's first row whose price the fairy points cover (`enough`), or do not.
DisplayObject* changeButton(bool enough) {
    auto page = controller::FairyCtrl::getInstance()->changeView();
    auto* list =
        page && page->skin() && tour::pageShown(PopKey::UI_FAIRY_CHANGE) && tour::settled() ? page->list() : nullptr;
    if (!list) return nullptr;
    for (const auto& row : list->onStageItems()) {
        auto* item = dynamic_cast<view::change::FairyChangeItem*>(row.DisplayItem.get());
        if (!item || !item->vo()) continue;
        const int64_t price = int64_t(item->vo()->point) * manager::FairyMgr::getInstance()->getBuyNum(item->vo()->id);
        if ((price <= manager::FairyMgr::getInstance()->getTypePoint(item->vo()->type)) == enough) {
            changing.row = item->vo();
            return tour::HeadlessTap::findNamed(item, "_N_btn_change");
        }
    }
    return nullptr;
}

void noteChange() {
    auto row = changing.row;
    auto fairies = manager::FairyMgr::getInstance();
    changing.refusal.clear();
    if (!row) return;
    const int32_t num = fairies->getBuyNum(row->id);
    changing.points = fairies->getTypePoint(row->type);
    changing.held = Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(row->item_id);
    if (int64_t(row->point) * num > changing.points) {
        changing.refusal = "积分不足。";
        return;
    }
    changing.points -= int64_t(row->point) * num;
    changing.held += num;
}

bool changed() {
    if (!changing.row) return false;
    if (!changing.refusal.empty()) return tour::textShown(changing.refusal);
    return manager::FairyMgr::getInstance()->getTypePoint(changing.row->type) == changing.points &&
           Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(changing.row->item_id) == changing.held &&
           ::common::uiComponents::Alert::openAlerts().empty() && tour::settled();
}

}  // namespace

void addActionStops() {
    // The fairy area's row of the feature table.
    constexpr int32_t FEATURE = 20;
    using tour::VisitStops;
    tour::VisitStops::add(tour::lockedStop("fairylocked", 10, 20));
    VisitStops::add(
        {.name = "fairydrawone",
         .via = "fairy",
         .button = [](DisplayObject&) -> DisplayObject* {
             auto page = controller::FairyCtrl::getInstance()->getView();
             if (!page || !page->skin() || page->isRunning() || !tour::pageShown(PopKey::UI_FAIRY_GET) ||
                 !tour::settled())
                 return nullptr;
             return page->oneButton();
         },
         .reached =
             [] {
                 if (!drawing.refusal.empty()) return tour::textShown(drawing.refusal);
                 auto page = controller::FairyCtrl::getInstance()->getView();
                 if (!page || page->isRunning() || page->flash()) return false;
                 // A result still flying towards the points is no picture of the page.
                 for (int32_t k = 1; k <= FairyGetView::CELLS; ++k)
                     if (auto* cell = page->cell(k); cell && cell->effect()) return false;
                 return purse().gold == drawing.gold && purse().diamond == drawing.diamonds &&
                        freeFairies() == drawing.fairies && tour::settled();
             },
         .tapped =
             [] {
                 auto page = controller::FairyCtrl::getInstance()->getView();
                 drawing = {};
                 drawing.gold = purse().gold;
                 drawing.diamonds = purse().diamond;
                 drawing.fairies = freeFairies();
                 if (!page) return;
                 const bool gold = page->type() == FairyGetView::MODE_GOLD;
                 if (page->capReached()) {
                     drawing.refusal = FairyGetView::CAP_TIP;
                 } else if (!page->isEnough()) {
                     drawing.refusal =
                         Config::LanguageConfig::Get(gold ? FairyGetView::TEXT_NO_GOLD : FairyGetView::TEXT_NO_DIAMOND);
                 } else {
                     auto cost = manager::FairyMgr::getInstance()->getCostVo(page->type(),
                                                                             manager::FairyMgr::getInstance()->_endPos);
                     (gold ? drawing.gold : drawing.diamonds) -= cost ? (gold ? cost->gold : cost->diamond) : 0;
                     drawing.fairies += 1;
                 }
             },
         .accounts = tour::ANY_ROLE});
    // The sample's fairies, in the bag and worn, and its fairy points are what the
    // stops below pick, put on, feed and spend (all but the offer they do not
    // cover): a new role has none yet.
    VisitStops::add({.name = "fairypick",
                     .via = "fairywear",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto page = wearPageStanding();
                         auto* grid = page ? page->list() : nullptr;
                         if (!grid) return nullptr;
                         for (const auto& cell : grid->getCells()) {
                             auto* fairy = dynamic_cast<view::FairyItem*>(cell.get());
                             if (fairy && fairy->vo() && fairy->vo()->world_id >= 1) return fairy;
                         }
                         return nullptr;
                     },
                     .reached =
                         [] {
                             auto page = wearPageStanding();
                             return page && page->ITEM_ID > 0 && page->actionButton()->visible();
                         },
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "fairyon",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto page = wearPageStanding();
                         return page && page->actionButton()->visible() ? page->actionButton() : nullptr;
                     },
                     .reached =
                         [] {
                             auto item = itemOf(acting.item);
                             return item && item->role_id == acting.hero && tour::settled();
                         },
                     .tapped =
                         [] {
                             acting = {};
                             auto page = controller::FairyCtrl::getInstance()->wearView();
                             auto item = page ? itemOf(page->ITEM_ID) : nullptr;
                             if (!item) return;
                             acting.item = item->world_id;
                             // The button follows the fairy's wearer: on for nobody's, off for a worn one.
                             acting.hero = item->role_id < 1 ? page->MER_ID : 0;
                         },
                     .feature = FEATURE});
    VisitStops::add({.name = "fairyfeed",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto page = upPage();
                         return page ? tour::HeadlessTap::findNamed(page.get(), "_N_btn_lvup") : nullptr;
                     },
                     .reached =
                         [] {
                             if (!acting.refusal.empty()) return tour::textShown(acting.refusal);
                             auto item = itemOf(acting.item);
                             if (!item || item->strong != acting.lv || item->exp != acting.exp ||
                                 item->role_id != acting.hero)
                                 return false;
                             for (int32_t eaten : acting.food)
                                 if (itemOf(eaten)) return false;
                             return ::common::uiComponents::Alert::openAlerts().empty() && tour::settled();
                         },
                     .tapped =
                         [] {
                             using view::upLv::FairyUpView;
                             acting = {};
                             auto page = controller::FairyCtrl::getInstance()->upView();
                             auto fairies = manager::FairyMgr::getInstance();
                             auto item = itemOf(emblem::Manager::EmblemMgr::getInstance()->UPLV_ITEM);
                             if (!page || !item) {
                                 acting.refusal = Config::LanguageConfig::Get(FairyUpView::TEXT_NO_FAIRY);
                                 return;
                             }
                             auto row = fairies->getAttriVo(item->cfg_id, item->strong);
                             if (fairies->_eatItems.empty())
                                 acting.refusal = Config::LanguageConfig::Get(FairyUpView::TEXT_NO_FOOD);
                             else if (!row || row->exp == 0)
                                 acting.refusal = Config::LanguageConfig::Get(FairyUpView::TEXT_TOP);
                             if (!acting.refusal.empty()) return;
                             acting.item = item->world_id;
                             acting.hero = item->role_id;
                             acting.food = fairies->_eatItems;
                             const auto after = fairies->calLvAfterAdd(*item, page->_eatExp);
                             acting.lv = after.lv;
                             // Past the top the experience is not kept.
                             auto top = fairies->getAttriVo(item->cfg_id, after.lv);
                             acting.exp = top && top->exp == 0 ? 0 : after.exp;
                         },
                     .whileWaiting = acceptAlerts,
                     .feature = FEATURE});
    // An offer the points cover (its question answered), then one they do not: the server's refusal.
    VisitStops::add({.name = "fairychangebuy",
                     .via = "fairychange",
                     .button = [](DisplayObject&) { return changeButton(true); },
                     .reached = changed,
                     .tapped = noteChange,
                     .whileWaiting = acceptAlerts});
    VisitStops::add({.name = "fairychangeshort",
                     .via = "fairychange",
                     .button = [](DisplayObject&) { return changeButton(false); },
                     .reached = changed,
                     .tapped = noteChange,
                     .whileWaiting = acceptAlerts,
                     .accounts = tour::ANY_ROLE});
}

}  // namespace Module::Fairy::visits
