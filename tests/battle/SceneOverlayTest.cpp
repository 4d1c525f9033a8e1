// The battle overlay on the display list: unit items' bars, levels, marks and
// grey step, the anger bar, buffs with their floating names, auras and
// level-up marks; the hand battle's skill choice in both modes and the battle
// layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "platform/runtime/display3D/textures/TextureBase.h"
#include "display/textures/Texture.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "battle/scene/effect/BgTextList.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "display/events/TouchPhase.h"
#include "display/filters/FragmentFilter.h"
#include "display/text/TextField.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/battle/support/OverlayFixture.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "tests/display/support/GoldenImage.h"

namespace battletest {
namespace {

using engine::events::TouchPhase;

class Overlay : public OverlayFixture {
protected:
    engine::text::TextField* label(engine::display::Sprite* in, const char* name) { return scene->t(name, in); }
    bool grey(engine::display::Sprite* in) { return in->filter() != nullptr; }
    int shownBuffIcons(engine::display::Sprite* in) {
        int n = 0;
        for (int j = 1; j <= 4; ++j) n += scene->q("_N_bitmapex_buff" + std::to_string(j), in)->visible() ? 1 : 0;
        return n;
    }
};

TEST_F(Overlay, BarsAndGreyStepFollowHpWithinTheirBounds) {
    startBattle({unit(11, kAyla, 1000)}, {unit(31, kWolf, 1000)});
    auto* monster = item("_N_mc_monItem1");
    auto* hero = item("_N_mc_mercItem1");
    struct Case {
        int hp, maxHp;
        double width;
        bool grey;
    };
    for (const Case& c : std::vector<Case>{{900, 1000, 108, false},
                                           {1500, 1000, 120, false},  // never longer than full
                                           {0, 1000, 0, true},
                                           {-50, 1000, 0, true},  // below 0: empty and grey, never negative
                                           {10, 0, 120, false},   // no maximum: no NaN
                                           {1, 1000, 0.12, false}}) {
        SCOPED_TRACE(c.hp);
        for (bool hasHero : {true, false}) {
            auto* in = hasHero ? hero : monster;
            auto u = unit(hasHero ? 11 : 31, hasHero ? kAyla : kWolf, c.hp, c.maxHp);
            scene->playBuffEffect(u->battleId, 1, 1);
            if (hasHero)
                scene->updateMercItem(u, in, false);
            else
                scene->updateMonsterItem(u, in, false);
            EXPECT_DOUBLE_EQ(scene->q("_greenline", in)->width(), c.width);
            EXPECT_DOUBLE_EQ(scene->q("_bg", in)->width(), c.width);
            EXPECT_EQ(grey(in), c.grey);
            // A dead unit loses its buff icons and entries.
            EXPECT_EQ(shownBuffIcons(in), c.grey ? 0 : 1);
            EXPECT_EQ(scene->buffDic().count(u->battleId), c.grey ? 0u : 1u);
        }
    }
    // The grey filter is cached two seconds later, and gone when the unit lives again.
    scene->updateMonsterItem(unit(31, kWolf, 0), monster, false);
    advance(2.1);
    ASSERT_TRUE(grey(monster));
    EXPECT_TRUE(monster->filter()->isCached());
    scene->updateMonsterItem(unit(31, kWolf, 5), monster, false);
    EXPECT_FALSE(grey(monster));
}

TEST_F(Overlay, MovingBarsGreyAnItemByTheHealthTheyLastMovedTo) {
    // Each row's changes come one after the other, each stopping the bars of the
    // one before; the item's grey step follows the last once its bars stand.
    startBattle({unit(11, kAyla, 1000)}, {unit(31, kWolf, 1000)});
    auto* monster = item("_N_mc_monItem1");
    struct Case {
        std::vector<int> hps;
        bool grey;
    };
    for (const Case& c : std::vector<Case>{{{500, 0}, true}, {{0, 300}, false}, {{200}, false}, {{0}, true}}) {
        SCOPED_TRACE(c.hps.back());
        for (int hp : c.hps) scene->updateMonsterItem(unit(31, kWolf, hp), monster, true);
        advance(3);
        EXPECT_DOUBLE_EQ(scene->q("_bg", monster)->width(), 0.12 * c.hps.back());
        EXPECT_EQ(grey(monster), c.grey);
    }
}

// A monster's hit stops whatever still moves its item's bars, some frames after
// the hit before it or after a hero's update over the item, and they end at its health.
TEST_F(Overlay, AMonsterHitStopsTheBarsStillMovingWhateverMovedThem) {
    startBattle({}, {unit(31, kWolf, 1000)});
    auto* monster = item("_N_mc_monItem1");
    struct Case {
        const char* what;
        bool hero;
    };
    for (const Case& c : std::vector<Case>{{"a monster's hit", false}, {"a hero's update", true}}) {
        SCOPED_TRACE(c.what);
        scene->updateMonsterItem(unit(31, kWolf, 1000), monster, false);
        if (c.hero)
            scene->updateMercItem(unit(31, kAyla, 0), monster, true);
        else
            scene->updateMonsterItem(unit(31, kWolf, 0), monster, true);
        advance(0.1);
        ASSERT_GT(scene->q("_bg", monster)->width(), 0);
        scene->updateMonsterItem(unit(31, kWolf, 500), monster, true);
        advance(3);
        EXPECT_DOUBLE_EQ(scene->q("_bg", monster)->width(), 60);
        EXPECT_DOUBLE_EQ(scene->q("_greenline", monster)->width(), 60);
    }
}

TEST_F(Overlay, AnimatedMonsterBarsAndTheGreyStepWaitForTheTrailingBar) {
    startBattle({}, {unit(31, kWolf, 1000)});
    auto* monster = item("_N_mc_monItem1");
    scene->updateMonsterItem(unit(31, kWolf, 0), monster, true);
    // 120 units at 150/s and 50/s, both halved at the starting speed of 2.
    advance(0.41);
    EXPECT_EQ(scene->q("_greenline", monster)->width(), 0);
    EXPECT_GT(scene->q("_bg", monster)->width(), 0);
    EXPECT_FALSE(grey(monster));
    advance(0.8);
    EXPECT_EQ(scene->q("_bg", monster)->width(), 0);
    EXPECT_TRUE(grey(monster));
    // An unchanged width still takes 0.1 s / speed; an animated update leaves the level alone.
    const std::string level = label(monster, "_N_label_level")->text();
    scene->updateMonsterItem(unit(31, kWolf, 0), monster, true);
    EXPECT_EQ(label(monster, "_N_label_level")->text(), level);
}

// Health refreshes ask for the head picture only when it changes: the list of
// pictures the view loaded for the moment no longer grows with every refresh.
TEST_F(Overlay, AMonsterHeadIsAskedForOnlyWhenItChanges) {
    writePng("Assets/ModelPic/Monster/Head/31.png", 50, 60, 0xFF795548);
    writePng("Assets/ModelPic/Monster/Head/32.png", 50, 60, 0xFFB71C1C);
    startBattle({}, {unit(31, kWolf, 1000)});
    load();
    auto* monster = item("_N_mc_monItem1");
    auto* head = dynamic_cast<common::uiComponents::BitmapEx*>(scene->q("_N_bitmapex_head", monster));
    ASSERT_NE(head, nullptr);
    const auto wolf = head->texture();
    ASSERT_NE(wolf, nullptr);
    const size_t asked = scene->tempTextureLength();
    for (int hp : {900, 800, 700}) scene->updateMonsterItem(unit(31, kWolf, hp), monster, true);
    load();
    EXPECT_EQ(scene->tempTextureLength(), asked);
    EXPECT_EQ(head->texture(), wolf);
    // Another monster in the slot shows its own head.
    scene->updateMonsterItem(unit(31, kOgre, 500), monster, true);
    load();
    EXPECT_EQ(scene->tempTextureLength(), asked + 1);
    EXPECT_NE(head->texture(), wolf);
    EXPECT_NE(head->texture(), nullptr);
}

// The heads go back with the scene's textures, and the store may dispose them at
// once: they leave their items, and a battle still staged shows them again once the
// scene is back. After the battle's end nothing is shown again.
TEST_F(Overlay, HeadsGivenBackLeaveTheirItemsAndComeBackWithTheScene) {
    GameBase::AssetsMgr::GAssetsMgr::DANGER_TEXTURE_LEVEL = 0;
    writePng("Assets/ModelPic/Monster/Head/31.png", 44, 52, 0xFF795548);
    startBattle({}, {unit(31, kWolf, 1000)});
    load();
    auto* head = dynamic_cast<common::uiComponents::BitmapEx*>(scene->q("_N_bitmapex_head", item("_N_mc_monItem1")));
    ASSERT_NE(head, nullptr);
    // What the head draws: the texture of its image while the image is on it.
    auto drawn = [&]() -> const engine::textures::Texture* {
        const auto& image = head->image();
        return image && image->parent() == head ? image->texture().get() : nullptr;
    };
    auto live = [&] {  // the monster's own head, not the layout's picture
        const auto* texture = drawn();
        return texture && texture->base() && !texture->base()->isDisposed() && texture->nativeWidth() == 44;
    };
    ASSERT_TRUE(live());
    for (bool staged : {true, false}) {
        SCOPED_TRACE(staged);
        if (!staged) scene->dispose();
        GameBase::WindowMgr::view::ModuleBaseView& view = *scene;  // as the window framework calls it
        view.releaseTextures();
        EXPECT_FALSE(drawn() && drawn()->base()->isDisposed()) << "a head given back is still drawn";
        EXPECT_FALSE(live());
        scene->reloadTextures();
        load();
        EXPECT_EQ(live(), staged);
    }
}

TEST_F(Overlay, MonsterLevelsMarksAndNames) {
    // Draws 0, 0.5 and 0.99 give -1, 0 and +1 around the table's level 10.
    std::vector<double> draws = {0, 0.5, 0.99};
    size_t next = 0;
    runtime::Random::use([&] { return draws[next++ % draws.size()]; });
    startBattle({}, {unit(31, kWolf, 10), unit(32, kOgre, 10), unit(33, kElite, 10)});
    EXPECT_EQ(label(item("_N_mc_monItem1"), "_N_label_level")->text(), "Lv.9");
    EXPECT_EQ(label(item("_N_mc_monItem2"), "_N_label_level")->text(), "Lv.1");  // level 0 in the table: at least 1
    scene->updateMonsterItem(unit(31, kWolf, 10), item("_N_mc_monItem1"), false);
    EXPECT_EQ(label(item("_N_mc_monItem1"), "_N_label_level")->text(), "Lv.9");
    scene->setType(6);  // world boss: the table's level as it is
    scene->updateMonsterItem(unit(31, kWolf, 10), item("_N_mc_monItem1"), false);
    EXPECT_EQ(label(item("_N_mc_monItem1"), "_N_label_level")->text(), "Lv.10");

    struct Case {
        const char* item;
        const char* name;
        uint32_t colour;
        bool mark;
    };
    for (const Case& c : std::vector<Case>{{"_N_mc_monItem1", "Wolf", 0xFFFFFF, false},
                                           {"_N_mc_monItem2", "Ogre", 0xFF0000, true},
                                           {"_N_mc_monItem3", "Elite", 0xFF8000, true}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(label(item(c.item), "_N_label_name")->text(), c.name);
        EXPECT_EQ(label(item(c.item), "_N_label_name")->color(), c.colour);
        EXPECT_EQ(scene->q("_N_bitmapex_boss", item(c.item))->visible(), c.mark);
    }
    EXPECT_FALSE(item("_N_mc_monItem4")->visible());
}

// A hit changes an item's bars and shows the looks of the monster hit, whatever
// the item showed before it: another monster, a hero set over it, a set-up anew.
TEST_F(Overlay, AHitShowsTheLooksOfTheMonsterHitWhateverTheItemShowedBefore) {
    startBattle({}, {unit(31, kWolf, 1000)});
    auto* slot = item("_N_mc_monItem1");
    struct Step {
        const char* what;
        int32_t cfg;
        bool hero;     // updated as an enemy hero
        bool animate;  // a hit's update, else a set-up
        const char* name;  // the hero's is the unit's own, none here
        bool mark;
    };
    for (const Step& s : std::vector<Step>{{"the wolf hit", kWolf, false, true, "Wolf", false},
                                           {"another monster in the slot", kOgre, false, true, "Ogre", true},
                                           {"the ogre hit again", kOgre, false, true, "Ogre", true},
                                           {"a hero over it", kAyla, true, true, "", false},
                                           {"the ogre hit after the hero", kOgre, false, true, "Ogre", true},
                                           {"the wolf set up anew", kWolf, false, false, "Wolf", false},
                                           {"the ogre hit after the set-up", kOgre, false, true, "Ogre", true}}) {
        SCOPED_TRACE(s.what);
        if (s.hero)
            scene->updateMercItem(unit(31, s.cfg, 500), slot, s.animate);
        else
            scene->updateMonsterItem(unit(31, s.cfg, 500), slot, s.animate);
        EXPECT_EQ(label(slot, "_N_label_name")->text(), s.name);
        EXPECT_EQ(scene->q("_N_bitmapex_boss", slot)->visible(), s.mark);
    }
}

TEST_F(Overlay, AMonstersLevelStandsThroughItsBattleAndIsDrawnAgainForTheNext) {
    std::vector<double> draws = {0, 0.99, 0.99};
    size_t next = 0;
    runtime::Random::use([&] { return draws[next++ % draws.size()]; });
    startBattle({}, {unit(31, kWolf, 10)});
    auto* wolf = item("_N_mc_monItem1");
    EXPECT_EQ(label(wolf, "_N_label_level")->text(), "Lv.9");
    // Each turn of a hand battle sets the items up again.
    scene->updateMonsterItem(unit(31, kWolf, 8), wolf, false);
    EXPECT_EQ(label(wolf, "_N_label_level")->text(), "Lv.9");
    // Another monster under the same battle id is another draw.
    scene->updateMonsterItem(unit(31, kOgre, 8), wolf, false);
    EXPECT_EQ(label(wolf, "_N_label_level")->text(), "Lv.1");
    scene->exitFight();
    scene->updateMonsterItem(unit(31, kWolf, 8), wolf, false);
    EXPECT_EQ(label(wolf, "_N_label_level")->text(), "Lv.11");
}

TEST_F(Overlay, OnlyTheSlotsThereAreGetItemsAndTheirUpdatesDoNothingElse) {
    std::vector<Unit> heroes, monsters;
    for (int i = 0; i < 8; ++i) heroes.push_back(unit(11 + i, kAyla, 500));
    for (int i = 0; i < 6; ++i) monsters.push_back(unit(31 + i, kWolf, 500));
    startBattle(heroes, monsters);
    EXPECT_EQ(scene->mercItemDic().size(), 7u);
    EXPECT_EQ(scene->monsterItemDic().size(), 5u);
    scene->updateMercBlood(unit(18, kAyla, 0));
    scene->updateMonsterBlood(unit(36, kWolf, 0));
    scene->updateMercBlood(nullptr);
    scene->playBuffEffect(18, 1, 1);
    scene->playMercLevUpEffect(18);
    for (int i = 1; i <= 7; ++i) EXPECT_FALSE(grey(item("_N_mc_mercItem" + std::to_string(i))));
}

TEST_F(Overlay, HeroLevelWaitsForItsLevelUpMark) {
    writeAtlas(MinorScene::LEVEL_UP_EFFECT, 2, 20, 20);
    startBattle({unit(11, kAyla, 500), unit(12, kBrann, 500)}, {});
    auto* first = item("_N_mc_mercItem1");
    EXPECT_EQ(label(first, "_N_label_level")->text(), "Lv.9");
    common::Events::GameDispatcher::sendNotify("merc_lv_change", runtime::Value::object({{"mercId", 11}, {"lev", 10}}));
    // A unit in the level-up list keeps its old label until its mark plays.
    scene->updateMercBlood(battle().getCondition(11));
    EXPECT_EQ(label(first, "_N_label_level")->text(), "Lv.9");
    const int before = first->numChildren();
    scene->playMercLevUpEffect(11);
    EXPECT_EQ(label(first, "_N_label_level")->text(), "Lv.10");
    EXPECT_EQ(first->numChildren(), before + 1);
    load();
    advance(0.2);  // two frames at 30 a second, then the mark leaves
    EXPECT_EQ(first->numChildren(), before);
}

TEST_F(Overlay, AngerBarLabelAndGlow) {
    startBattle({}, {});
    auto* bar = scene->q("_N_bitmapex_bot_1");
    auto* glow = scene->q("_N_bitmapex_max");
    struct Case {
        double anger;
        int max;
        const char* text;
        double width;
        bool glowing;
    };
    for (const Case& c : std::vector<Case>{{35.7, 100, "35/100", 107, false},
                                           {100, 100, "100/100", 300, true},
                                           {150, 100, "150/100", 300, true},
                                           {40, 0, "40/0", 300, true},  // no maximum: full, not NaN
                                           {0, 100, "0/100", 0, false}}) {
        SCOPED_TRACE(c.text);
        scene->updateAnger(c.anger, c.max);
        advance(0.25);
        EXPECT_EQ(scene->t("_N_label_anger")->text(), c.text);
        EXPECT_DOUBLE_EQ(bar->width(), c.width);
        EXPECT_EQ(glow->visible(), c.glowing);
        if (c.glowing) {
            EXPECT_TRUE(engine::core::Engine::juggler()->containsTweens(glow));  // the pulse runs
        } else {
            EXPECT_EQ(glow->alpha(), 1);
            EXPECT_FALSE(engine::core::Engine::juggler()->containsTweens(glow));
        }
    }
    // No anger bar in world-boss copies.
    auto& manager = *GameBase::MinorFight::model::MSSceneManger::getInstance();
    manager.copyVo = manager.getCopyVo(101);
    manager.copyVo->type = 6;
    scene->updateAnger(100, 100);
    EXPECT_FALSE(bar->visible());
    EXPECT_FALSE(scene->q("_N_label_anger")->visible());
    EXPECT_FALSE(glow->visible());
}

TEST_F(Overlay, BuffsKeepTheFourNewestAndFloatTheirNames) {
    startBattle({unit(11, kAyla, 500)}, {unit(31, kWolf, 500)});
    auto* hero = item("_N_mc_mercItem1");
    // Buff 1 has icon 4 and a name; buff 2 no icon.
    for (int id = 1; id <= 5; ++id) scene->playBuffEffect(11, id == 3 ? 2 : 1, id);
    ASSERT_EQ(scene->buffDic().at(11).size(), 4u);
    EXPECT_EQ(scene->buffDic().at(11).front().id, 2);  // the oldest went
    EXPECT_EQ(shownBuffIcons(hero), 3);                // the entry of buff 2 shows none
    const auto& names = **scene->bgTextListOf(hero);
    const size_t floated = names.texts().size();
    scene->playBuffEffect(11, 1, 5);  // the same id again: the list stays, the name floats again
    EXPECT_EQ(scene->buffDic().at(11).size(), 4u);
    EXPECT_EQ(names.texts().size(), floated + 1);
    scene->removeBuffEffect(11, 4);
    scene->removeBuffEffect(11, 99);
    EXPECT_EQ(scene->buffDic().at(11).size(), 3u);
    EXPECT_EQ(shownBuffIcons(hero), 2);
    // Beyond four times normal speed no names float.
    StepHandOut::multiple = 6;
    scene->playBuffEffect(31, 1, 1);
    EXPECT_EQ(scene->bgTextListOf(item("_N_mc_monItem1")), nullptr);
    scene->clearAllBuffEffect();
    EXPECT_TRUE(scene->buffDic().empty());
    EXPECT_EQ(shownBuffIcons(hero), 0);
}

TEST_F(Overlay, AurasOfLivingUnitsUpToTenPerSide) {
    std::vector<std::tuple<int, int, int>> auras;
    for (int i = 0; i < 11; ++i) auras.emplace_back(kOwnAccount, 11, 1);
    auras.emplace_back(0, 31, 1);  // a dead monster's aura
    startBattle({unit(11, kAyla, 500)}, {unit(31, kWolf, 0), unit(32, kOgre, 10)}, auras);
    scene->updateAuras();
    int mine = 0, theirs = 0;
    for (int i = 1; i <= 10; ++i) {
        mine += scene->q("_N_buff" + std::to_string(i))->visible() ? 1 : 0;
        theirs += scene->q("_N_buff" + std::to_string(i + 20))->visible() ? 1 : 0;
    }
    EXPECT_EQ(mine, 10);
    EXPECT_EQ(theirs, 0);
    EXPECT_TRUE(scene->q("_N_label_gh_1")->visible());
    EXPECT_FALSE(scene->q("_N_label_gh_2")->visible());
    scene->clearAllAura();
    EXPECT_FALSE(scene->q("_N_buff1")->visible());
    EXPECT_FALSE(scene->q("_N_canvas_ghbg_1")->visible());
}

// ---- skill choice ----

class SkillChoice : public OverlayFixture {
protected:
    // Heroes 11 and 13 alive, 12 dead; skills: plain, bullet, plain, bullet (big), ultimate.
    void SetUp() override {
        OverlayFixture::SetUp();
        const std::vector<int32_t> skills = {kPlain, kBullet, kPlain, kBullet, kAoyi};
        startBattle(
            {unit(11, kAyla, 500, 1000, skills), unit(12, kBrann, 0, 1000, skills), unit(13, kHero, 500, 1000, skills)},
            {unit(31, kWolf, 500)}, {}, {{11, {0, 2, 0, 0}}, {13, {0, 0, 0, 0}}});
    }
    engine::display::Sprite* slot(int n) { return item("_skill" + std::to_string(n)); }
    std::string cd(int n) { return scene->t("_cd", slot(n))->text(); }
    void tap(int n) {
        touchOn(slot(n), TouchPhase::BEGAN);
        touchOn(slot(n), TouchPhase::ENDED);
    }
};

TEST_F(SkillChoice, OneTapPerHeroAndTurnSendsTheChoices) {
    scene->showSkillItem();
    ASSERT_EQ(scene->curMercId(), 11);
    EXPECT_EQ(cd(2), "2");  // cooling down
    EXPECT_EQ(cd(5), "");   // the ultimate waits for a full anger bar
    tap(2);                 // refused
    tap(5);                 // refused
    EXPECT_TRUE(scene->cmdArr().empty());
    tap(4);
    tap(1);  // a second tap before the next offer chooses nothing
    advance(0.15);
    ASSERT_EQ(scene->curMercId(), 13);  // the dead hero is skipped
    EXPECT_EQ(cd(4), "\u7981");         // one big skill per turn
    tap(4);
    // A hold shows the skill's description at about 0.2 s and chooses nothing.
    touchOn(slot(1), TouchPhase::BEGAN);
    advance(0.25);
    EXPECT_TRUE(scene->q("_N_bitmap_skill_info")->visible());
    touchOn(slot(1), TouchPhase::ENDED);
    EXPECT_FALSE(scene->q("_N_bitmap_skill_info")->visible());
    EXPECT_TRUE(sent.empty());
    tap(3);
    advance(0.15);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<std::pair<int, int>>{{11, kBullet}, {13, kPlain}}));
    EXPECT_FALSE(scene->isInSelect());
    EXPECT_EQ(scene->q("_N_bitmap_jt")->y(), MinorScene::HIDDEN_Y);
}

TEST_F(SkillChoice, AutomaticModeTakesTheLastAvailableSkillOncePerHero) {
    scene->updateAnger(100, 100);  // full: the ultimate is offered
    scene->changeAuto();
    scene->showSkillItem();
    advance(0.55);  // 0.1 to choose and 0.2 to the next offer, per hero
    EXPECT_TRUE(sent.empty());
    advance(0.05);
    ASSERT_EQ(sent.size(), 1u);
    // The automatic ultimate does not close the ultimate for the next hero.
    EXPECT_EQ(sent[0], (std::vector<std::pair<int, int>>{{11, kAoyi}, {13, kAoyi}}));

    // Nothing available: skill 0.
    scene->updateAnger(0, 100);
    battle().clearBattleCondition();
    startBattle({unit(14, kAyla, 500, 1000, {kPlain})}, {}, {}, {{14, {3, 0, 0, 0}}});
    scene->showSkillItem();
    advance(0.5);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], (std::vector<std::pair<int, int>>{{14, 0}}));
    scene->changeAuto();  // the mode outlives the battle; back to manual for the next test
}

