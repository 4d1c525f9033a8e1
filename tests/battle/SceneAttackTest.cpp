// Attacks, ultimates and hits on the overlay, at two speeds on a stepped clock:
// the end signals the playback waits for, and when they come; hit flashes and
// pooled damage numbers; actions that cannot be staged; leaving mid-ultimate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/scene/effect/NumTxt.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/MovieClip.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "services/common/ObjectPool/ObjectPool.h"
#include "tests/battle/support/OverlayFixture.h"

namespace battletest {
namespace {

namespace model = GameBase::MinorFight::model;
using Signals = std::vector<std::string>;
const std::string kEndAttack = "END_A_ATTACK";
const std::string kEndHit = "END_A_HIT";
const std::string kEndAoyi = "END_A_AOYI";

// The settings the overlay reads, from the test's table.
struct Settings : GameBase::MinorFight::view::MinorSceneSettingsAsks {
    explicit Settings(std::map<std::string, int>& values) : values(values) {}
    int32_t settingValue(const std::string& key) override { return values[key]; }
    std::map<std::string, int>& values;
};

class Staging : public OverlayFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        startBattle({unit(11, kAyla, 500)}, {unit(31, kWolf, 500), unit(32, kOgre, 500), unit(33, kElite, 500)});
        StepHandOut::multiple = GetParam();
        settings["jn"] = 1;
        settings["ay"] = -1;  // the ultimate's timing without its movie
        Seam<GameBase::MinorFight::view::MinorSceneSettingsAsks>::provide(std::make_shared<Settings>(settings));
        common::ObjectPool::ObjectPool::getPool<scene::effect::NumTxt>().clear();
    }
    static size_t pooledNumbers() { return common::ObjectPool::ObjectPool::getPoolSize<scene::effect::NumTxt>(); }
    double m() const { return GetParam(); }
    static model::HitInfo hit(int target, int amount) {
        model::HitInfo h;
        h.hitId = target;
        h.damageHp = amount;
        return h;
    }
    std::map<std::string, int> settings;
};

TEST_P(Staging, AnAttackEndsWithItsMotionAndAHitWithItsShake) {
    auto* attacker = item("_N_mc_mercItem1");
    const double homeY = attacker->y();
    scene->playAttackEffect(11, kPlain, {hit(31, -120)});
    advance(0.45 / m());
    EXPECT_TRUE(takeSignals().empty());
    EXPECT_NE(attacker->rotation(), 0);  // turning back about its picture
    advance(0.1 / m());
    EXPECT_EQ(takeSignals(), Signals{kEndAttack});
    EXPECT_EQ(attacker->y(), homeY);
    EXPECT_EQ(attacker->rotation(), 0);

    auto* target = item("_N_mc_monItem1");
    const double homeX = target->x();
    scene->playHitEffect(31, -120, kPlain, false);
    scene->playBloodEffect(31, -120, 0);
    EXPECT_TRUE(takeSignals().empty());
    advance(0.2 / m() + 0.02);
    EXPECT_EQ(takeSignals(), Signals{kEndHit});  // after the squeeze and release
    EXPECT_EQ(target->x(), homeX);
    EXPECT_EQ(target->alpha(), 1);
    // The number pops, settles and vanishes, then goes back to the pool.
    advance(0.4 + 0.3 / m());
    EXPECT_EQ(pooledNumbers(), 1u);

    // Healing and a dodge on the own side: the signal at once, no shake.
    scene->playHitEffect(11, 50, kPlain, false);
    scene->playHitEffect(11, 0, kPlain, true);
    EXPECT_EQ(takeSignals(), (Signals{kEndHit, kEndHit}));
}

TEST_P(Staging, BulletsEndTheAttackOnceWhenTheFirstArrives) {
    // Four targets, one at the attacker's x and one without an item: two tracks fly.
    item("_N_mc_monItem2")->setX(item("_N_mc_mercItem1")->x());
    scene->playAttackEffect(11, kBullet, {hit(31, -5), hit(32, -5), hit(999, -5), hit(33, -5)});
    advance(1.2 / m());
    EXPECT_EQ(takeSignals(), Signals{kEndAttack});
    advance(1);
    EXPECT_TRUE(takeSignals().empty());
}

