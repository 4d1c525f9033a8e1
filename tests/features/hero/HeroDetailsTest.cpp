// The hero details window over the sample bundle's layouts: opened and closed
// by its event, the lock button per mode, pages moved only by the buttons, the
// skill and bond pages for an owned hero, another player's hero and a table
// hero, the bond cells' members and levels, the equipment page, the bond
// button, and what a hidden window and an incomplete hero do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/common/Consts/ColorTxt.h"
#include "display/display/Quad.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/YLMate/manager/YLMateMgr.h"
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateBtn.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/manager/YLSeeOtherMgr.h"
#include "features/hero/Module/YingLingNew/Ziliao/controller/YLZiLiaoCtrl.h"
#include "features/hero/Module/YingLingNew/Ziliao/controller/YLZiLiaoCtrlAsks.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoCombo.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoComboItem.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoComboList.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoEquip.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoEquipItemAsks.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoEquipSlotAsks.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoList.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoMain.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoSkill.h"
#include "features/hero/Module/YingLingNew/common/YLSMercView.h"
#include "net/Socket/yinglingCmd/CCMD1548.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/features/hero/support/DetailsEnv.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

using common::Consts::Color;
using common::Events::GameDispatcher;
using Module::YingLingNew::Start::controller::YLCommonEvent;
using Module::YingLingNew::Start::model::vo::MercBaseInfo;
using Module::YingLingNew::Start::model::vo::MercComboVo;
using Module::YingLingNew::YLMate::view::YLMateBtn;
using Module::YingLingNew::YLSeeOther::manager::YLSeeOtherMgr;
using Module::YingLingNew::Ziliao::controller::YLZiLiaoCtrl;
using Module::YingLingNew::Ziliao::model::YLZiLiaoManager;
using Module::YingLingNew::Ziliao::view::YLZiliaoComboItem;
using Module::YingLingNew::Ziliao::view::YLZiliaoEquip;
using Module::YingLingNew::Ziliao::view::YLZiliaoMain;
using Module::YingLingNew::Ziliao::view::YLZiliaoSkill;

namespace detailstest {
namespace {

// Drives the details window through its controller and reads back what its pages show. Most tests
// put heroes in the store with own, select one through the manager, whose event toggles the
// window, and wait in window() until pages and cells exist. Because the event toggles, a test that
// selects again must know whether the window is open, and loops close it after each case. Later
// changes to a record reach the page through infoChanged. Small helpers turn text fields, text
// runs and cells into values that can be compared.
std::string text(engine::text::TextField* field) { return field ? field->text() : "<none>"; }

// Each run ends with a bar, so the expected strings show where runs split: "S5001|(CD:1 t)|" is
// two runs. An empty array gives an empty string.
std::string runsOf(const runtime::Array& runs) {
    std::string joined;
    for (const auto& run : runs) joined += run.get("text").toString() + "|";
    return joined;
}

class HeroDetails : public DetailsEnv {
protected:
    void SetUp() override {
        DetailsEnv::SetUp();
        if (IsSkipped()) return;
        // Writes the mode the controller sets through a reference into the fixture's shengJiType,
        // where a test can read it. It is provided before the controller is fetched, so it is in
        // place for the first opening.
        struct LevelUpMode : Module::YingLingNew::Ziliao::controller::YLZiLiaoCtrlAsks {
            explicit LevelUpMode(int32_t& type) : type(type) {}
            void setShengJiType(int32_t value) override { type = value; }
            int32_t& type;
        };
        ::common::Seams::Seam<Module::YingLingNew::Ziliao::controller::YLZiLiaoCtrlAsks>::provide(
            std::make_shared<LevelUpMode>(shengJiType));
        ctrl = YLZiLiaoCtrl::getInstance();
    }
    void TearDown() override {
        // Drops the fixture's own reference first, so the base teardown does not run while the
        // test still holds the controller.
        ctrl.reset();
        DetailsEnv::TearDown();
    }
    // The window once its pages and their cells are built.
    YLZiliaoMain& window() {
        auto* main = ctrl->window().get();
        EXPECT_NE(main, nullptr);
        // Each try advances the clock by 0.1 seconds. The conditions run from the outside in, and
        // the order matters: each one guards the pointers the next follows.
        EXPECT_TRUE(until([&] {
            step(0.1);
            auto* combo = main->comboPage().get();
            // Waiting for bond cell 1 works even for a hero with a single bond, because the list
            // has at least two cells.
            return main->skin() && main->skillPage() && main->skillPage()->skin() && main->skillPage()->mercView() &&
                   combo && combo->list()->getCellAt(1) &&
                   dynamic_cast<YLZiliaoComboItem*>(combo->list()->getCellAt(1).get())->skin() &&
                   main->list()->getCellAt(1);
        }));
        // One more step after everything exists, before the test reads the window.
        step();
        return *main;
    }
    YLZiliaoComboItem* bond(int32_t i) {
        // Past the last cell the list gives null and the cast passes it on, which lets callers
        // count cells by looping until null.
        return dynamic_cast<YLZiliaoComboItem*>(ctrl->window()->comboPage()->list()->getCellAt(i).get());
    }
    static std::string texture(common::uiComponents::BitmapEx* button) {
        return button ? button->textureName() : "<none>";
    }
    // Carries no data: a test changes the record first and then calls this, and an open window
    // reads the record again.
    static void infoChanged() { GameDispatcher::sendNotify(YLCommonEvent::MERC_INFO_CHANGE); }

