// The hero details opener: material refusals with their tips, a table hero's
// computed stats and records, another player's hero, and the window asked to
// open once per accepted selection.
#include <gtest/gtest.h>

#include <optional>

#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/manager/YLSeeOtherMgr.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/features/hero/support/HeroEnv.h"
#include "tests/support/ScopedTexts.h"
#include "tests/ui/support/ScopedTips.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using namespace herotest;
using common::uiComponents::manager::TipsManager;
using Module::YingLingNew::Ziliao::model::YLZiLiaoManager;

namespace {

// Feeds heroes to the details manager and checks what it stores, which tip it shows and which
// events it sends. The fixture replaces the texts with short ones, records two event types in
// asked and reads each tip once through takeTip. A hero comes in either from the table through
// show_cfg or by id through setCurMecrId. Both paths refuse some heroes, and a refused one must
// leave the earlier selection and the event list as they were.
class HeroDetailsOpener : public HeroEnv {
protected:
    void SetUp() override {
        HeroEnv::SetUp();
        // The two paths use different texts, so a tip also tells which one refused. STONE gives 23
        // + "0" + 24, "cfg material 0 stars", from the table, but 19 + "0" + 20, "material 0
        // stars", by id.
        texts.emplace(std::initializer_list<std::pair<int32_t, std::string>>{
            {19, "material "}, {20, " stars"}, {21, "hero material"}, {22, "costly"}, {23, "cfg material "},
            {24, " stars"}, {25, "cfg hero material"}, {26, "cfg costly"}});
        for (const char* type : {Module::YingLingNew::Start::controller::YLCommonEvent::MERC_SHOW_ZILIAO,
                                 common::Events::MGUIEvent::EVENT_SHOW_UI_YINGLING_ZILIAO})
            subs += common::Events::GameDispatcher::addNotify(
                type, runtime::Listener([this](common::Events::ParamEvent* e) { asked.push_back(e->type()); }));
    }
    void TearDown() override {
        // The listeners capture this, so they go before the rest of the fixture is taken down.
        subs.clear();
        TipsManager::hide();
        texts.reset();
        HeroEnv::TearDown();
    }
    // The tip shown since the last call ("" for none).
    std::string takeTip() {
        // An empty kind means no tip is up. Hiding the tip after reading it keeps it from being
        // counted for the next call.
        std::string tip = TipsManager::showing().kind.empty() ? "" : TipsManager::showing().content.toString();
        TipsManager::hide();
        return tip;
    }
    YLZiLiaoManager& opener() { return *YLZiLiaoManager::getInstance(); }

