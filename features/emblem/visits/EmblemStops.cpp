// The emblem stops. "emblem": the home page's emblem button opens the emblem
// area at its wearing page. "emblemwear": the grid's first emblem chosen, with
// its details, the action tab and the comparison arrow. "emblemadvance": the
// advance tab with both ticks set. "emblemstar": the rising-star tab.
// "emblemstrong": the strengthening tab, come once its layout, the hero strip's
// cells and the three emblem cells stand with their pictures. "emblemtip": the
// tier button (the reached tier's, else the next's) opens the set-bonus tip.
// "emblemstrengthened" taps the strengthening button: with the gold for the
// step the emblem rises a level and the purse pays its price; with too little
// the short-purse question shows; at its cap the cap's refusal. "emblemworn"
// wears the chosen emblem on the shown hero: the emblem is the hero's, and the
// combat power moved by what the hero's stats moved, when it is in the main team.
#include "features/emblem/visits/EmblemStops.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "features/emblem/Module/emblem/Controller/EmblemCtrl.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/emblem/Module/emblem/advance/EmblemAdvanceView.h"
#include "features/emblem/Module/emblem/strong/EmblemPopupView.h"
#include "features/emblem/Module/emblem/strong/EmblemStrongView.h"
#include "features/emblem/Module/emblem/upstar/EmblemUpstarView.h"
#include "features/emblem/Module/emblem/vo/EmblemUpstarCfg.h"
#include "features/emblem/Module/emblem/wear/EmblemItem.h"
#include "features/emblem/Module/emblem/wear/EmblemList.h"
#include "features/emblem/Module/emblem/wear/EmblemMer.h"
#include "features/emblem/Module/emblem/wear/EmblemMerList.h"
#include "features/emblem/Module/emblem/wear/EmblemWearView.h"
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

namespace Module::emblem::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;

// Nothing of a window's layout or pictures is still on its way.
using tour::settled;

std::shared_ptr<strong::EmblemStrongView> strongPage() { return Controller::EmblemCtrl::getInstance()->strongView(); }

// A page of slot cells and a hero strip stands with every cell built.
template <class Page>
bool cellsStand(const std::shared_ptr<Page>& page, int32_t key) {
    if (!page || !page->skin() || !tour::pageShown(key) || !settled()) return false;
    for (int32_t slot = 1; slot <= 3; ++slot)
        if (!page->cell(slot) || !page->cell(slot)->skin()) return false;
    auto* list = page->merList();
    if (!list || list->getCells().empty()) return false;
    for (const auto& cell : list->getCells()) {
        auto* mer = dynamic_cast<wear::EmblemMer*>(cell.get());
        if (!mer || !mer->skin()) return false;
    }
    return true;
}

bool strongShown() { return cellsStand(strongPage(), PopKey::UI_EMBLEM_STRONG); }

std::shared_ptr<wear::EmblemWearView> wearPage() { return Controller::EmblemCtrl::getInstance()->wearView(); }

// The grid's first emblem, once the grid stands.
DisplayObject* firstEmblem() {
    auto page = wearPage();
    if (!page || !page->list() || !cellsStand(page, PopKey::UI_EMBLEM)) return nullptr;
    for (const auto& cell : page->list()->getCells()) {
        auto* item = dynamic_cast<wear::EmblemItem*>(cell.get());
        if (!item || !item->skin()) return nullptr;
        if (item->vo() && item->vo()->world_id > 0) return item;
    }
    return nullptr;
}

bool emblemChosen() {
    auto page = wearPage();
    return page && page->ITEM_ID > 0 && page->arrow() && page->actionTab() && page->actionTab()->visible() && settled();
}

// The advance page stands; its two ticks are set on the way.
bool advanceShown() {
    auto page = Controller::EmblemCtrl::getInstance()->advanceView();
    if (!cellsStand(page, PopKey::UI_EMBLEM_ADVANCE)) return false;
    if (!page->protect()) page->touchGou();
    if (!page->autoBuy()) page->touchGou2();
    return page->protect() && page->autoBuy();
}

bool starShown() { return cellsStand(Controller::EmblemCtrl::getInstance()->upstarView(), PopKey::UI_EMBLEM_UPSTAR); }

DisplayObject* tierButton() {
    auto page = strongPage();
    if (!page || !page->skin()) return nullptr;
    auto* current = page->currentTierButton();
    if (current && current->visible()) return current;
    auto* next = page->nextTierButton();
    return next && next->visible() ? next : nullptr;
}

// ---- wearing ----

DisplayObject* emblemWearButton() {
    auto page = wearPage();
    if (!emblemChosen() || page->MER_ID <= 0 || !page->wearButton() || !page->wearButton()->touchable()) return nullptr;
    auto item = Item::Main::ItemManager::getInstance()->get_item_by_id(page->ITEM_ID);
    return item && item->role_id < 1 ? page->wearButton() : nullptr;
}

int32_t statsOf(int32_t hero) {
    auto stats = YingLingNew::Start::model::YLStartManager::getInstance()->getExInfoByMercId(Socket::MercId(hero));
    return stats ? stats->h_att + stats->i_def + stats->e_maxHp : 0;
}