TEST_P(Staging, AnUltimatePlaysAtNormalSpeedAndGivesTheSpeedBack) {
    auto* attacker = item("_N_mc_mercItem1");
    const double homeY = attacker->y();
    scene->playAttackEffect(11, kAoyi, {hit(31, -300)});
    EXPECT_TRUE(scene->playingAoyi);
    EXPECT_EQ(StepHandOut::multiple, 1);
    advance(0.45);
    EXPECT_DOUBLE_EQ(attacker->y(), homeY - 100);  // risen, whatever the speed
    advance(1.0);                                  // the effect's second without its movie
    EXPECT_EQ(StepHandOut::multiple, GetParam());
    EXPECT_TRUE(takeSignals().empty());
    advance(0.26);
    EXPECT_EQ(takeSignals(), Signals{kEndAttack});
    advance(0.2);
    EXPECT_EQ(takeSignals(), Signals{kEndAoyi});
    EXPECT_FALSE(scene->playingAoyi);
    EXPECT_EQ(attacker->y(), homeY);
}

// Hits on one item that overlap each shake and end on their own; the item
// stands at home after them, and the next hit shakes again.
TEST_P(Staging, OverlappingHitsOnOneItemEachEnd) {
    auto* target = item("_N_mc_monItem1");
    const double homeX = target->x(), homeY = target->y();
    scene->playHitEffect(31, -120, kPlain, false);
    advance(0.05 / m());
    scene->playHitEffect(31, -120, kPlain, false);
    advance(0.3 / m() + 0.02);
    EXPECT_EQ(takeSignals(), (Signals{kEndHit, kEndHit}));
    EXPECT_EQ(target->x(), homeX);
    EXPECT_EQ(target->y(), homeY);
    EXPECT_EQ(target->alpha(), 1);
    EXPECT_EQ(target->scaleX(), 1);
    scene->playHitEffect(31, -120, kPlain, false);
    advance(0.1 / m());
    EXPECT_NE(target->alpha(), 1);  // squeezed
    advance(0.1 / m() + 0.02);
    EXPECT_EQ(takeSignals(), Signals{kEndHit});
    EXPECT_EQ(target->x(), homeX);
}

INSTANTIATE_TEST_SUITE_P(Speeds, Staging, ::testing::Values(2, 4));

class StagingEdges : public Staging {};

TEST_P(StagingEdges, WhatCannotBeStagedStillSendsItsSignals) {
    scene->playAttackEffect(999, kPlain, {hit(31, -5)});  // no unit item
    scene->playAttackEffect(11, 77, {hit(31, -5)});       // no skill row
    scene->playHitEffect(999, -5, kPlain, false);         // no target item
    scene->playBloodEffect(999, -5, 0);
    EXPECT_EQ(takeSignals(), (Signals{kEndAttack, kEndAttack, kEndHit}));
}

TEST_P(StagingEdges, FastPlaybackSkipsTheMotionButNotTheUltimate) {
    StepHandOut::multiple = 6;
    scene->playAttackEffect(11, kPlain, {hit(31, -5)});
    scene->playHitEffect(31, -5, kPlain, false);
    EXPECT_EQ(takeSignals(), (Signals{kEndAttack, kEndHit}));
    scene->playBloodEffect(31, -5, 1);
    advance(0.11);  // one rise of 0.6 / 6 s
    EXPECT_EQ(pooledNumbers(), 1u);
    scene->playAttackEffect(11, kAoyi, {});
    EXPECT_EQ(StepHandOut::multiple, 1);
    advance(2);
    EXPECT_EQ(takeSignals(), (Signals{kEndAttack, kEndAoyi}));
    EXPECT_EQ(StepHandOut::multiple, 6);
}

