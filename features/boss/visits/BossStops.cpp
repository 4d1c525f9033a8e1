// The boss modes' stops: the dungeon area's trial tab with its open bosses, a
// boss's drops, and a boss fought to its result; the home page's boss attack
// button to the attack page with its bosses and countdowns; the dungeon area's
// world boss tab, open at the sample clock, with its ranking and award
// pop-ups. The appearance pop-up's stop ("bosstrigger") is the dungeon
// result's, in the copy feature's stops. "worldbosschallenge": the world
// boss's fight button, refused in its cool-down with the server's text (or
// the page's alert while the activity is closed), else the boss's scene with
// a new cool-down.
#include "features/boss/visits/BossStops.h"

#include <memory>

#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "features/boss/Module/airBoss/controller/AirBossCtrl.h"
#include "features/boss/Module/airBoss/model/AirBossManager.h"
#include "features/boss/Module/airBoss/view/AirBossEnter.h"
#include "features/boss/Module/airBoss/view/AirBossPopCells.h"
#include "features/boss/Module/airBoss/view/AirBossPops.h"
#include "features/boss/Module/bossAttack/model/BossAttackManager.h"
#include "features/boss/Module/bossAttack/view/BossAttackItem.h"
#include "features/boss/Module/bossAttack/view/BossAttackList.h"
#include "features/boss/Module/bossAttack/view/BossAttackView.h"
#include "features/boss/Module/bossAttack/view/BossTriggerView.h"
#include "features/boss/Module/bosstest/model/BossConstVo.h"
#include "features/boss/Module/bosstest/model/BossProxy.h"
#include "features/boss/Module/bosstest/view/BossCellRender.h"
#include "features/boss/Module/bosstest/view/BossTestDiaoLuoView.h"
#include "features/boss/Module/bosstest/view/BossView.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/bossAttackCmd/SCMD2207Node.h"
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

// The sample's first attack boss (the strongest of those still here; 31 joins once a dungeon uncovers it).
constexpr int32_t kAttackBoss = 27;

template <class Cell>
bool builtCell(DisplayObject* root) {
    return root && HeadlessTap::find(root, [](DisplayObject& object) {
               auto* cell = dynamic_cast<Cell*>(&object);
               return cell && cell->skin() && cell->visible();
           });
}

bool attackShown() {
    using Module::bossAttack::view::BossAttackItem;
    return tour::pageShown(Module::bossAttack::view::BossAttackView::KEY) &&
           HeadlessTap::find(stageRoot(), [](DisplayObject& object) {
               auto* cell = dynamic_cast<BossAttackItem*>(&object);
               return cell && cell->skin() && cell->vo() && cell->vo()->a_bossId == kAttackBoss;
           });
}

Module::airBoss::view::AirBossEnter* worldBossScreen() {
    auto ctrl = Module::airBoss::controller::AirBossCtrl::getInstance();
    auto* page = ctrl->screen();
    return page && page->skin() ? page : nullptr;
}

// The screen has its boss, score and rewards from the server (a role without a
// place has no rank award, so none are shown: then every answer has come), and
// its rest time counts to the end of the fight window (the clock's tenth tick).
bool worldBossShown() {
    using Module::airBoss::view::AirBossEnter;
    auto* page = worldBossScreen();
    auto* rest =
        page ? dynamic_cast<engine::text::TextField*>(HeadlessTap::findNamed(page, AirBossEnter::REST_TIMER)) : nullptr;
    return tour::pageShown(AirBossEnter::KEY) && page && (page->kgId() != 0 || tour::settled()) && rest &&
           !rest->text().empty() &&
           rest->text() != Module::airBoss::controller::AirBossCtrl::REST_ZERO;
}

// The sample's open bosses, or, for a role that has opened none yet, the page
// with its empty list once the trial's state (its stamina) has come.
bool trialShown() {
    if (!tour::pageShown(BossView::KEY)) return false;
    if (bossCell(stageRoot(), kBoss)) return true;
    auto trial = model::BossProxy::instance();
    return trial->getList().empty() && trial->tiLi > 0 && tour::settled();
}

// The local server's refusal of a fight while the attack cool-down runs.
constexpr const char* kBossCooling = "挑战仍在冷却中";

bool sceneShown() {
    using GameBase::MinorFight::view::MinorScene;
    return MinorScene::hasInstance() && MinorScene::getInstance()->isPop();
}

}  // namespace