TEST_F(SkillChoice, SwitchingTheModeAgainAndAgainStillChoosesOncePerHero) {
    scene->showSkillItem();
    scene->changeAuto();
    advance(0.04);
    scene->changeAuto();
    scene->changeAuto();  // on, off and on within 0.1 s: only the last offer chooses
    tap(1);               // ignored while automatic
    advance(0.04);
    tap(4);
    advance(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<std::pair<int, int>>{{11, kBullet}, {13, kBullet}}));
    scene->changeAuto();
}

TEST_F(SkillChoice, HandBattleLayoutAndBackAfterTheBattle) {
    std::vector<Unit> heroes;
    for (int i = 0; i < 6; ++i) heroes.push_back(unit(21 + i, kAyla, 500, 1000, {kPlain}));
    battle().clearBattleCondition();
    startBattle(heroes, {unit(31, kWolf, 500)});
    scene->showSkillItem();
    EXPECT_DOUBLE_EQ(item("_N_mc_mercItem1")->y(), 772.55 - 125);
    EXPECT_DOUBLE_EQ(item("_N_mc_mercItem6")->y(), 568.1 - 125);
    EXPECT_EQ(slot(3)->y(), 827);
    EXPECT_EQ(scene->q("_N_buff1")->y(), 698 - 125);
    scene->exitFight();
    EXPECT_DOUBLE_EQ(item("_N_mc_mercItem1")->y(), 772.55);
    EXPECT_DOUBLE_EQ(item("_N_mc_mercItem6")->y(), 568.1);
    EXPECT_EQ(item("_N_mc_monItem1")->y(), 200);
    EXPECT_EQ(slot(3)->y(), 961);
    EXPECT_EQ(scene->q("_N_bitmap_zd")->y(), 961);
    EXPECT_EQ(scene->mercYOffect(), 0);
}

}  // namespace
}  // namespace battletest