TEST_P(StagingEdges, ASpeedChosenDuringAnUltimateTakesEffectAfterIt) {
    writeSysValues({{97, R"([1,"d",101])"}, {89, R"([1,"t",101])"}});
    Config::AccountInfo::level = 1;
    scene->playAttackEffect(11, kAoyi, {});
    scene->speedCheck();  // 2 to 4, kept for the ultimate's end
    EXPECT_EQ(StepHandOut::multiple, 1);
    EXPECT_EQ(scene->t("_N_label_speedUp")->text(), "\u00d72");
    advance(2);
    EXPECT_EQ(StepHandOut::multiple, 4);
}

TEST_P(StagingEdges, LeavingDuringAnUltimateGivesTheSpeedBackAndEndsItsTimers) {
    auto* attacker = item("_N_mc_mercItem1");
    const double homeY = attacker->y();
    scene->playAttackEffect(11, kAoyi, {});
    advance(0.6);
    scene->dispose();
    EXPECT_EQ(StepHandOut::multiple, GetParam());
    EXPECT_FALSE(scene->playingAoyi);
    EXPECT_EQ(attacker->y(), homeY);  // not left raised for the next battle
    advance(2);
    EXPECT_TRUE(takeSignals().empty());
}

TEST_P(StagingEdges, TheFlashEndsWithTheHitEffectAndNothingElseIsHidden) {
    writeAtlas("Assets/Effects/Battle/fight/1.atf", 2, 20, 20);
    writePng(MinorScene::UNDER_ATTACK, 50, 60, 0x80FF0000);
    auto* target = item("_N_mc_monItem1");
    // A heal plays the effect without a flash: the third child stays.
    auto* third = target->getChildAt(2);
    scene->playHitEffect(31, 50, kPlain, false);
    load();
    advance(0.3);
    EXPECT_TRUE(third->visible());
    EXPECT_EQ(target->getChildByName(MinorScene::HIT_FLASH), nullptr);
    // A damaging hit shows the flash until the effect is over.
    scene->playHitEffect(31, -50, kPlain, false);
    auto* flash = target->getChildByName(MinorScene::HIT_FLASH);
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->visible());
    load();
    advance(0.3);
    EXPECT_FALSE(flash->visible());
    // With effects off a damaging hit still shakes and ends.
    takeSignals();
    settings["jn"] = -1;
    scene->playHitEffect(31, -50, kPlain, false);
    advance(0.3);
    EXPECT_EQ(takeSignals(), Signals{kEndHit});
    EXPECT_FALSE(flash->visible());
}

// Hits of one effect file play again on the movie of the last one, from its
// first frame, each ending on its own; the atlas is held once meanwhile and
// given back when the scene is emptied.
TEST_P(StagingEdges, HitEffectsOfOneFilePlayAgainOnOneMovieAndEndEachTime) {
    writeAtlas("Assets/Effects/Battle/fight/1.atf", 2, 20, 20);
    auto* target = item("_N_mc_monItem1");
    const int children = target->numChildren();
    // Held, so a new movie could not take the address of an old one.
    std::vector<std::shared_ptr<runtime::Object>> movies;
    for (int hit = 0; hit < 3; ++hit) {
        SCOPED_TRACE(hit);
        scene->playHitEffect(31, 50, kPlain, false);
        load();
        ASSERT_EQ(target->numChildren(), children + 1);
        auto* movie = dynamic_cast<common::Display::EffectMovie*>(target->getChildAt(children));
        ASSERT_NE(movie, nullptr);
        ASSERT_NE(movie->clip(), nullptr);
        EXPECT_EQ(movie->clip()->currentFrame(), 0);
        EXPECT_TRUE(movie->isPlaying());
        movies.push_back(movie->shared_from_this());
        EXPECT_EQ(store().getRerenceCount("Assets/Effects/Battle/fight/1"), 1);
        advance(0.3);
        EXPECT_EQ(target->numChildren(), children);
        EXPECT_EQ(takeSignals(), Signals{kEndHit});
    }
    EXPECT_EQ(movies[1], movies[0]);
    EXPECT_EQ(movies[2], movies[0]);
    scene->dispose();
    EXPECT_EQ(store().getRerenceCount("Assets/Effects/Battle/fight/1"), 0);
}