struct Wearing {
    int32_t emblem = 0, hero = 0, stats = 0, power = 0;
    bool inTeam = false;
} wearing;

void noteWearing() {
    auto page = wearPage();
    wearing = {};
    if (!page) return;
    wearing.emblem = page->ITEM_ID;
    wearing.hero = page->MER_ID;
    auto hero =
        YingLingNew::Start::model::YLStartManager::getInstance()->getBaseInfoByMercId(Socket::MercId(wearing.hero));
    wearing.inTeam = hero && hero->isChuZhan == 1;
    wearing.stats = statsOf(wearing.hero);
    wearing.power = YingLingNew::Start::controller::YLStartController::getInstance()->_point;
}

bool worn() {
    auto item = Item::Main::ItemManager::getInstance()->get_item_by_id(wearing.emblem);
    if (!item || item->role_id != wearing.hero || !settled()) return false;
    const int32_t gained = statsOf(wearing.hero) - wearing.stats;
    return YingLingNew::Start::controller::YLStartController::getInstance()->_point ==
           wearing.power + (wearing.inTeam ? gained : 0);
}

// What the strengthening tap is about to change, and the refusal it calls for (0: none).
struct Strengthening {
    int32_t emblem = 0, level = 0, cost = 0;
    int64_t gold = 0;
    int32_t refusal = 0;
} strengthening;

void noteStrengthening() {
    using strong::EmblemStrongView;
    strengthening = {};
    auto page = strongPage();
    auto model = Manager::EmblemMgr::getInstance();
    auto item = Item::Main::ItemManager::getInstance()->get_item_by_id(model->STRONG_ITEM);
    if (!page || !item) {
        strengthening.refusal = EmblemStrongView::TEXT_NO_EMBLEM;
        return;
    }
    strengthening.emblem = item->world_id;
    strengthening.level = item->strong;
    strengthening.cost = page->stepCost(*item);
    strengthening.gold = Config::AccountInfo::money;
    if (auto star = model->get_upstar_cfg(item->cfg_id)) {
        if (item->strong >= EmblemStrongView::TOP_LEVEL)
            strengthening.refusal = EmblemStrongView::TEXT_TOP_LEVEL;
        else if (item->strong >= star->max_lv)
            strengthening.refusal = EmblemStrongView::TEXT_CAPPED;
    }
    if (!strengthening.refusal && strengthening.gold < strengthening.cost)
        strengthening.refusal = EmblemStrongView::TEXT_NO_GOLD;
}

bool strengthened() {
    if (strengthening.refusal) return tour::textShown(Config::LanguageConfig::Get(strengthening.refusal));
    auto item = Item::Main::ItemManager::getInstance()->get_item_by_id(strengthening.emblem);
    return item && item->strong == strengthening.level + 1 &&
           Config::AccountInfo::money == strengthening.gold - strengthening.cost && settled();
}

}  // namespace

void addTourStops() {
    // The emblem area's row of the feature table.
    constexpr int32_t FEATURE = 17;
    using tour::VisitStops;
    VisitStops::add(
        {.name = "emblem",
         .via = "home",
         .button = [](DisplayObject& root) { return tour::homeButtonInView(root, mainpage::view::MainBtn::ID_EMBLEM); },
         .reached = [] { return tour::pageShown(PopKey::UI_EMBLEM) && settled(); },
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Opens,
         .feature = FEATURE});
    // The sample's emblems, in its bag and on its line-up, are what these stops
    // choose, wear and strengthen: a new role has none yet.
    VisitStops::add({.name = "emblemwear",
                     .via = "emblem",
                     .button = [](DisplayObject&) { return firstEmblem(); },
                     .reached = emblemChosen,
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "emblemworn",
                     .via = "emblemwear",
                     .button = [](DisplayObject&) { return emblemWearButton(); },
                     .reached = worn,
                     .tapped = noteWearing});
    VisitStops::add({.name = "emblemadvance",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_EMBLEM_ADVANCE); },
                     .reached = advanceShown,
                     .tab = true,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays,
                     .page = "emblem",
                     .feature = FEATURE});
    VisitStops::add({.name = "emblemstar",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_EMBLEM_UPSTAR); },
                     .reached = starShown,
                     .tab = true,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays,
                     .page = "emblem",
                     .feature = FEATURE});
    VisitStops::add({.name = "emblemstrong",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_EMBLEM_STRONG); },
                     .reached = strongShown,
                     .tab = true,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays,
                     .page = "emblem",
                     .feature = FEATURE});
    VisitStops::add({.name = "emblemstrengthened",
                     .via = "emblemstrong",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto page = strongPage();
                         return page && strongShown() ? page->strongButton() : nullptr;
                     },
                     .reached = strengthened,
                     .tapped = noteStrengthening});
    VisitStops::add({.name = "emblemtip",
                     .via = "emblemstrong",
                     .button = [](DisplayObject&) { return tierButton(); },
                     .reached =
                         [] {
                             auto tip = Controller::EmblemCtrl::getInstance()->popupView();
                             return tip && tip->shown() && settled();
                         },
                     .walk = tour::Walk::Opens});
}

}  // namespace Module::emblem::visits
