// The tower stops. "tower": the home page's tower button opens the content
// area of the tower modes on its first tab, the cave's entry page; once that
// page stands the emblem tower's tab is chosen, and the stop has come once
// that page stands.
// "autobegin": the page is still in its smallest form, so once the automatic
// run's report is in the stop opens the run's panels as the page's run button
// will, and has come when the begin panel shows its price.
// "autoin": the begin panel's start; the server's report comes back and the
// running panel names the floor reached once a floor has ended.
// "autoover": seconds later the run has ended and the finished panel shows.
// "hzcopy": the emblem tower tab with its floors, reset block and held seat.
// "leizhu": the page's seat rewards button; its window lists the seats.
// "hzseat": the held seat's head opens the holder's heroes (via "hztab", the
// emblem tower's tab). "yld": the hero hall tab, the hardest difficulty tapped.
// "yldenemy": the hall's next step, the enemy page. "yldbond": its line-up
// list turned to the second panel. "gemcopy": the gem tower tab, the overview;
// "gemstage": its button, the stage page with its heroes.
// Action stops: "hzfight" (the current floor's fight in its own scene: once played the
// tower stands a floor higher) and "gemchallenge" (the stage page's challenge
// with the heroes chosen: played in the stage's scene, the stage moves on; with
// none chosen the page's own alert).
#include "features/tower/visits/TowerStops.h"

#include <memory>

#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "core/Config/LanguageConfig.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/tower/Module/gemcopy/controller/GemcopyCtrl.h"
#include "features/tower/Module/gemcopy/model/GemCopyMgr.h"
#include "features/tower/Module/gemcopy/view/GemCopyAutoPanels.h"
#include "features/tower/Module/gemcopy/view/GemCopyMainBeforeView.h"
#include "features/tower/Module/gemcopy/view/GemCopyView.h"
#include "features/tower/Module/huizhangcopy/controller/HZCopyCtrl.h"
#include "features/tower/Module/huizhangcopy/model/HZCopyMgr.h"
#include "features/tower/Module/huizhangcopy/model/YingLingDianMgr.h"
#include "features/tower/Module/huizhangcopy/view/HZCopyView.h"
#include "features/tower/Module/huizhangcopy/view/HallMatePanels.h"
#include "features/tower/Module/huizhangcopy/view/LeiZhuRewardView.h"
#include "features/tower/Module/huizhangcopy/view/YingLingDianCopyView.h"
#include "features/tower/Module/huizhangcopy/view/YingLingDianEnemyView.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/cycle/CycleScrollPanel.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::huizhangcopy::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;
using model::HZCopyMgr;

// The other player's heroes.
constexpr int32_t SEE_OTHER_PAGE = 112;

// Nothing of a page's layout or pictures is still on its way.
using tour::settled;

// The emblem tower page, once shown.
view::HZCopyView* towerPage() {
    if (!tour::pageShown(PopKey::HZ_COPY)) return nullptr;
    return controller::HZCopyCtrl::getInstance()->hzCopyView().get();
}

// The floors turn a page at a time, eased, until the current floor is in view:
// the page stands once its two pages kept their places for a few frames.
bool floorsStand(const view::HZCopyView& page) {
    static constexpr int32_t STILL = 5;
    static double lastFirst = -1, lastSecond = -1;
    static int32_t still = 0;
    auto* panel = page.cyclePanel();
    if (!panel || !panel->cell1() || !panel->cell2()) return false;
    const double first = panel->cell1()->getBounds(panel).y, second = panel->cell2()->getBounds(panel).y;
    still = first == lastFirst && second == lastSecond ? still + 1 : 0;
    lastFirst = first, lastSecond = second;
    return still >= STILL;
}

// Both tower pictures of the gem tower's overview have their floors.
bool towersBuilt(const gemcopy::view::GemCopyMainBeforeView& page) {
    auto* panel = page.cyclePanel();
    if (!panel) return false;
    for (auto* cell : {panel->cell1(), panel->cell2()}) {
        auto* tower = dynamic_cast<gemcopy::view::GemCopyMainBeforeCell*>(cell);
        if (!tower || tower->shown().size() != static_cast<size_t>(gemcopy::view::GemCopyMainBeforeCell::FLOORS)) return false;
    }
    return true;
}