    testui::ScopedTips tips;
    std::optional<testsupport::ScopedTexts> texts;
    std::vector<std::string> asked;
    runtime::Subscriptions subs;
};

TEST_F(HeroDetailsOpener, TableHeroesAreRefusedAsMaterialOrOpenedWithComputedStats) {
    struct Case {
        int32_t cfg;
        const char* tip;
    };
    const Case refused[] = {
        {STONE, "cfg material 0 stars"},  // breakthrough material first
        {HERO_STONE, "cfg hero material"},
        {COSTLY, "cfg costly"},
        {4242, ""},  // no row: nothing at all
    };
    for (const auto& c : refused) {
        opener().show_cfg(c.cfg, 0);
        EXPECT_EQ(takeTip(), c.tip) << c.cfg;
    }
    EXPECT_TRUE(asked.empty());
    // This has to come before the first accepted hero: the null shows that none of the four
    // refused calls stored a record.
    EXPECT_EQ(opener()._base, nullptr);

    opener().show_cfg(PRICEY, 0);
    EXPECT_EQ(opener()._type, YLZiLiaoManager::TYPE_CFG);
    EXPECT_EQ(opener()._base->mercCfgId, PRICEY);

    // Level 0 is the initial level: the table's base values; below it, negative growth rounded half up.
    struct Stats {
        int32_t level, shownLevel, att, def, hp;
    };
    // Levels 3 and -1 lie two steps from level 1. Attack moves by 5 and defence by 3 both ways,
    // but hit points rise by 21 and fall by 20, as rounding 20.5 and -20.5 half up gives.
    const Stats stats[] = {{0, 1, 100, 50, 1000}, {-1, -1, 95, 47, 980}, {3, 3, 105, 53, 1021}};
    for (const auto& s : stats) {
        asked.clear();
        opener().show_cfg(AYLA, s.level);
        EXPECT_EQ(takeTip(), "");
        // The list is cleared before each call, so this proves one pair of events per hero, in
        // this order.
        EXPECT_EQ(asked, (std::vector<std::string>{"merc_show_ziliao", "evt_show_ui_3"}));
        const auto& base = *opener()._base;
        const auto& ex = *opener()._ex;
        EXPECT_EQ(base.mercId, 0u);
        EXPECT_EQ(base.mercCfgId, AYLA);
        EXPECT_EQ(base.mercLv, s.shownLevel);
        EXPECT_EQ(ex.h_att, s.att) << s.level;
        EXPECT_EQ(ex.i_def, s.def) << s.level;
        EXPECT_EQ(ex.d_hp, s.hp) << s.level;
        EXPECT_EQ(ex.e_maxHp, s.hp) << s.level;
        EXPECT_EQ(ex.r_lead_skill->value, 7001);
        EXPECT_EQ(ex.s_aoyi_skill->value, 8001);
    }

    // The caller's stats and name row are kept as given.
    auto own = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
    own->h_att = 7;
    auto name = std::make_shared<Module::YingLingNew::Start::model::vo::MercInitCfgVo>();
    opener().show_cfg(AYLA, 9, own, name);
    // These compare pointers: the objects passed in are stored, not computed anew, and level 9
    // stays as given.
    EXPECT_EQ(opener()._ex, own);
    EXPECT_EQ(opener()._cfg, name);
    EXPECT_EQ(opener()._base->mercLv, 9);
}

TEST_F(HeroDetailsOpener, HeroesByIdComeFromTheStoreThenTheOtherPlayer) {
    own(1, AYLA, 12);
    own(2, STONE);
    own(3, COSTLY);
    auto other = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
    other->mercId = 50;
    other->mercCfgId = BRANN;
    Module::YingLingNew::YLSeeOther::manager::YLSeeOtherMgr::getInstance()->_mercDic[50] = other;

    // Leaves a name row in _cfg, so the null found after setCurMecrId(1) is a real change.
    opener().show_cfg(DESSA, 0, nullptr, std::make_shared<Module::YingLingNew::Start::model::vo::MercInitCfgVo>());
    auto base = opener()._base;
    auto ex = opener()._ex;
    asked.clear();

    opener().setCurMecrId(1);
    EXPECT_EQ(opener().curMecrId(), 1u);
    EXPECT_EQ(opener()._type, YLZiLiaoManager::TYPE_HERO);
    EXPECT_EQ(opener()._cfg, nullptr);
    EXPECT_EQ(opener()._base, base);  // a table hero's records stay
    EXPECT_EQ(opener()._ex, ex);
    opener().setCurMecrId(50);
    EXPECT_EQ(opener().curMecrId(), 50u);
    // By id only the details event goes out, once for hero 1 and once for hero 50; evt_show_ui_3
    // does not follow.
    EXPECT_EQ(asked, (std::vector<std::string>(2, "merc_show_ziliao")));

    // Hero 99 is neither owned nor in the other player's list, so it is passed over without a tip.
    const std::pair<Socket::MercId, const char*> refused[] = {{2, "material 0 stars"}, {3, "costly"}, {99, ""}};
    for (const auto& [id, tip] : refused) {
        opener().setCurMecrId(id);
        EXPECT_EQ(takeTip(), tip) << id;
    }
    EXPECT_EQ(opener().curMecrId(), 50u);
    EXPECT_EQ(asked.size(), 2u);
}

}  // namespace