namespace battletest {
namespace {

// A battle on the headless GPU context: three heroes (one dead, one buffed)
// against three monsters, the anger bar, an aura and a damage number rising,
// against tests/fixtures/battle/overlay.png (rewritten with VELMORA_UPDATE_GOLDEN=1).
TEST_F(Overlay, ABattleOnScreen) {
    writePng("Assets/ModelPic/Player/Fight/11.png", 50, 60, 0xFF3F51B5);
    writePng("Assets/ModelPic/Player/Fight/12.png", 50, 60, 0xFF009688);
    writePng("Assets/ModelPic/Player/Fight/19.png", 50, 60, 0xFFFF9800);
    writePng("Assets/ModelPic/Monster/Head/31.png", 50, 60, 0xFF795548);
    writePng("Assets/ModelPic/Monster/Head/32.png", 50, 60, 0xFFB71C1C);
    writePng("Assets/ModelPic/Monster/Head/33.png", 50, 60, 0xFF6A1B9A);
    writePng("Assets/Effects/Battle/buff/4.png", 12, 12, 0xFFFFEB3B);
    runtime::Random::use([] { return 0.5; });
    startBattle({unit(11, kAyla, 800), unit(12, kBrann, 0), unit(13, kHero, 300)},
                {unit(31, kWolf, 1000), unit(32, kOgre, 250), unit(33, kElite, 600)}, {{kOwnAccount, 11, 1}});
    scene->updateAuras();
    scene->playBuffEffect(13, 1, 1);
    scene->updateAnger(60, 100);
    scene->playBloodEffect(32, -120, 0);
    load();
    advance(0.3);
    scene->setIsPop(true);
    engineInstance->stage()->addChild(scene);
    testdisplay::expectMatchesGolden(*engineInstance->stage()->drawToBitmapData(), "battle/overlay.png", 2, 40);
}

}  // namespace
}  // namespace battletest