    std::shared_ptr<YLZiLiaoCtrl> ctrl;
    int32_t shengJiType = 0;
};

TEST_F(HeroDetails, TheEventOpensTheWindowAndASecondOneClosesIt) {
    own(1, AYLA, 12);
    YLZiLiaoManager::getInstance()->setCurMecrId(1);
    auto& main = window();
    EXPECT_TRUE(main.isPop());
    EXPECT_TRUE(main.listening());
    // The controller's opening has set the mode; the field starts at 0.
    EXPECT_EQ(shengJiType, YLZiLiaoCtrl::SHENGJI_TYPE);
    EXPECT_EQ(text(main.title()), "Details");
    EXPECT_EQ(main.key(), 3);

    own(2, BRANN);
    YLZiLiaoManager::getInstance()->setCurMecrId(2);  // another hero, same event: it closes
    step();
    EXPECT_FALSE(main.isPop());
    EXPECT_FALSE(main.listening());
    YLZiLiaoManager::getInstance()->setCurMecrId(2);
    step();
    EXPECT_TRUE(main.isPop());
    // The same address shows that closing only hides the window and the next event reuses it.
    EXPECT_EQ(ctrl->window().get(), &main);  // made once, kept
    EXPECT_EQ(text(main.skillPage()->nameText()), "Brann");

    // Made again (after a logout) over the cached layout, it still opens on the event.
    main.close();
    step();
    // After this the window is fetched through window() again; main stood for the one made before.
    ctrl->disposeViewResource();
    YLZiLiaoManager::getInstance()->setCurMecrId(1);
    EXPECT_TRUE(window().isPop());
    EXPECT_EQ(text(window().skillPage()->nameText()), "Ayla");
}

TEST_F(HeroDetails, TheLockButtonShowsForOwnedHeroesOnlyAndFollowsTheLock) {
    // own returns the stored record, so the lock can be set on it directly.
    own(1, AYLA)->isLock = 1;
    own(2, BRANN);
    auto other = std::make_shared<MercBaseInfo>();
    other->mercId = 50;
    other->mercCfgId = DESSA;
    YLSeeOtherMgr::getInstance()->_mercDic[50] = other;
    struct Case {
        const char* what;
        std::function<void()> show;
        bool visible;
        const char* texture;
    };
    auto& ziliao = *YLZiLiaoManager::getInstance();
    // A null texture means the picture is not checked, since the button is hidden in those modes.
    const Case cases[] = {
        {"owned and locked", [&] { ziliao.setCurMecrId(1); }, true, YLZiliaoMain::LOCKED},
        {"owned", [&] { ziliao.setCurMecrId(2); }, true, YLZiliaoMain::UNLOCKED},
        {"another player's", [&] { ziliao.setCurMecrId(50); }, false, nullptr},
        {"a table hero", [&] { ziliao.show_cfg(AYLA, 0); }, false, nullptr},
    };
    for (const auto& c : cases) {
        c.show();
        auto& main = window();
        ASSERT_TRUE(main.isPop()) << c.what;
        EXPECT_EQ(main.lockButton()->visible(), c.visible) << c.what;
        if (c.texture) {
            EXPECT_EQ(texture(main.lockButton()), c.texture) << c.what;
        }
        // The next selection would close a window left open, so every round ends with it closed.
        main.close();
        step();
    }

    ziliao.setCurMecrId(2);
    auto& main = window();
    // The picture changes within the call, before the test waits for any message.
    main.lockMer();
    EXPECT_EQ(texture(main.lockButton()), YLZiliaoMain::LOCKED);
    main.lockMer();
    EXPECT_EQ(texture(main.lockButton()), YLZiliaoMain::UNLOCKED);
    // The messages reach the peer through the loop, so they are awaited before they are read.
    ASSERT_TRUE(until([&] { return session.peer().received().size() >= 2; }));
    const auto& sent = session.peer().received();
    auto first = std::dynamic_pointer_cast<Socket::yinglingCmd::CCMD1548>(sent[0].message);
    auto second = std::dynamic_pointer_cast<Socket::yinglingCmd::CCMD1548>(sent[1].message);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->a_mercId, 2u);
    // Each message carries the new state, not a request to flip: 1 for the first press, 0 for the
    // second.
    EXPECT_EQ(first->b_isLock->value, 1);
    EXPECT_EQ(second->b_isLock->value, 0);
}

TEST_F(HeroDetails, PagesChangeOnlyThroughTheButtonsAndReopenOnSkills) {
    own(1, AYLA);
    YLZiLiaoManager::getInstance()->setCurMecrId(1);
    auto& main = window();
    EXPECT_EQ(main.index(), 0);
    EXPECT_EQ(texture(main.skillButton()), YLZiliaoMain::SKILL_ON);
    EXPECT_EQ(texture(main.comboButton()), YLZiliaoMain::COMBO_OFF);

    main.select2();
    step(2);  // the glide settles
    EXPECT_EQ(main.index(), 1);
    EXPECT_EQ(texture(main.skillButton()), YLZiliaoMain::SKILL_OFF);
    EXPECT_EQ(texture(main.comboButton()), YLZiliaoMain::COMBO_ON);

    // A drag across the pages moves nothing.
    if (!main.parent()) stage().addChild(ctrl->window());
    // Taken after the glide has settled, so that any later difference would come from the drag.
    const double before = main.comboPage()->x();
    // A drag of 440 pixels to the left, in two moves, well beyond a slight slip of the finger.
    touch("began", 500, 400);
    touch("moved", 300, 400);
    touch("moved", 60, 400);
    touch("ended", 60, 400);
    step();
    EXPECT_EQ(main.comboPage()->x(), before);
    EXPECT_EQ(main.index(), 1);

    main.close();
    step();
    YLZiLiaoManager::getInstance()->setCurMecrId(1);
    step();
    // The window was closed on page 1, so this proves that opening resets the page and does not
    // keep the last one.
    EXPECT_EQ(main.index(), 0);
    EXPECT_EQ(texture(main.skillButton()), YLZiliaoMain::SKILL_ON);
    EXPECT_EQ(texture(main.comboButton()), YLZiliaoMain::COMBO_OFF);
}

TEST_F(HeroDetails, TheSkillPageShowsAnOwnedHeroAnotherPlayersHeroAndATableHero) {
    own(1, AYLA, 10);
    auto other = std::make_shared<MercBaseInfo>();
    other->mercId = 50;
    other->mercCfgId = HERO;
    other->mercLv = 30;
    auto otherStats = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
    otherStats->h_att = 7;
    otherStats->d_hp = 9;
    auto others = YLSeeOtherMgr::getInstance();
    others->_mercDic[50] = other;
    others->_mercExDic[50] = otherStats;
    // The protagonist's name is built from the other player's name and a suffix, which gives
    // "Zed之剑" in another font.
    others->_name = "Zed";

    struct Case {
        const char* what;
        std::function<void()> show;
        const char* name;
        const char* font;
        uint32_t color;
        const char* lv;
        const char* hp;
        const char* atk;
        const char* lead;
        const char* skill3;
        size_t bonds;
    };
    auto& ziliao = *YLZiLiaoManager::getInstance();
    // The same hero tells the sources apart: owned, Ayla shows 500 and 101 from her stats record;
    // from the table, 1000 and 100. Level 0 is shown as 1. The other player's stats hold no
    // skills, so those texts stay empty.
    const Case cases[] = {
        {"owned", [&] { ziliao.setCurMecrId(1); }, "Ayla", "QV_Font", Color::StarColor(3), "10", "500", "101",
         "S7001:does 7001", "S5003|(CD:3 t)|(11 lv)|", 3},
        {"another player's protagonist", [&] { ziliao.setCurMecrId(50); }, "Zed之剑", "Verdana", Color::StarColor(4),
         "30", "9", "7", "", "", 2},
        {"a table hero at its first level", [&] { ziliao.show_cfg(AYLA, 0); }, "Ayla", "QV_Font", Color::StarColor(3),
         "1", "1000", "100", "S7001:does 7001", "S5003|(CD:3 t)|(11 lv)|", 3},
    };
    for (const auto& c : cases) {
        c.show();
        auto& main = window();
        auto& page = *main.skillPage();
        EXPECT_EQ(text(page.nameText()), c.name) << c.what;
        EXPECT_EQ(page.nameText()->fontName(), c.font) << c.what;
        EXPECT_EQ(page.nameText()->color(), c.color) << c.what;
        EXPECT_EQ(text(page.lvText()), c.lv) << c.what;
        EXPECT_EQ(text(page.hpText()), c.hp) << c.what;
        EXPECT_EQ(text(page.atkText()), c.atk) << c.what;
        EXPECT_EQ(text(page.leadText()), c.lead) << c.what;
        EXPECT_EQ(runsOf(page.skillRuns(3)), c.skill3) << c.what;
        EXPECT_TRUE(page.mercView()->visible()) << c.what;
        size_t bonds = 0;
        // Stops at the first missing cell, so bonds ends up as the number of cells.
        for (int32_t i = 0; bond(i); ++i) bonds += 1;
        EXPECT_EQ(bonds, c.bonds) << c.what;
        main.close();
        step();
    }
    // The owned hero's other rows: level 10 opens the skill of level 10.
    ziliao.setCurMecrId(1);
    auto& page = *window().skillPage();
    EXPECT_EQ(runsOf(page.skillRuns(1)), "S5001|(CD:1 t)|");
    EXPECT_EQ(runsOf(page.skillRuns(2)), "S5002|(CD:2 t)|");
    // Run 2 is "(11 lv)". The hero is level 10, one short of it, so the run has the locked colour,
    // while skill 2 has no such run.
    EXPECT_EQ(page.skillRuns(3).at(2).get("color").toNumber(), YLZiliaoSkill::LOCK_COLOR);
    // A slot without a skill gives no runs at all.
    EXPECT_EQ(runsOf(page.skillRuns(4)), "");
    EXPECT_EQ(text(page.skillDes(1)), "does 5001");
    EXPECT_EQ(text(page.candiText()), "Vale 5");
    EXPECT_EQ(text(page.pointText()), "50");
    EXPECT_EQ(text(page.aoyiText()), "S8001:does 8001");
}

TEST_F(HeroDetails, StrengthLinesAndEnhancedSkillsFollowTheStats) {
    own(1, AYLA, 10);
    auto stats = statsOf(1);
    // Only strength is above zero. Intelligence is set to 0 and agility is left alone; both lines
    // must stay empty.
    stats->j_str = Socket::Int16(5);
    stats->k_int = Socket::Int16(0);
    auto skill = std::make_shared<Socket::yinglingCmd::SCMD1501Skill>();
    skill->a_skillId = Socket::Int16(5001);
    auto level = std::make_shared<Socket::yinglingCmd::SCMD1501SkillLevel>();
    level->a_skillId = Socket::Int16(5001);
    level->b_level = Socket::Int16(2);
    // The null entry must be logged and passed over without losing the skill behind it.
    stats->o_skill = {nullptr, skill};
    stats->p_skills_level = {level};
    // Answers for every id and level, so whether an enhanced skill appears is decided by the page,
    // not here.
    skills->extra = [](int32_t id, int32_t lv) -> std::optional<YLZiliaoSkill::SkillLine> {
        return YLZiliaoSkill::SkillLine{id, lv, "E" + std::to_string(id), "better", 4, 9};
    };
    YLZiLiaoManager::getInstance()->setCurMecrId(1);
    auto& page = *window().skillPage();
    EXPECT_EQ(text(page.strText()), "力量:5");
    EXPECT_EQ(text(page.intText()), "");
    EXPECT_EQ(text(page.agiText()), "");
    EXPECT_TRUE(page.strBg()->visible());
    // The enhanced line replaces the table's name and its cooldown of 1 with 9, and the added "+"
    // run marks it.
    EXPECT_EQ(runsOf(page.skillRuns(1)), "E5001|(CD:9 t)|+|");
    EXPECT_EQ(text(page.skillDes(1)), "better");
    auto log = takeLog();
    // This is the line left by the null skill entry.
    EXPECT_NE(std::find(log.begin(), log.end(), "no data error"), log.end());

    // Level 0 shows the table skill; no strength at all hides the background.
    level->b_level = Socket::Int16(0);
    // The page holds these same records, so changing them in place and calling infoChanged is
    // enough for a redraw.
    stats->j_str = Socket::Int16(0);
    infoChanged();
    EXPECT_EQ(runsOf(page.skillRuns(1)), "S5001|(CD:1 t)|");
    EXPECT_FALSE(page.strBg()->visible());
}

TEST_F(HeroDetails, BondCellsShowMembersLevelsAndWhoStandsInATeam) {
    // The last argument says whether the hero stands in a team: Ayla and Dessa do, Brann does not.
    own(1, AYLA, 1, 1);
    own(2, BRANN, 1, 0);
    own(3, DESSA, 1, 1);
    YLZiLiaoManager::getInstance()->setCurMecrId(1);
    window();
    // Bond A: both owned at star 3, Brann in no team.
    auto* a = bond(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(text(a->nameText()), "A");
    // The line ends in "some" because Brann is in no team; once he joins one below, it ends in
    // "all".
    EXPECT_EQ(text(a->effectText()), "3*now:att+10|some");
    EXPECT_EQ(a->effectText()->color(), Color::StarColor(3));
    EXPECT_EQ(text(a->effect2Text()), "4*next:att+20");
    EXPECT_EQ(a->member(1).name, "Ayla");
    EXPECT_FALSE(a->member(1).grey);
    EXPECT_EQ(a->member(2).name, "Brann");
    // Grey covers two cases: owned but in no team, as here, and not owned at all. notOwned tells
    // them apart.
    EXPECT_TRUE(a->member(2).grey);
    EXPECT_FALSE(a->member(2).notOwned);
    EXPECT_FALSE(a->member(3).picture);
    // Bond B: the hero's family first, then ascending; Corin not owned at all.
    auto* b = bond(1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->member(1).name, "Ayla");
    EXPECT_EQ(b->member(2).name, "Corin");
    EXPECT_EQ(b->member(3).name, "Dessa");
    EXPECT_TRUE(b->member(2).grey);
    EXPECT_TRUE(b->member(2).notOwned);
    EXPECT_EQ(b->member(2).color, Color::StarColor(3));
    EXPECT_EQ(text(b->effectText()), "3*now:def+5");
    // There is no higher star for this bond, so the line for the next level is empty.
    EXPECT_EQ(text(b->effect2Text()), "");
    // Bond D: a member family without a row is an empty slot, logged.
    auto* d = bond(2);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->member(2).picture);
    EXPECT_EQ(d->member(2).name, "");
    const auto log = takeLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& line) { return line.find("no hero row 66") != std::string::npos; }));

    // Everyone in a team: in force; Corin owned below the bond's star keeps it so.
    own(2, BRANN, 1, 1);
    own(4, CORIN, 1, 0);
    // Both calls to own changed the store only; the open cells keep their old texts until this
    // event.
    infoChanged();
    step();
    EXPECT_EQ(text(bond(0)->effectText()), "3*now:att+10|all");
    EXPECT_FALSE(bond(0)->member(2).grey);
    // Corin is owned now but stands in no team, so his picture stays grey.
    EXPECT_TRUE(bond(1)->member(2).grey);
    EXPECT_EQ(text(bond(1)->effectText()), "3*bond:def+5");  // no row at star 2: the bond's own line
}

