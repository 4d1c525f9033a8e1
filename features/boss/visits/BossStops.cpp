// The boss trial's stops: the dungeon area's trial tab with its open bosses, a
// boss's drops, and a boss fought to its result.
#include "features/boss/visits/BossStops.h"

#include <memory>

#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "features/boss/Module/bosstest/model/BossConstVo.h"
#include "features/boss/Module/bosstest/view/BossCellRender.h"
#include "features/boss/Module/bosstest/view/BossTestDiaoLuoView.h"
#include "features/boss/Module/bosstest/view/BossView.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "platform/runtime/events/RuntimeEvents.h"  // before the scene view, which names it

namespace Module::bosstest::visits {

namespace {

using engine::display::DisplayObject;
using tour::HeadlessTap;
using view::BossCellRender;
using view::BossView;

// The sample world's boss listed first (the highest card id), with four drops.
constexpr int32_t kBoss = 12;

DisplayObject* stageRoot() {
    auto* engine = engine::core::Engine::current();
    return engine && engine->stage() ? engine->stage().get() : nullptr;
}

BossCellRender* bossCell(DisplayObject* root, int32_t card) {
    return dynamic_cast<BossCellRender*>(HeadlessTap::find(root, [card](DisplayObject& object) {
        auto* cell = dynamic_cast<BossCellRender*>(&object);
        return cell && cell->skin() && cell->data() && cell->data()->cardId == card;
    }));
}

bool trialShown() { return tour::pageShown(BossView::KEY) && bossCell(stageRoot(), kBoss); }

bool sceneShown() {
    using GameBase::MinorFight::view::MinorScene;
    return MinorScene::hasInstance() && MinorScene::getInstance()->isPop();
}

}  // namespace

void addTourStops() {
    tour::VisitStops::add({.name = "bosstrial",
                           .via = "copy",
                           .button = [](DisplayObject& root) { return tour::tabButton(root, BossView::KEY); },
                           .reached = trialShown,
                           .tab = true});
    // A touch on the boss's head (not its fight button) shows the drops.
    tour::VisitStops::add(
        {.name = "bossdrop",
         .via = "bosstrial",
         .button =
             [](DisplayObject& root) { return HeadlessTap::findNamed(bossCell(&root, kBoss), "_L_icon_bossicon"); },
         .reached = [] { return view::BossTestDiaoLuoView::getInstance()->shown(); }});
    // The boss's dungeon is played by the run's battle player to its result,
    // whose confirmation leaves the scene.
    auto played = std::make_shared<bool>(false);
    tour::VisitStops::add({.name = "bossfight",
                           .via = "bosstrial",
                           .button =
                               [played](DisplayObject& root) {
                                   *played = false;
                                   return HeadlessTap::findNamed(bossCell(&root, kBoss), BossCellRender::FIGHT_BUTTON);
                               },
                           .reached = [played] { return *played && !sceneShown(); },
                           .whileWaiting = [played](engine::core::Engine&) { *played = *played || sceneShown(); },
                           .maxFrames = 3600,
                           .duringBattle = true});
}

}  // namespace Module::bosstest::visits