void addTourStops() {
    tour::VisitStops::add(
        {.name = "bossattack",
         .via = "home",
         .button = [](DisplayObject& root) { return HeadlessTap::findNamed(&root, "_N_bitmapex_boss"); },
         .reached = attackShown,
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Opens});
    tour::VisitStops::add(
        {.name = "worldboss",
         .via = "copy",
         .button = [](DisplayObject& root) { return tour::tabButton(root, Module::airBoss::view::AirBossEnter::KEY); },
         .reached = worldBossShown,
         .tab = true,
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Stays});
    tour::VisitStops::add(
        {.name = "worldbossrank",
         .via = "worldboss",
         .button = [](DisplayObject&) { return HeadlessTap::findNamed(worldBossScreen(), "_N_btn_ckpm"); },
         .reached =
             [] {
                 return tour::windowShown(Module::airBoss::view::AirBossRankView::KEY) &&
                        builtCell<Module::airBoss::view::AirRankCell>(stageRoot());
             },
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Opens});
    // The ranking pop-up of the stop before is closed first.
    auto awardTap = std::make_shared<HeadlessTap>();
    tour::VisitStops::add({.name = "worldbossaward",
                           .via = "worldboss",
                           .press =
                               [awardTap](engine::core::Engine& engine) {
                                   auto* page = worldBossScreen();
                                   auto* rank = page ? page->rankView() : nullptr;
                                   if (rank && tour::windowShown(Module::airBoss::view::AirBossRankView::KEY)) {
                                       awardTap->tapWhenSettled(engine, HeadlessTap::findNamed(rank, "_N_backBtn"));
                                       return false;
                                   }
                                   // Until the ranking has gone (its closing effect included) a tap would land on it.
                                   if (rank && rank->stage()) return false;
                                   return awardTap->tapWhenSettled(engine, HeadlessTap::findNamed(page, "_N_btn_pmjl"));
                               },
                           .reached =
                               [] {
                                   return tour::windowShown(Module::airBoss::view::AirBossAwardView::KEY) &&
                                          builtCell<Module::airBoss::view::AirAwardCell>(stageRoot());
                               },
                           .accounts = tour::ANY_ROLE,
                           .walk = tour::Walk::Opens});
    tour::VisitStops::add({.name = "bosstrial",
                           .via = "copy",
                           .button = [](DisplayObject& root) { return tour::tabButton(root, BossView::KEY); },
                           .reached = trialShown,
                           .tab = true,
                           .accounts = tour::ANY_ROLE,
                           .walk = tour::Walk::Stays});
    // A touch on the boss's head (not its fight button) shows the drops. Its
    // boss is the sample's: a new role opens bosses by their dungeons first.
    tour::VisitStops::add(
        {.name = "bossdrop",
         .via = "bosstrial",
         .button =
             [](DisplayObject& root) { return HeadlessTap::findNamed(bossCell(&root, kBoss), "_L_icon_bossicon"); },
         .reached = [] { return view::BossTestDiaoLuoView::getInstance()->shown(); }});
    // The boss's dungeon is played by the run's battle player to its result,
    // whose confirmation leaves the scene. The sample's boss, as above.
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
    struct WorldBossFight {
        std::string refusal;
        uint32_t cd = 0;
    };
    auto worldFight = std::make_shared<WorldBossFight>();
    tour::VisitStops::add(
        {.name = "worldbosschallenge",
         .via = "worldboss",
         .button = [](DisplayObject&) { return HeadlessTap::findNamed(worldBossScreen(), "_N_btn_zhandou"); },
         .reached =
             [worldFight] {
                 using Module::airBoss::model::AirBossManager;
                 if (!worldFight->refusal.empty()) return tour::textShown(worldFight->refusal);
                 return sceneShown() && AirBossManager::cdTime() > worldFight->cd;
             },
         .tapped =
             [worldFight] {
                 using Module::airBoss::model::AirBossManager;
                 worldFight->cd = AirBossManager::cdTime();
                 worldFight->refusal = !AirBossManager::isOpen() ? Config::LanguageConfig::Get(830)
                                       : AirBossManager::inCD()  ? kBossCooling
                                                                 : "";
             },
         .maxFrames = 1800,
         .duringBattle = true,
         .pictureDuringBattle = true,
         .accounts = tour::ANY_ROLE});
    // The appearance pop-up's fight button: refused with the server's text while
    // the attack cool-down runs, else the boss's own scene is entered and a new
    // cool-down comes with it. The scene shows before the pictures it gave back
    // have loaded again: the stop waits for them.
    struct BossChallenge {
        bool cooling = false;
        int32_t cd = 0;
    };
    auto challenge = std::make_shared<BossChallenge>();
    tour::VisitStops::add({.name = "bosschallenge",
                           .via = "bosstrigger",
                           .button =
                               [](DisplayObject& root) {
                                   auto* offer = HeadlessTap::find(&root, [](DisplayObject& object) {
                                       auto* view = dynamic_cast<Module::bossAttack::view::BossTriggerView*>(&object);
                                       return view && view->skin() && view->parent() && view->x() == 0;
                                   });
                                   return offer ? HeadlessTap::findNamed(offer, "_L_btn_fqtx") : nullptr;
                               },
                           .reached =
                               [challenge] {
                                   if (challenge->cooling) return tour::textShown(kBossCooling);
                                   return sceneShown() && tour::settled() &&
                                          Module::bossAttack::model::BossAttackManager::getInstance()->cd() >
                                              challenge->cd;
                               },
                           .tapped =
                               [challenge] {
                                   const int32_t cd = Module::bossAttack::model::BossAttackManager::getInstance()->cd();
                                   challenge->cd = cd;
                                   challenge->cooling = cd > GameBase::TimeMgr::TimeMgr::getInstance()->serverTimeSec();
                               },
                           .maxFrames = 1800,
                           .duringBattle = true,
                           .pictureDuringBattle = true,
                           .accounts = tour::ANY_ROLE});
}

}  // namespace Module::bosstest::visits
