/*
 * Runs the real scene view against a battle that a test describes with a few units. SetUp starts
 * the scene, listens for the three end-of-step signals and puts a catcher behind the controller
 * seam, so that choices end up in `sent`. A test then calls startBattle, which feeds the model and
 * from it the view, and moves time with advance. Much of what is set here is static, so TearDown
 * has to put it back, in an order that keeps the view's surroundings alive until the view is gone.
 */
#pragma once
// The scene view built from the fixture layout with a battle model of own heroes
// and monsters, the overlay's signals recorded, a stepped clock that turns the
// timers and the juggler together, and the turn's choices caught.
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/model/BattleCondition.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/MinorSceneControllerAsks.h"
#include "battle/GameBase/MinorFight/view/MinorSceneSettingsAsks.h"
#include "battle/scene/tween/TweenGroup.h"
#include "core/Config/AccountInfo.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "display/display/Sprite.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "net/Socket/minorFightCmd/CCMD2101Info.h"
#include "net/Socket/minorFightCmd/SCMD2100.h"
#include "net/Socket/minorFightCmd/SCMD2100Aura.h"
#include "net/Socket/minorFightCmd/SCMD2100Init.h"
#include "net/Socket/minorFightCmd/SCMD2100SkillCD.h"
#include "platform/runtime/lang/Random.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/battle/support/SceneEnv.h"
#include "tests/support/ScopedTexts.h"

namespace battletest {

class OverlayFixture : public SceneEnv {
protected:
    using MinorScene = GameBase::MinorFight::view::MinorScene;
    using Unit = std::shared_ptr<GameBase::MinorFight::model::BattleCondition>;
    using Mgr = GameBase::MinorFight::model::BattleConditionMgr;
    using StepHandOut = GameBase::MinorFight::controller::StepHandOut;
    // Own units belong to account 1000077, while AccountInfo::id holds the bare 77. Monsters get
    // account 0 in the record.
    static constexpr int32_t kOwnAccount = 1000000 + kAccount;
    using Controller = GameBase::MinorFight::view::MinorSceneControllerAsks;
    template <class I>
    using Seam = ::common::Seams::Seam<I>;
    // Catches each turn's choices as (hero, skill) pairs; the scene keeps its own automatic flag.
    struct ChoiceCatcher : Controller {
        explicit ChoiceCatcher(std::vector<std::vector<std::pair<int, int>>>& turns) : turns(turns) {}
        // Adds one entry per call, so an empty choice list still counts as a turn, one without
        // pairs.
        void setCmd(const Choices& list) override {
            std::vector<std::pair<int, int>> turn;
            for (const auto& choice : list) turn.emplace_back(choice->a_role_id, choice->b_skill);
            turns.push_back(turn);
        }
        std::optional<bool> autoHand() override { return std::nullopt; }
        std::string enemyName() override { return {}; }
        std::vector<std::vector<std::pair<int, int>>>& turns;
    };

    void SetUp() override {
        SceneEnv::SetUp();
        // The texts are in place before startScene builds the view and go only after
        // SceneEnv::TearDown, so code that looks them up at either end still finds them.
        texts = std::make_unique<testsupport::ScopedTexts>(std::initializer_list<std::pair<int32_t, std::string>>{
            {944, "Explored "}, {945, "Moves "}, {946, "Aid "}, {947, "Our hero"}, {948, " leads"}, {1867, "Turns "}});
        Config::AccountInfo::isLogout = 0;
        scene::tween::TweenGroup::resetStatics();
        // If the scene does not start, this returns with `scene` still null. gtest then skips the
        // test body but still calls TearDown.
        ASSERT_TRUE(startScene());
        scene = MinorScene::getInstance();
        auto dispatcher = GameBase::MinorFight::event::MinorDispatcher::getInstance();
        using GameBase::MinorFight::event::SceneEvent;
        for (const char* type : {SceneEvent::END_A_ATTACK, SceneEvent::END_A_HIT, SceneEvent::END_A_AOYI})
            subs += dispatcher->addEventListener(
                type, runtime::Listener([this](common::Events::ParamEvent* e) { signals.push_back(e->type()); }));
        // Provided after the scene has started, so choices made while it was being built are not
        // in `sent`.
        Seam<Controller>::provide(std::make_shared<ChoiceCatcher>(sent));
        tipsLayer = std::make_shared<engine::display::Sprite>();
        GameBase::LayerMgr::LayerMgr::TipsLayer = tipsLayer;
    }
    void TearDown() override {
        // Pictures still loading would hold the shared load queue for the next view.
        EXPECT_TRUE(settle());
        // The listeners capture this fixture and are removed before the view and the singletons
        // go.
        subs.clear();
        Seam<Controller>::withdraw();
        // SetUp does not provide this seam, nor does it set the random source or the level reset
        // below. A test may, and what it left behind would reach the next one.
        Seam<GameBase::MinorFight::view::MinorSceneSettingsAsks>::withdraw();
        GameBase::LayerMgr::LayerMgr::TipsLayer = nullptr;
        runtime::Random::use(nullptr);
        // Gives up the fixture's share of the view before SceneEnv::TearDown, which would
        // otherwise run while this pointer still kept the view alive.
        scene.reset();
        scene::tween::TweenGroup::resetStatics();
        Config::AccountInfo::isLogout = 1;
        Config::AccountInfo::level = 0;
        StepHandOut::disposeStatic();
        SceneEnv::TearDown();
        texts.reset();
    }

