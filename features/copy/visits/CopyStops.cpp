// Dungeon selection's stops: the main window's dungeon button opens the
// chapters, a chapter its area's flags, a flag the dungeon's information (or
// the key maze's page), whose start button plays the dungeon (or starts it and
// leaves it mid-way), and the dungeon whose result names an attack boss,
// whose confirmation slides in the boss's appearance pop-up.
#include "features/copy/visits/CopyStops.h"

#include <memory>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenter.h"
#include "battle/Module/Copy/Entry/model/AreaVo.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "features/boss/Module/bossAttack/view/BossTriggerView.h"
#include "features/copy/Module/Copy/view/CopyChapterItem.h"
#include "features/copy/Module/Copy/view/CopyFlagItem.h"
#include "features/copy/Module/Copy/view/CopyInfoView.h"
#include "features/copy/Module/Copy/view/YSCopyInfoView.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "platform/runtime/events/RuntimeEvents.h"  // before the scene view, which names it
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::Copy::visits {

namespace {

using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;
using tour::HeadlessTap;
using tour::pageShown;
using tour::VisitStops;

// The sample world's newest area, one of its dungeons and its key maze.
constexpr int32_t kArea = 2;
constexpr int32_t kDungeon = 201;
constexpr int32_t kOrdinary = 1;  // the dungeon type of the chapters' flags
constexpr int32_t kKeyMaze = 207;
// The sample dungeon whose result names an attack boss (the local server's data).
constexpr int32_t kBossDungeon = 202;
// The main window's bottom button of the dungeons.
constexpr int32_t kDungeonButton = 2;

DisplayObject* stageRoot() {
    auto* engine = engine::core::Engine::current();
    return engine && engine->stage() ? engine->stage().get() : nullptr;
}

constexpr const char* kReturn = "_btnReturn";

// The appearance pop-up slid in over its result, with the boss's record.
bool bossOfferShown() {
    using Module::bossAttack::view::BossTriggerView;
    auto* root = stageRoot();
    return root && HeadlessTap::find(root, [](DisplayObject& object) {
               auto* offer = dynamic_cast<BossTriggerView*>(&object);
               return offer && offer->skin() && offer->info() && offer->parent() && offer->x() == 0;
           });
}

struct LeaveState {
    tour::HeadlessTap tap;
    bool left = false;
};

bool sceneShown() {
    using GameBase::MinorFight::view::MinorScene;
    return MinorScene::hasInstance() && MinorScene::getInstance()->isPop();
}

DisplayObject* chapterRow(DisplayObject* root, int32_t area) {
    return HeadlessTap::find(root, [area](DisplayObject& object) {
        auto* row = dynamic_cast<Module::Copy::view::CopyChapterItem*>(&object);
        return row && row->skin() && row->areaVo() && row->areaVo()->id == area;
    });
}

// The flag's picture, where a player taps it.
DisplayObject* flag(DisplayObject* root, int32_t copy) {
    DisplayObject* item = HeadlessTap::find(root, [copy](DisplayObject& object) {
        auto* item = dynamic_cast<Module::Copy::view::CopyFlagItem*>(&object);
        return item && item->skin() && item->visible() && item->copyVo() && item->copyVo()->id == copy;
    });
    return HeadlessTap::findNamed(item, Module::Copy::view::CopyFlagItem::ICON);
}

// The dungeon the tour plays: the sample world's while the role has it open;
// else, as a player goes on, the newest ordinary dungeon open to the role.
int32_t tourDungeon() {
    auto catalogue = GameBase::MinorFight::model::MSSceneManger::getInstance();
    if (auto sample = catalogue->getCopyVo(kDungeon); sample && sample->isOpen) return kDungeon;
    for (const auto& area : catalogue->getAreaList()) {
        const auto copies = catalogue->getCopyListByAreaId(area->id);
        for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy)
            if ((*copy)->type == kOrdinary) return (*copy)->id;
    }
    return kDungeon;
}

int32_t tourArea() {
    auto copy = GameBase::MinorFight::model::MSSceneManger::getInstance()->getCopyVo(tourDungeon());
    return copy ? copy->areaId : kArea;
}

}  // namespace

