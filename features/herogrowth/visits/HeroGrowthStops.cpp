// The hero growth pages' stops: the home page's heroes button opens the
// level-up page ("levelup"); "levelpicker" taps its hero card, which opens the
// picker, and "levelhero" picks the first hero listed and is back on the page
// once it shows that hero with its experience figures. The area's tabs lead to
// breakthrough (a hero picked there through its card) and job change; the
// exchange button opens the exchange area with its advancement page. The
// compose tab ("herocompose") picks a hero through its card (a role with no
// hero that has a recipe finds the page empty); "composed" fuses
// it and waits for the sequence to end with its tip, or, its level or
// materials short, comes with the refusal. The transfer tab
// ("transfer") picks the first hero above and the second below and ticks the
// level; "transferred" confirms (accepting any alert) and waits for the
// heroes' change and the tip, or comes with the refusal (the cost short,
// nothing to move). The level-up actions: "levelrefused" taps the
// level-up button with no fodder and comes with the refusal (no hero chosen,
// or no fodder); "levelauto" adds the fodder the page offers (or shows that
// none is there); "levelfed" feeds it (accepting the confirmation): the fodder
// leaves the roster, the hero gains its experience, the result pop-up shows;
// "levelclosed" closes the pop-up with its button. "tprefused": the
// breakthrough page's button without material, refused with its text.
#include "features/herogrowth/visits/HeroGrowthStops.h"

#include <algorithm>
#include <vector>

#include "core/Config/LanguageConfig.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLFilterHelper.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/view/YLSelectItem.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/View/YLAdvanceView.h"
#include "features/herogrowth/Module/YingLingNew/YLCompose/controller/YLCPCtrl.h"
#include "features/herogrowth/Module/YingLingNew/YLCompose/view/YLCPView.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/controller/YLDeliverCtrl.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverList.h"
#include "features/herogrowth/Module/YingLingNew/YLDeliver/view/YLDeliverView.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/controller/YLShengJiCtrl.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLSJTips.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLShengJiView.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLTuPoView.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::YingLingNew::YLShengJi::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;
using tour::HeadlessTap;

view::YLShengJiView* levelPage(DisplayObject& root) {
    return dynamic_cast<view::YLShengJiView*>(
        HeadlessTap::find(&root, [](DisplayObject& object) { return dynamic_cast<view::YLShengJiView*>(&object); }));
}

DisplayObject* heroCard(DisplayObject& root) {
    auto* page = tour::pageShown(PopKey::YINGLING_SHENGJI) ? levelPage(root) : nullptr;
    return page ? static_cast<DisplayObject*>(page->mercView()) : nullptr;
}

DisplayObject* firstListedHero(DisplayObject& root) {
    using SelectHelper::view::YLSelectItem;
    return HeadlessTap::find(&root, [](DisplayObject& object) {
        auto* item = dynamic_cast<YLSelectItem*>(&object);
        return item && item->skin() && item->vo();
    });
}

bool pickerListed() {
    auto* engine = engine::core::Engine::current();
    return engine && engine->stage() && tour::pageShown(PopKey::YINGLING_SELECT) && firstListedHero(*engine->stage());
}

bool levelPageShowsAHero() {
    auto* engine = engine::core::Engine::current();
    if (!engine || !engine->stage() || !tour::pageShown(PopKey::YINGLING_SHENGJI)) return false;
    auto* page = levelPage(*engine->stage());
    return page && page->mainMerc();
}

// The home page's exchange button (unlock row 23), which opens the exchange area.
constexpr int32_t EXCHANGE_BUTTON = 11, EXCHANGE_SYS = 23;
// The feature table's row of the heroes (the home page's heroes button).
constexpr int32_t HEROES_SYS = 3;

// The exchange button, scrolled into the home page's button grid's view first.
engine::display::DisplayObject* exchangeButton(engine::display::DisplayObject& root) {
    return tour::homeButtonInView(root, EXCHANGE_BUTTON);
}

// The breakthrough page shows a hero.
bool breakthroughHero() {
    const auto& page = controller::YLShengJiCtrl::getInstance()->tpView();
    return page && page->mainMerc() != nullptr;
}