DisplayObject* named(DisplayObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(root);
    if (!box) return nullptr;
    for (int32_t i = 0; i < box->numChildren(); ++i)
        if (auto* found = named(box->getChildAt(i), name)) return found;
    return nullptr;
}

// True once `now` has held for this many calls in a row (one a frame): the
// floor column eases to the current floor's half after the page shows.
constexpr int32_t COLUMN_FRAMES = 45;
bool stood(bool now, int32_t& frames) {
    frames = now ? frames + 1 : 0;
    return frames >= COLUMN_FRAMES;
}

// The hall's pages once shown with their layouts.
view::YingLingDianCopyView* hallPage() {
    if (!tour::pageShown(PopKey::YLD_COPY)) return nullptr;
    auto* page = controller::HZCopyCtrl::getInstance()->yingLingDianCopyView().get();
    return page && page->skin() ? page : nullptr;
}

view::YingLingDianEnemyView* enemyPage() {
    if (!tour::pageShown(PopKey::YLD_COPY_ENEMY)) return nullptr;
    auto* page = controller::HZCopyCtrl::getInstance()->yingLingDianEnemyView().get();
    return page && page->skin() && page->mate1() && page->mate1()->skin() && page->mate2() && page->mate2()->skin()
               ? page
               : nullptr;
}

view::LeiZhuRewardView* rewardsWindow() {
    auto* page = towerPage();
    auto* window = page ? page->leiZhuRewardView() : nullptr;
    return window && window->isPop() && window->skin() ? window : nullptr;
}

bool sceneShown() {
    using GameBase::MinorFight::view::MinorScene;
    return MinorScene::hasInstance() && MinorScene::getInstance()->isPop();
}

// What a tower action's tap found: the refusal text it calls for (empty: none)
// and the figure the action moves.
struct Before {
    std::string refusal;
    int32_t figure = 0;
};

bool panelsBuilt(const view::HZCopyView& page) {
    return page.beginPanel().skin() && page.inPanel().skin() && page.overPanel().skin() && settled();
}

}  // namespace