    static Mgr& battle() { return Mgr::getIntance(); }

    // Of a monster made here, startBattle passes on only the battle id, the config id and the two
    // health values. Level 9 and the skills count for own heroes alone, as the record gives
    // monsters level 5 and no skills.
    static Unit unit(int id, int cfg, int hp, int maxHp = 1000, std::vector<int32_t> skills = {}) {
        auto u = std::make_shared<GameBase::MinorFight::model::BattleCondition>();
        u->battleId = id;
        u->cfgId = cfg;
        u->hp = hp;
        u->maxHp = maxHp;
        u->lev = 9;
        u->skills = std::make_shared<std::vector<int32_t>>(std::move(skills));
        return u;
    }

    // Own heroes (known to the model before the record), then a record bringing
    // the monsters, auras {owner account, unit, buff} and cool-downs {unit, slots 1-4}.
    void startBattle(const std::vector<Unit>& heroes, const std::vector<Unit>& monsters,
                     const std::vector<std::tuple<int, int, int>>& auras = {},
                     const std::vector<std::pair<int, std::array<int, 4>>>& cds = {}) {
        namespace mf = Socket::minorFightCmd;
        for (const auto& hero : heroes) {
            hero->accountId = kOwnAccount;
            battle().addYlConditions(hero);
        }
        auto record = std::make_shared<mf::SCMD2100>();
        // The lists are emptied by hand so that the record holds nothing but what is added below,
        // whatever its constructor puts there.
        record->b_inits.clear();
        record->c_actions.clear();
        record->d_buffDamages.clear();
        record->f_names.clear();
        record->g_otherNotice.clear();
        record->h_auras.clear();
        record->l_skill_cd.clear();
        record->i_type = Socket::Int8(2);
        for (const auto& monster : monsters) {
            auto init = std::make_shared<mf::SCMD2100Init>();
            init->b_battleId = monster->battleId;
            init->c_cfgId = Socket::Int16(monster->cfgId);
            init->d_hp = monster->hp;
            init->e_accountId = 0;
            init->g_maxHp = monster->maxHp;
            init->f_lev = Socket::Int16(5);
            init->i_skills.clear();
            record->b_inits.push_back(init);
        }
        for (auto [account, id, buff] : auras) {
            auto aura = std::make_shared<mf::SCMD2100Aura>();
            aura->a_accountId = account;
            aura->b_battleId = id;
            aura->c_bufferId = Socket::Int16(buff);
            record->h_auras.push_back(aura);
        }
        for (const auto& [id, slots] : cds) {
            auto cd = std::make_shared<mf::SCMD2100SkillCD>();
            cd->a_id = id;
            cd->b_cd1 = Socket::Int8(slots[0]);
            cd->c_cd2 = Socket::Int8(slots[1]);
            cd->d_cd3 = Socket::Int8(slots[2]);
            cd->e_cd4 = Socket::Int8(slots[3]);
            record->l_skill_cd.push_back(cd);
        }
        // The model takes the record first, because the health bars are then built from the hero
        // and monster lists it returns. enterFight comes last, once bars and anger are set.
        battle().setBattleProcess(record);
        scene->initMercBlood(battle().getMyYLConditions());
        scene->initMonsterBlood(battle().getLiveMonConditiions());
        scene->updateAnger(0, 100);
        scene->enterFight();
    }

    // Game time: the timers' clock and the juggler, 10 ms at a time.
    void advance(double seconds) {
        // The added 0.5 rounds to the nearest step: 0.29 * 100 comes out just below 29 and would
        // otherwise be cut to 28.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) {
            // Timers that are due run before the juggler moves, so what they change is already
            // there when this step's 0.01 seconds reach the tweens.
            clock->advance(10);
            runtime::EventLoop::instance().runPending();
            frame(0.01);
        }
    }
    // Turns the loop (asset loads) without moving the clock much.
    void load() { ASSERT_TRUE(settle()); }

    // Leaves the list empty, so a second call returns only the signals since the first.
    std::vector<std::string> takeSignals() { return std::exchange(signals, {}); }

    // Gives null when the named part is not a Sprite, so check the result before using it. The
    // pointer is borrowed and must not outlive the scene.
    engine::display::Sprite* item(const std::string& name) {
        return dynamic_cast<engine::display::Sprite*>(scene->q(name));
    }

    // Sends the touch straight to the target without a search by position, so even a covered item
    // receives it. The event is a local object, so its listeners have to run before dispatchEvent
    // returns, and a test can check their effect at once.
    static void touchOn(engine::display::DisplayObject* target, const char* phase) {
        auto touch = std::make_shared<engine::events::Touch>(0);
        touch->setTarget(target);
        touch->setPhase(phase);
        engine::events::TouchEvent event(
            engine::events::TouchEvent::TOUCH,
            std::make_shared<const engine::events::TouchList>(engine::events::TouchList{touch}), false, false, true);
        target->dispatchEvent(event);
    }

    std::unique_ptr<testsupport::ScopedTexts> texts;
    std::shared_ptr<MinorScene> scene;
    std::shared_ptr<engine::display::Sprite> tipsLayer;
    std::vector<std::string> signals;
    std::vector<std::vector<std::pair<int, int>>> sent;
    runtime::Subscriptions subs;
};

}  // namespace battletest