TEST_F(HeroDetails, AHeroInOneBondStillShowsTwoCells) {
    own(1, LONER);
    YLZiLiaoManager::getInstance()->setCurMecrId(1);
    window();
    // The second cell exists but is blank; only the third is missing. Code that waits for cell 1
    // relies on this.
    ASSERT_NE(bond(1), nullptr);
    EXPECT_EQ(bond(2), nullptr);
    EXPECT_EQ(text(bond(0)->nameText()), "L");
    EXPECT_EQ(text(bond(1)->nameText()), "");
    EXPECT_EQ(text(bond(1)->effectText()), "");
    EXPECT_EQ(text(bond(1)->effect2Text()), "");
    EXPECT_FALSE(bond(1)->member(1).picture);
}

TEST_F(HeroDetails, AHiddenWindowRestsAndAnIncompleteHeroShowsAnEmptyPage) {
    own(1, AYLA, 4);
    YLZiLiaoManager::getInstance()->setCurMecrId(1);
    auto& main = window();
    main.close();
    step();
    // Replaces the stored record with one at level 9, so the 4 read next can only be what the page
    // drew before it was hidden.
    own(1, AYLA, 9);
    infoChanged();
    EXPECT_EQ(text(main.skillPage()->lvText()), "4");  // hidden: no redraw
    // Opening draws the page from the store again, which is how the change missed while hidden
    // appears.
    YLZiLiaoManager::getInstance()->setCurMecrId(1);
    step();
    EXPECT_EQ(text(main.skillPage()->lvText()), "9");

    // A hero without stats and a table hero without a row: empty pages, logged.
    own(2, NO_STATS, 1, 0, false);
    // The window is still open on hero 1, so it takes two selections to show hero 2.
    YLZiLiaoManager::getInstance()->setCurMecrId(2);  // closes
    YLZiLiaoManager::getInstance()->setCurMecrId(2);  // opens on it
    step();
    // Drops the lines logged while opening, so the message looked for below must come from the
    // redraw.
    takeLog();
    infoChanged();
    EXPECT_EQ(text(main.skillPage()->nameText()), "");
    EXPECT_FALSE(main.skillPage()->mercView()->visible());
    auto log = takeLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("no stats record 2") != std::string::npos;
    }));

    auto base = std::make_shared<MercBaseInfo>();
    base->mercCfgId = 555;
    // Called twice for the same reason: the first event closes the open window and the second
    // opens it on this hero. The stats are present, so only the missing table row is at issue.
    YLZiLiaoManager::getInstance()->showCfginfo(base, std::make_shared<Socket::yinglingCmd::SCMD1501Info>(), nullptr);
    YLZiLiaoManager::getInstance()->showCfginfo(base, std::make_shared<Socket::yinglingCmd::SCMD1501Info>(), nullptr);
    window();
    EXPECT_EQ(text(main.skillPage()->nameText()), "");
    // The two cells are there even without a hero row, and both stay blank.
    ASSERT_NE(bond(1), nullptr);
    EXPECT_EQ(text(bond(0)->nameText()), "");
    log = takeLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& line) { return line.find("no hero row 555") != std::string::npos; }));
}