void addTourStops() {
    // The tower modes' row of the feature table (the home page's tower button).
    constexpr int32_t FEATURE = 16;
    using tour::VisitStops;
    VisitStops::add(
        {.name = "tower",
         .via = "home",
         .button = [](DisplayObject& root) { return tour::homeButtonInView(root, mainpage::view::MainBtn::ID_TOWER); },
         .reached =
             [] {
                 auto* page = towerPage();
                 return page && floorsStand(*page) && settled();
             },
         .whileWaiting =
             [](engine::core::Engine&) {
                 // The area opens on its first tab, the cave's entry page: once it
                 // stands (a tab chosen while it loads would be covered by it) the
                 // emblem tower's tab is chosen, as the tab bar would.
                 using GameBase::Main::view::MainContent;
                 static bool asked = false;
                 const int32_t type = GameBase::Main::event::ShowContentEvent::getType(
                     GameBase::Main::event::ShowContentEvent::EVENT_SHOW_CONTENT_GEM_COPY);
                 const bool opened = MainContent::exists() && MainContent::getInstance().type() == type;
                 if (!opened) asked = false;
                 if (!opened || asked || MainContent::lock() || !tour::pageShown(PopKey::UI_CAVE_ENTER)) return;
                 asked = true;
                 ::common::Events::GameDispatcher::sendNotify(PopKey::contentEvent(type),
                                                              runtime::Value(PopKey::HZ_COPY));
             },
         .accounts = tour::ANY_ROLE,
         .feature = FEATURE});
    VisitStops::add({.name = "autobegin",
                     .via = "tower",
                     .press =
                         [](engine::core::Engine&) {
                             auto* page = towerPage();
                             if (!page || !panelsBuilt(*page) || !gemcopy::model::GemCopyMgr::getInstance()->scmd2015)
                                 return false;
                             page->showAuto();
                             return true;
                         },
                     .reached =
                         [] {
                             auto* page = towerPage();
                             return page && panelsBuilt(*page) && page->beginPanel().visible() &&
                                    page->beginPanel().cost && !page->beginPanel().cost->text().empty();
                         },
                     .accounts = tour::ANY_ROLE});
    // The automatic run the sample's diamonds pay: a new role's is refused.
    VisitStops::add({.name = "autoin",
                     .via = "autobegin",
                     .button =
                         [](DisplayObject&) {
                             auto* page = towerPage();
                             return page && page->beginPanel().visible()
                                        ? named(page->beginPanel().skin().get(), "_N_btn_yes")
                                        : nullptr;
                         },
                     .reached =
                         [] {
                             auto* page = towerPage();
                             return page && page->inPanel().visible() &&
                                    gemcopy::model::GemCopyMgr::getInstance()->CurrentAutoInfo().point > 0 && settled();
                         }});
    VisitStops::add({.name = "hzcopy",
                     .via = "tower",
                     .press =
                         [](engine::core::Engine&) {
                             // Back from the rewards window, as its close button does.
                             if (auto* window = rewardsWindow()) window->close();
                             return true;
                         },
                     .reached =
                         [] {
                             auto* page = towerPage();
                             auto* lv = page ? named(page->skin().get(), "_N_label_lv") : nullptr;
                             auto* head = page ? named(page->skin().get(), "_L_bitmapex_head") : nullptr;
                             auto* field = dynamic_cast<engine::text::TextField*>(lv);
                             auto* window = page ? page->leiZhuRewardView() : nullptr;
                             static int32_t frames = 0;
                             return stood(field && !field->text().empty() && head && head->visible() &&
                                              HZCopyMgr::getInstance()->leiZhuArr && !(window && window->parent()) &&
                                              settled(),
                                          frames);
                         },
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "leizhu",
                     .via = "hzcopy",
                     .button =
                         [](DisplayObject&) {
                             auto* page = towerPage();
                             return page ? named(page->skin().get(), "_N_btn_reward_view") : nullptr;
                         },
                     .reached = [] { return rewardsWindow() && settled(); },
                     .accounts = tour::ANY_ROLE});
    // The emblem tower's tab from a page of the tower modes' areas.
    VisitStops::add({.name = "hztab",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::HZ_COPY); },
                     .reached =
                         [] {
                             static int32_t frames = 0;
                             auto* page = towerPage();
                             auto* window = page ? page->leiZhuRewardView() : nullptr;
                             return stood(page && page->skin() && !(window && window->parent()) && settled(), frames);
                         },
                     .tab = true,
                     .accounts = tour::ANY_ROLE,
                     .page = "tower",
                     .feature = FEATURE});
    VisitStops::add({.name = "hzseat",
                     .via = "hztab",
                     .button =
                         [](DisplayObject&) {
                             auto* page = towerPage();
                             return page ? named(page->skin().get(), "_L_bitmapex_head") : nullptr;
                         },
                     .reached = [] { return tour::pageShown(SEE_OTHER_PAGE) && settled(); },
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "yld",
                     .via = "hzcopy",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::YLD_COPY); },
                     .reached =
                         [] {
                             auto* page = hallPage();
                             if (!page || !settled()) return false;
                             // The hardest difficulty, as a tap on its row would choose it.
                             if (model::YingLingDianMgr::getInstance()->difficuleType != 3) page->changeType("3");
                             return true;
                         },
                     .tab = true,
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "yldenemy",
                     .via = "yld",
                     // The sample player has no entries left, so the finished cover lies over
                     // the next button: the stop does what the button does.
                     .press =
                         [](engine::core::Engine&) {
                             auto* page = hallPage();
                             if (!page) return false;
                             page->nextHandler();
                             return true;
                         },
                     .reached = [] { return enemyPage() && settled(); },
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "yldbond",
                     .via = "yldenemy",
                     .press =
                         [](engine::core::Engine&) {
                             auto* page = enemyPage();
                             if (!page || !page->mateList() || !page->mateList()->scrollHelp()) return false;
                             page->mateList()->scrollHelp()->scrollTo(1);
                             return true;
                         },
                     .reached =
                         [] {
                             auto* page = enemyPage();
                             return page && settled();
                         },
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "gemcopy",
                     .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::GEM_COPY); },
                     .reached =
                         [] {
                             auto page = gemcopy::controller::GemcopyCtrl::getInstance()->beforeView();
                             auto* name = page && tour::pageShown(PopKey::GEM_COPY) && page->skin()
                                              ? dynamic_cast<engine::text::TextField*>(
                                                    named(page->skin().get(), "_N_label_bigname"))
                                              : nullptr;
                             return name && !name->text().empty() && towersBuilt(*page) && settled();
                         },
                     .tab = true,
                     .accounts = tour::ANY_ROLE,
                     .page = "tower",
                     .feature = FEATURE});
    VisitStops::add({.name = "gemstage",
                     .via = "gemcopy",
                     .button =
                         [](DisplayObject&) {
                             auto page = gemcopy::controller::GemcopyCtrl::getInstance()->beforeView();
                             return page && page->skin() ? named(page->skin().get(), "_N_btn_gem_copy_view") : nullptr;
                         },
                     .reached =
                         [] {
                             auto page = gemcopy::controller::GemcopyCtrl::getInstance()->gemCopyView();
                             return page && page->skin() && page->parent() && tour::pageShown(PopKey::GEM_COPY) &&
                                    page->mercList() && page->mercList()->numChildren() > 0 && settled();
                         },
                     .accounts = tour::ANY_ROLE});
    // Its end comes by the clock alone, once the sample's run is under way (autoin).
    VisitStops::add({.name = "autoover",
                     .via = "autoin",
                     .press = [](engine::core::Engine&) { return true; },
                     .reached =
                         [] {
                             auto* page = towerPage();
                             return page && page->overPanel().visible() && settled();
                         },
                     .feature = FEATURE});
    auto floor = std::make_shared<Before>();
    VisitStops::add({.name = "hzfight",
                     .via = "hztab",
                     .button =
                         [](DisplayObject&) {
                             auto* page = towerPage();
                             return page ? named(page->skin().get(), "_N_btn_fight") : nullptr;
                         },
                     .reached =
                         [floor] {
                             if (!floor->refusal.empty()) return tour::textShown(floor->refusal);
                             return HZCopyMgr::getInstance()->curTowerId() > floor->figure && !sceneShown() &&
                                    settled();
                         },
                     .tapped =
                         [floor] {
                             auto tower = HZCopyMgr::getInstance();
                             floor->figure = tower->curTowerId();
                             floor->refusal = tower->curHZCopyVo() ? "" : Config::LanguageConfig::Get(516);
                         },
                     .maxFrames = 1800,
                     .duringBattle = true,
                     .accounts = tour::ANY_ROLE});
    auto stage = std::make_shared<Before>();
    VisitStops::add({.name = "gemchallenge",
                     .via = "gemstage",
                     .button =
                         [](DisplayObject&) {
                             auto page = gemcopy::controller::GemcopyCtrl::getInstance()->gemCopyView();
                             return page && page->skin() ? named(page->skin().get(), "_N_btn_send") : nullptr;
                         },
                     .reached =
                         [stage] {
                             if (!stage->refusal.empty()) return tour::textShown(stage->refusal);
                             auto gem = gemcopy::model::GemCopyMgr::getInstance();
                             return gem->getCurBigBout() * 100 + gem->getCurSmallBout() != stage->figure &&
                                    !sceneShown() && settled();
                         },
                     .tapped =
                         [stage] {
                             auto gem = gemcopy::model::GemCopyMgr::getInstance();
                             stage->figure = gem->getCurBigBout() * 100 + gem->getCurSmallBout();
                             // With no hero chosen the page alerts and sends nothing.
                             stage->refusal = gem->CurSelects().empty() ? Config::LanguageConfig::Get(688) : "";
                         },
                     .maxFrames = 1800,
                     .duringBattle = true,
                     .accounts = tour::ANY_ROLE});
}

}  // namespace Module::huizhangcopy::visits