// While the breakthrough page has no hero: its card opens the picker, whose
// first hero is picked (a single pick goes back to the page by itself).
void pickBreakthroughHero(engine::core::Engine& engine) {
    static tour::HeadlessTap tap;
    auto* stage = engine.stage().get();
    if (!stage || breakthroughHero()) return;
    engine::display::DisplayObject* target = nullptr;
    if (tour::pageShown(PopKey::YINGLING_TUPO)) {
        const auto& page = controller::YLShengJiCtrl::getInstance()->tpView();
        target = page && page->mercView() ? page->mercView()->headTab() : nullptr;
    } else if (tour::pageShown(PopKey::YINGLING_SELECT)) {
        target = tour::HeadlessTap::find(stage, [](engine::display::DisplayObject& o) {
            return dynamic_cast<SelectHelper::view::YLSelectItem*>(&o) != nullptr;
        });
    }
    tap.tapWhenSettled(engine, target);
}

// ---- compose and transfer ----

YLCompose::view::YLCPView* composePage() {
    if (!tour::pageShown(PopKey::YINGLING_CP)) return nullptr;
    return YLCompose::controller::YLCPCtrl::getInstance()->view().get();
}

YLDeliver::view::YLDeliverView* transferPage() {
    if (!tour::pageShown(PopKey::YINGLING_DELIVER)) return nullptr;
    return YLDeliver::controller::YLDeliverCtrl::getInstance()->view().get();
}

// The page's closing tip is up (it stays until tapped) and no alert is open.
bool tipUp() {
    return !::common::uiComponents::manager::TipsManager::showing().kind.empty() &&
           ::common::uiComponents::Alert::openAlerts().empty();
}

// The role owns a hero the compose picker lists (one with a recipe); a new
// role may have drawn one that only a recipe makes.
bool composableHero() { return !SelectHelper::model::YLFilterHelper::getCp().empty(); }

// The compose page stands with a hero and what it becomes, or, when the role
// has no hero to compose, empty as such a role finds it.
bool composeStands() {
    auto* page = composePage();
    if (!page) return false;
    if (page->merId() != 0) return page->rightCard() && page->rightCard()->vo();
    return !composableHero() && tour::settled();
}

// While the compose page has no hero: its card opens the picker, whose first hero is picked.
void pickComposeHero(engine::core::Engine& engine) {
    static tour::HeadlessTap tap;
    auto* stage = engine.stage().get();
    if (!stage) return;
    engine::display::DisplayObject* target = nullptr;
    if (auto* page = composePage()) {
        if (page->merId() == 0 && page->leftCard() && composableHero()) target = page->leftCard()->headTab();
    } else if (tour::pageShown(PopKey::YINGLING_SELECT)) {
        target = firstListedHero(*stage);
    }
    tap.tapWhenSettled(engine, target);
}

// The first hero above receives, the second below gives, and the level is ticked.
void pickTransferPair(engine::core::Engine& engine) {
    static tour::HeadlessTap tap;
    auto* page = transferPage();
    if (!page || !page->takerList() || !page->giverList()) return;
    using I = SelectHelper::model::YLSelectManager;
    auto picker = I::getInstance();
    engine::display::DisplayObject* target = nullptr;
    const auto above = page->takerList()->getCells();
    const auto below = page->giverList()->getCells();
    if (!picker->getSelectMerc(YLDeliver::view::YLDeliverView::MODE_TAKER)) {
        if (!above.empty()) target = above.front().get();
    } else if (!picker->getSelectMerc(YLDeliver::view::YLDeliverView::MODE_GIVER)) {
        if (below.size() > 1) target = below[1].get();
    } else if (!page->ticked(YLDeliver::view::YLDeliverView::OPTIONS)) {
        target = page->option(YLDeliver::view::YLDeliverView::OPTIONS);
    }
    tap.tapWhenSettled(engine, target);
}

// An alert that asks to go on is accepted.
void acceptAlerts(engine::core::Engine& engine) {
    static tour::HeadlessTap tap;
    const auto& alerts = ::common::uiComponents::Alert::openAlerts();
    if (alerts.empty()) return;
    for (const auto& button : alerts.back()->buttons())
        if (button && button->name() == "YES") tap.tapWhenSettled(engine, button.get());
}

// The refusal the compose button calls for (0: it composes): no hero, its
// level short, or its materials short (a new role's one hero has none).
int32_t composeRefusal = 0;

void noteComposeRefusal() {
    using YLCompose::view::YLCPView;
    auto* page = composePage();
    composeRefusal = !page || page->merId() == 0 ? YLCPView::TEXT_NO_HERO
                     : !page->isLvEnough()       ? YLCPView::TEXT_LOW_LEVEL
                     : !page->isEnough()         ? YLCPView::TEXT_NO_STUFF
                                                 : 0;
}