TEST_F(HeroDetails, TheEquipmentPageShowsTheTouchedPiece) {
    // Pieces travel through the seams as opaque pointers, and itemLine casts them back to Part, so
    // everything in worn must be a Part or null.
    struct Part {
        int32_t part;
    };
    auto helm = std::make_shared<Part>(Part{2});
    auto boots = std::make_shared<Part>(Part{4});
    // Plain cells; helm and boots worn in slots 2 and 4; each piece's line from its part.
    struct Equipment : Module::YingLingNew::Ziliao::view::YLZiliaoEquipItemAsks,
                       Module::YingLingNew::Ziliao::view::YLZiliaoEquipSlotAsks {
        using Piece = YLZiliaoEquipItemAsks::Piece;
        std::vector<Piece> worn;
        std::shared_ptr<engine::display::DisplayObject> makeSlot(int32_t) override {
            return std::make_shared<engine::display::Quad>(80, 80);
        }
        void showInSlot(engine::display::DisplayObject&, const Piece&) override {}
        std::vector<Piece> roleEquipments(Socket::MercId) override { return worn; }
        std::optional<ItemLine> itemLine(const Piece& piece) override {
            auto* p = static_cast<Part*>(piece.get());
            return ItemLine{"Part " + std::to_string(p->part), "worn", 3, 10 * p->part, p->part, 1, 2, 40};
        }
    };
    // One object answers for both seams, so the cells and the item lines agree on what is worn.
    auto equipment = std::make_shared<Equipment>();
    // The index is the slot number: helm at 2, boots at 4, and null where nothing is worn.
    equipment->worn = {nullptr, nullptr, helm, nullptr, boots};
    ::common::Seams::ScopedProvider<Module::YingLingNew::Ziliao::view::YLZiliaoEquipItemAsks> items(equipment);
    ::common::Seams::ScopedProvider<Module::YingLingNew::Ziliao::view::YLZiliaoEquipSlotAsks> cells(equipment);
    own(1, AYLA);
    YLZiLiaoManager::getInstance()->setCurMecrId(1);
    auto& equip = *window().equipPage();
    ASSERT_TRUE(until([&] { return equip.skin() != nullptr; }));
    // The taps below are given in stage coordinates, so the page has to be on the stage to receive
    // them.
    stage().addChild(window().equipPage());
    EXPECT_EQ(equip.slotItem(2), helm);
    EXPECT_EQ(equip.slotItem(1), nullptr);

    tapAt(40, 110);  // slot 1: empty, nothing changes
    EXPECT_EQ(text(equip.nameText()), "");
    EXPECT_EQ(equip.statIcon(), 0);
    // The stat shown depends on the piece: boots show hit points with icon 3, the helm defence
    // with icon 2.
    tapAt(440, 210);  // slot 4: hit points
    EXPECT_EQ(text(equip.nameText()), "Part 4");
    EXPECT_EQ(equip.nameText()->color(), Color::StarColor(3));
    EXPECT_EQ(text(equip.valueText()), "40");
    EXPECT_EQ(text(equip.goldText()), "40");
    EXPECT_EQ(equip.statIcon(), 3);
    tapAt(440, 110);  // slot 2: defence
    EXPECT_EQ(text(equip.valueText()), "2");
    EXPECT_EQ(equip.statIcon(), 2);

    // Its button: the hero picked for the equipment screen, which opens, and the window closes.
    std::vector<std::string> events;
    runtime::Subscriptions subs;
    // Both events go into one list, so their order can be checked as well as their arrival.
    for (const char* type : {"evt_show_content_8", YLCommonEvent::MERC_SHOW_ZILIAO})
        subs += GameDispatcher::addNotify(type, runtime::Listener([&events](common::Events::ParamEvent* e) {
                                              events.push_back(e->type() + " " + e->param.toString());
                                          }));
    equip._N_btnTouchHandler();
    step();
    // The equipment screen is asked for first. The window then closes through the same event that
    // opens it, sent without a parameter.
    EXPECT_EQ(events, (std::vector<std::string>{"evt_show_content_8 36", "merc_show_ziliao null"}));
    EXPECT_FALSE(ctrl->window()->isPop());
    // The selection holds hero 1, the one the window was showing.
    EXPECT_EQ(Module::YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->getSelections(1),
              (std::vector<Socket::MercId>{1}));
}

