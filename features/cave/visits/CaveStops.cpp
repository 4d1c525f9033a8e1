// The cave stops. "cave": the home page's tower button opens the content area
// of the tower modes on its first tab, the cave's entry page. "cavegrid": its
// enter button opens the grid screen, standing once every cell and picture is
// in. "cavemove": a closed block beside the open ones is tapped; the server
// opens it and its move notice shows, pictured once the move's floating word
// has faded away. "caverules": the grid's rules label opens
// the rules pop-up. "cavefight": an open monster is tapped; its fight plays in
// the battle scene (the run's battle player plays it). "cavewon": the scene
// has closed on the grid with the monster gone.
#include "features/cave/visits/CaveStops.h"

#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenter.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "display/text/TextField.h"
#include "features/cave/Module/cave/controller/CaveCtrl.h"
#include "features/cave/Module/cave/manager/CaveMgr.h"
#include "features/cave/Module/cave/view/CaveEnterView.h"
#include "features/cave/Module/cave/view/CaveItem.h"
#include "features/cave/Module/cave/view/CaveTips.h"
#include "features/cave/Module/cave/view/CaveView.h"
#include "features/cave/Module/cave/vo/CaveInstance.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/caveCmd/SCMD5201Info.h"
#include "platform/runtime/events/RuntimeEvents.h"  // before the scene view, which names it
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::cave::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;

// The block the move stop taps: closed, beside open blocks, guarded by no monster.
constexpr int32_t MOVE_BLOCK = 16;
// The block the fight stop taps: open, its monster first.
constexpr int32_t FIGHT_BLOCK = 2;

using tour::settled;

view::CaveEnterView* enterPage() {
    if (!tour::pageShown(PopKey::UI_CAVE_ENTER)) return nullptr;
    auto page = controller::CaveCtrl::getInstance()->enterView();
    return page && page->built() ? page.get() : nullptr;
}

view::CaveView* grid() {
    if (!tour::windowShown(PopKey::CAVE)) return nullptr;
    auto view = controller::CaveCtrl::getInstance()->caveView();
    if (!view || !view->built()) return nullptr;
    for (int32_t id = 1; id <= view::CaveView::CELLS; ++id)
        if (!view->cell(id) || !view->cell(id)->skin()) return nullptr;
    return view.get();
}

bool blockOpen(int32_t id) {
    auto block = manager::CaveMgr::getInstance()->getBlock(id);
    return block && block->b_state && block->b_state->value > 0;
}

bool monsterIn(int32_t id) {
    auto mgr = manager::CaveMgr::getInstance();
    auto block = mgr->getBlock(id);
    return block && mgr->event_has_type(block->c_events, vo::CaveInstance::TYPE_MONSTER);
}

// The move's floating word is still rising or fading on the tips layer.
bool moveWordFloating() {
    const auto& layer = GameBase::LayerMgr::LayerMgr::TipsLayer;
    if (!layer) return false;
    const std::string& word = manager::CaveMgr::getInstance()->_tips;
    for (int32_t i = 0; i < layer->numChildren(); ++i)
        if (auto* field = dynamic_cast<engine::text::TextField*>(layer->getChildAt(i)); field && field->text() == word)
            return true;
    return false;
}

bool sceneShown() {
    using GameBase::MinorFight::view::MinorScene;
    return MinorScene::hasInstance() && MinorScene::getInstance()->isPop();
}

bool battlePlaying() {
    using GameBase::MinorFight::view::MinorViewEventCenter;
    return MinorViewEventCenter::hasInstance() && MinorViewEventCenter::getInstance()->inBattle();
}

}  // namespace

void addTourStops() {
    // The cave's entry is the tower modes' first tab: their row of the feature table.
    constexpr int32_t FEATURE = 16;
    using tour::VisitStops;
    VisitStops::add({.name = "cave",
                     .via = "home",
                     .button =
                         [](DisplayObject& root) {
                             // The same floor every tour: the cells' variants from a fixed sequence.
                             view::CaveItem::useRandom([n = 0]() mutable { return ((n++ * 7) % 10) / 10.0; });
                             return tour::homeButtonInView(root, mainpage::view::MainBtn::ID_TOWER);
                         },
                     .reached = [] { return enterPage() && settled(); },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens,
                     .feature = FEATURE});
    VisitStops::add(
        {.name = "cavegrid",
         .via = "cave",
         .button =
             [](DisplayObject&) {
                 auto* page = enterPage();
                 return page ? page->element("_N_btn_enter") : nullptr;
             },
         .reached = [] { return grid() && !manager::CaveMgr::getInstance()->getAllBlock().empty() && settled(); },
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Opens});
    VisitStops::add({.name = "cavemove",
                     .via = "cavegrid",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* view = grid();
                         return view && !blockOpen(MOVE_BLOCK) ? view->cell(MOVE_BLOCK) : nullptr;
                     },
                     .reached =
                         [] {
                             return grid() && blockOpen(MOVE_BLOCK) &&
                                    controller::CaveCtrl::getInstance()->shownNotice() && settled();
                         },
                     .pictureWhen = [] { return !moveWordFloating(); },
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "caverules",
                     .via = "cavegrid",
                     .button =
                         [](DisplayObject&) {
                             auto* view = grid();
                             return view ? view->element("_N_label_tips") : nullptr;
                         },
                     .reached =
                         [] {
                             auto tips = controller::CaveCtrl::getInstance()->tipsView();
                             return tour::windowShown(PopKey::CAVE_TIPS) && tips && tips->skin() && settled();
                         },
                     .accounts = tour::ANY_ROLE,
                     .walk = tour::Walk::Opens});
    // The monster's fight, pictured during its first battle; the run's battle
    // player plays it on.
    VisitStops::add({.name = "cavefight",
                     .via = "cavegrid",
                     .button = [](DisplayObject&) -> DisplayObject* {
                         auto* view = grid();
                         return view && blockOpen(FIGHT_BLOCK) && monsterIn(FIGHT_BLOCK) ? view->cell(FIGHT_BLOCK)
                                                                                         : nullptr;
                     },
                     .reached = [] { return sceneShown() && battlePlaying(); },
                     .maxFrames = 3000,
                     .duringBattle = true,
                     .pictureDuringBattle = true,
                     .accounts = tour::ANY_ROLE});
    // Nothing to tap: the fight's end closes the scene on the grid.
    VisitStops::add(
        {.name = "cavewon",
         .via = "cavegrid",
         .press = [](engine::core::Engine&) { return true; },
         .reached =
             [] { return !sceneShown() && grid() && blockOpen(FIGHT_BLOCK) && !monsterIn(FIGHT_BLOCK) && settled(); },
         .accounts = tour::ANY_ROLE});
}

}  // namespace Module::cave::visits