// Attacks of one effect file play again on the movie of the last one once it
// ended, standing as a new one would: a monster's movie turned over is upright
// again for a hero's attack. The atlas is held once and given back with the scene.
TEST_P(StagingEdges, AttackEffectsOfOneFilePlayAgainOnOneMovieStandingAsNew) {
    writeAtlas("Assets/Effects/Battle/fight/5.atf", 2, 20, 20);
    struct Case {
        const char* what;
        int attacker;
        int skill;
        const char* item;
        double scaleY;
    };
    std::vector<std::shared_ptr<runtime::Object>> movies;
    double heroY = 0;
    for (const Case& c : std::vector<Case>{{"a hero's", 11, kPlain, "_N_mc_mercItem1", 1},
                                           {"a monster's, turned over", 31, kTurned, "_N_mc_monItem1", -1},
                                           {"a hero's after it", 11, kPlain, "_N_mc_mercItem1", 1}}) {
        SCOPED_TRACE(c.what);
        auto* attacker = item(c.item);
        const int children = attacker->numChildren();
        scene->playAttackEffect(c.attacker, c.skill, {hit(c.attacker == 11 ? 31 : 11, -5)});
        load();
        ASSERT_EQ(attacker->numChildren(), children + 1);
        auto* movie = dynamic_cast<common::Display::EffectMovie*>(attacker->getChildAt(children));
        ASSERT_NE(movie, nullptr);
        ASSERT_NE(movie->clip(), nullptr);
        EXPECT_EQ(movie->scaleY(), c.scaleY);
        if (movies.empty()) heroY = movie->y();
        if (c.scaleY == 1) {
            EXPECT_EQ(movie->y(), heroY);
        }
        EXPECT_EQ(movie->clip()->currentFrame(), 0);
        EXPECT_TRUE(movie->isPlaying());
        movies.push_back(movie->shared_from_this());
        EXPECT_EQ(store().getRerenceCount("Assets/Effects/Battle/fight/5"), 1);
        advance(1);
        EXPECT_EQ(attacker->numChildren(), children);
        EXPECT_EQ(takeSignals(), Signals{kEndAttack});
    }
    EXPECT_EQ(movies[1], movies[0]);
    EXPECT_EQ(movies[2], movies[0]);
    scene->dispose();
    EXPECT_EQ(store().getRerenceCount("Assets/Effects/Battle/fight/5"), 0);
}

// A hit effect whose file cannot be read is asked for once: later hits ask the
// store for nothing and make no movie, until the store forgets its failures.
TEST_P(StagingEdges, AMissingHitEffectIsAskedForOnceUntilTheStoreForgetsItsFailures) {
    auto* target = item("_N_mc_monItem1");
    const int children = target->numChildren();
    scene->playHitEffect(31, 50, kPlain, false);
    load();
    advance(0.3);
    const uint64_t asked = store().enqueueCalls();
    for (int hit = 0; hit < 5; ++hit) {
        scene->playHitEffect(31, 50, kPlain, false);
        load();
        advance(0.3);
    }
    EXPECT_EQ(store().enqueueCalls(), asked);
    EXPECT_EQ(target->numChildren(), children);
    EXPECT_EQ(takeSignals(), Signals(6, kEndHit));
    // The file came (an update): it is asked for again and plays.
    writeAtlas("Assets/Effects/Battle/fight/1.atf", 2, 20, 20);
    store().forgetFailedLoads();
    scene->playHitEffect(31, 50, kPlain, false);
    load();
    EXPECT_GT(store().enqueueCalls(), asked);
    EXPECT_EQ(target->numChildren(), children + 1);
}

INSTANTIATE_TEST_SUITE_P(Speed, StagingEdges, ::testing::Values(2));

}  // namespace
}  // namespace battletest