TEST_F(HeroDetails, TheBondButtonMarksTheBondTheLineUpShows) {
    auto shown = std::make_shared<MercComboVo>();
    shown->name = "A";
    shown->star = 4;
    auto other = std::make_shared<MercComboVo>();
    other->name = "B";
    other->star = 2;
    auto mates = Module::YingLingNew::YLMate::manager::YLMateMgr::getInstance();
    // Set before the buttons are made, so their first drawing already finds the bond to mark.
    mates->_curCombo = shown;
    auto first = std::make_shared<YLMateBtn>(shown);
    auto second = std::make_shared<YLMateBtn>(other);
    ASSERT_TRUE(until([&] { return first->skin() && second->skin(); }));
    EXPECT_TRUE(first->selectMark()->visible());
    EXPECT_FALSE(second->selectMark()->visible());
    EXPECT_EQ(first->titleButton()->text(), "A");
    EXPECT_EQ(first->titleButton()->fontColor(), Color::StarColor(4));
    mates->_curCombo = other;
    // Both buttons are given their bond again after the change, and the marks are read only then.
    first->setInfo(shown);
    second->setInfo(other);
    EXPECT_FALSE(first->selectMark()->visible());
    EXPECT_TRUE(second->selectMark()->visible());
    first->dispose();
    second->dispose();
    // Drops the manager with its current bond, so the next test does not start with one marked.
    Module::YingLingNew::YLMate::manager::YLMateMgr::resetInstance();
}

}  // namespace
}  // namespace detailstest