// The refusal the transfer's button calls for (empty: it transfers): the
// cost short, or nothing to move (a new role's heroes of the first level).
std::string transferRefusal;

void noteTransferRefusal() {
    using Config::LanguageConfig;
    using YLDeliver::view::YLDeliverView;
    auto* page = transferPage();
    transferRefusal.clear();
    if (!page) return;
    if (!page->plan().isEnough && !page->autoBuy())
        transferRefusal = LanguageConfig::Get(YLDeliverView::TEXT_SHORT);
    else if (page->plan().total == 0)
        transferRefusal = LanguageConfig::Get(YLDeliverView::TEXT_NOTHING);
}

// ---- level-up actions ----

view::YLShengJiView* shownLevelPage() {
    auto* engine = engine::core::Engine::current();
    if (!engine || !engine->stage() || !tour::pageShown(PopKey::YINGLING_SHENGJI) || !tour::settled()) return nullptr;
    auto* page = levelPage(*engine->stage());
    return page && page->skin() && !page->requestOut() ? page : nullptr;
}

// The refusal the level-up button gives without fodder: no hero chosen, or no fodder.
int32_t refusal = 0;

DisplayObject* levelButtonWithoutFodder() {
    auto* page = shownLevelPage();
    return page && page->subArr().empty() ? page->button() : nullptr;
}

DisplayObject* addButton() {
    auto* page = shownLevelPage();
    return page && page->mainMerc() && page->skin() ? HeadlessTap::findNamed(page->skin().get(), "_btnAdd") : nullptr;
}

// The hero and fodder the level-up is about to feed.
struct Feeding {
    Socket::MercId hero = 0;
    int32_t level = 0, exp = 0;
    std::vector<Socket::MercId> fodder;
} feeding;

void noteFeeding() {
    auto* page = shownLevelPage();
    feeding = {};
    if (!page || !page->mainMerc()) return;
    feeding.hero = page->mainMerc()->mercId;
    feeding.level = page->mainMerc()->mercLv;
    feeding.exp = page->mainMerc()->mercExp;
    for (const auto& merc : page->subArr())
        if (merc) feeding.fodder.push_back(merc->mercId);
}

bool fed() {
    auto& store = *Start::model::YLStartManager::getInstance();
    auto hero = store.getBaseInfoByMercId(feeding.hero);
    const auto& tip = controller::YLShengJiCtrl::getInstance()->tips();
    if (!hero || feeding.fodder.empty() || !tip || !tip->isPop() || !tour::settled()) return false;
    for (auto id : feeding.fodder)
        if (store.getBaseInfoByMercId(id)) return false;
    return hero->mercLv > feeding.level || (hero->mercLv == feeding.level && hero->mercExp > feeding.exp);
}

}  // namespace