void addTourStops() {
    VisitStops::add({.name = "copy",
                     .button = [](DisplayObject& root) { return tour::bottomButton(root, kDungeonButton); },
                     // The rows come with the copy list the page asks for.
                     .reached = [] { return pageShown(PopKey::COPY_CHAPTER) && chapterRow(stageRoot(), tourArea()); },
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "copyflags",
                     .via = "copy",
                     .button = [](DisplayObject& root) { return chapterRow(&root, tourArea()); },
                     .reached = [] { return pageShown(PopKey::COPY_FLAG) && flag(stageRoot(), tourDungeon()); },
                     .accounts = tour::ANY_ROLE});
    VisitStops::add({.name = "copyinfo",
                     .via = "copyflags",
                     .button = [](DisplayObject& root) { return flag(&root, tourDungeon()); },
                     .reached =
                         [] {
                             return pageShown(PopKey::COPY_INFO) &&
                                    HeadlessTap::findNamed(stageRoot(), Module::Copy::view::CopyInfoView::START);
                         },
                     .accounts = tour::ANY_ROLE});
    // The dungeon is played (the run's battle player holds the tour meanwhile)
    // to its result, whose confirmation leads back to the flags; the run took
    // its stamina (a level it brings may give stamina back) and paid its gold.
    struct Purse {
        int64_t stamina = 0, gold = 0;
    };
    auto before = std::make_shared<Purse>();
    VisitStops::add(
        {.name = "copyrun",
         .via = "copyinfo",
         .button =
             [](DisplayObject& root) { return HeadlessTap::findNamed(&root, Module::Copy::view::CopyInfoView::START); },
         .reached =
             [before] {
                 const auto& purse = Module::Economy::EconomyManager::getInstance().economy();
                 return pageShown(PopKey::COPY_FLAG) && flag(stageRoot(), tourDungeon()) &&
                        purse.power != before->stamina && purse.gold > before->gold;
             },
         .tapped =
             [before] {
                 const auto& purse = Module::Economy::EconomyManager::getInstance().economy();
                 *before = {purse.power, purse.gold};
             },
         .maxFrames = 1800,
         .accounts = tour::ANY_ROLE});
    // The sample's key maze of its newest area: a new role opens its first one at level 8.
    VisitStops::add({.name = "keymaze",
                     .via = "copyflags",
                     .button = [](DisplayObject& root) { return flag(&root, kKeyMaze); },
                     .reached = [] {
                         return pageShown(PopKey::COPY_YS_INFO) &&
                                HeadlessTap::findNamed(stageRoot(), Module::Copy::view::YSCopyInfoView::BATTLE);
                     }});
    // The boss dungeon is played; the battle player confirms its result, which
    // slides the boss's appearance pop-up in. The sample's: a new role reaches it at level 18.
    auto started = std::make_shared<tour::HeadlessTap>();
    VisitStops::add({.name = "bosstrigger",
                     .via = "copyflags",
                     .button = [](DisplayObject& root) { return flag(&root, kBossDungeon); },
                     .reached = bossOfferShown,
                     .whileWaiting =
                         [started](engine::core::Engine& engine) {
                             // The page stays beneath the dungeon's scene, where its button cannot be tapped.
                             const bool page = pageShown(PopKey::COPY_INFO) && !sceneShown();
                             started->tapWhenSettled(
                                 engine, page ? HeadlessTap::findNamed(stageRoot(), Module::Copy::view::CopyInfoView::START)
                                              : nullptr);
                         },
                     .maxFrames = 3600,
                     .duringBattle = true,
                     .pictureDuringBattle = true});
    // The dungeon is started and left mid-way with the scene's return button;
    // the information page it was started from shows again.
    auto leave = std::make_shared<LeaveState>();
    VisitStops::add({.name = "copyleave",
                     .via = "copyinfo",
                     .button =
                         [leave](DisplayObject& root) {
                             DisplayObject* start =
                                 HeadlessTap::findNamed(&root, Module::Copy::view::CopyInfoView::START);
                             if (start) *leave = LeaveState();
                             return start;
                         },
                     .reached =
                         [leave] {
                             return leave->left && !sceneShown() && pageShown(PopKey::COPY_INFO) &&
                                    HeadlessTap::findNamed(stageRoot(), Module::Copy::view::CopyInfoView::START);
                         },
                     .whileWaiting =
                         [leave](engine::core::Engine& engine) {
                             using GameBase::MinorFight::view::MinorViewEventCenter;
                             // Left while a battle of the walk is under way.
                             if (leave->left || !sceneShown() || !MinorViewEventCenter::hasInstance() ||
                                 !MinorViewEventCenter::getInstance()->inBattle())
                                 return;
                             auto scene = GameBase::MinorFight::view::MinorScene::getInstance();
                             if (leave->tap.tapWhenSettled(engine, HeadlessTap::findNamed(scene.get(), kReturn)))
                                 leave->left = true;
                         },
                     .maxFrames = 1800,
                     .duringBattle = true,
                     .accounts = tour::ANY_ROLE});
}

}  // namespace Module::Copy::visits