void addTourStops() {
    using tour::VisitStops;
    VisitStops::add({.name = "levelup",
                     .via = "home",
                     .button =
                         [](DisplayObject& root) {
                             return tour::homeButtonInView(root, Module::mainpage::view::MainBtn::ID_HEROES);
                         },
                     .reached = [] { return tour::pageShown(PopKey::YINGLING_SHENGJI); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens,
                     .feature = HEROES_SYS});
    VisitStops::add({.name = "levelpicker",
                     .via = "levelup",
                     .button = heroCard,
                     .reached = pickerListed,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    VisitStops::add({.name = "levelhero",
                     .via = "levelpicker",
                     .button = firstListedHero,
                     .reached = levelPageShowsAHero,
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "breakthrough",
                     .via = "levelup",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::YINGLING_TUPO); },
                     .reached = [] { return tour::pageShown(PopKey::YINGLING_TUPO) && breakthroughHero(); },
                     .whileWaiting = pickBreakthroughHero,
                     .tab = true,
                     .maxFrames = 1800,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "jobchange",
                     .via = "levelup",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::YINGLING_ZHUANZHI); },
                     .reached = [] { return tour::pageShown(PopKey::YINGLING_ZHUANZHI); },
                     .tab = true,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "herocompose",
                     .via = "levelup",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::YINGLING_CP); },
                     .reached = composeStands,
                     .whileWaiting = pickComposeHero,
                     .tab = true,
                     .maxFrames = 1800,
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "composed",
                     .via = "herocompose",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* page = composePage();
                         return page && page->composed() == 0 ? page->composeButton() : nullptr;
                     },
                     .reached =
                         [] {
                             auto* page = composePage();
                             if (composeRefusal)
                                 return page && tour::textShown(Config::LanguageConfig::Get(composeRefusal));
                             return page && page->composed() > 0 && tipUp();
                         },
                     .tapped = noteComposeRefusal,
                     .whileWaiting = acceptAlerts,
                     .maxFrames = 1800,
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "transfer",
                     .via = "levelup",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::YINGLING_DELIVER); },
                     .reached =
                         [] {
                             auto* page = transferPage();
                             return page && page->plan().valid() && page->ticked(YLDeliver::view::YLDeliverView::OPTIONS);
                         },
                     .whileWaiting = pickTransferPair,
                     .tab = true,
                     .maxFrames = 1800,
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "transferred",
                     .via = "transfer",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* page = transferPage();
                         return page && page->transferred() == 0 ? page->sureButton() : nullptr;
                     },
                     .reached =
                         [] {
                             auto* page = transferPage();
                             if (!transferRefusal.empty()) return page && tour::textShown(transferRefusal);
                             return page && page->transferred() > 0 && page->tipsShown() > 0 && tipUp();
                         },
                     .tapped = noteTransferRefusal,
                     .whileWaiting = acceptAlerts,
                     .maxFrames = 1800,
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "levelrefused",
                     .via = "levelup",
                     .button = [](DisplayObject&) { return levelButtonWithoutFodder(); },
                     .reached = [] { return refusal > 0 && tour::textShown(Config::LanguageConfig::Get(refusal)); },
                     .tapped =
                         [] {
                             auto* page = shownLevelPage();
                             refusal = page && page->mainMerc() ? view::YLShengJiView::TEXT_NO_FODDER
                                                                : view::YLShengJiView::TEXT_NO_HERO;
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "tprefused",
                     .via = "breakthrough",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         const auto& page = controller::YLShengJiCtrl::getInstance()->tpView();
                         if (!page || !tour::pageShown(PopKey::YINGLING_TUPO) || !tour::settled()) return nullptr;
                         return page->subArr().empty() ? page->button() : nullptr;
                     },
                     .reached = [] { return refusal > 0 && tour::textShown(Config::LanguageConfig::Get(refusal)); },
                     .tapped =
                         [] {
                             const auto& page = controller::YLShengJiCtrl::getInstance()->tpView();
                             refusal = page && page->subArr().empty() ? view::YLTuPoView::TEXT_NO_FODDER
                                                                      : view::YLTuPoView::TEXT_NO_HERO;
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Stays});
    VisitStops::add({.name = "levelauto",
                     .via = "levelhero",
                     .button = [](DisplayObject&) { return addButton(); },
                     .reached =
                         [] {
                             auto* page = shownLevelPage();
                             return page && (!page->subArr().empty() || tour::textShown(Config::LanguageConfig::Get(
                                                                            view::YLShengJiView::TEXT_NOTHING_TO_ADD)));
                         },
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "levelfed",
                     .via = "levelauto",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* page = shownLevelPage();
                         return page && !page->subArr().empty() ? page->button() : nullptr;
                     },
                     .reached = fed,
                     .tapped = noteFeeding,
                     .whileWaiting = acceptAlerts,
                     .maxFrames = 1800,
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "levelclosed",
                     .via = "levelfed",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         const auto& tip = controller::YLShengJiCtrl::getInstance()->tips();
                         if (!tip || !tip->isPop() || !tip->skin()) return nullptr;
                         return HeadlessTap::findNamed(tip->skin().get(), "_btn");
                     },
                     .reached =
                         [] {
                             const auto& tip = controller::YLShengJiCtrl::getInstance()->tips();
                             return (!tip || !tip->isPop()) && shownLevelPage();
                         },
                     .accounts = tour::ANY_ROLE});
    VisitStops::add(tour::lockedStop("exchangelocked", EXCHANGE_BUTTON, EXCHANGE_SYS));
    VisitStops::add({.name = "exchange",
                     .via = "home",
                     .button = exchangeButton,
                     .reached = [] { return tour::pageShown(PopKey::YL_EXCHANGE); },
                     .accounts = tour::ANY_ROLE,
                     .feature = EXCHANGE_SYS});
    // The exchange area's advancement tab, tapped as a player does.
    VisitStops::add({.name = "advance",
                     .via = "exchange",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::YINGLING_ADVANCE); },
                     .reached = [] { return tour::pageShown(PopKey::YINGLING_ADVANCE); },
                     .tab = true,
                     .accounts = tour::ANY_ROLE});
}

}  // namespace Module::YingLingNew::YLShengJi::visits
