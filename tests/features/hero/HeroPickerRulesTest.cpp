// The picker's rules over a store of sixteen heroes: the offered list of every
// purpose in its default order, the orders and list modes of the sort codes,
// breakthrough materials, and the line-up checks with their tips.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Config/AccountInfo.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLCheckHelper.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLFilterHelper.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectVo.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSortHelper.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercCpVo.h"
#include "features/hero/Module/YingLingNew/YLChuzhanManager.h"
#include "features/hero/Module/YingLingNew/YLCompose/YLCPManager.h"
#include "features/hero/Module/YingLingNew/YLMate/controller/YLMateCtrl.h"
#include "tests/features/hero/support/HeroEnv.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/ServerSession.h"
#include "tests/support/Singletons.h"
#include "tests/ui/support/ScopedTips.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using namespace herotest;
using Module::YingLingNew::SelectHelper::model::YLCheckHelper;
using Module::YingLingNew::SelectHelper::model::YLFilterHelper;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Module::YingLingNew::SelectHelper::model::YLSortHelper;
using Module::YingLingNew::Start::model::YLStartManager;
using I = Module::YingLingNew::SelectHelper::model::YLSelectInstance;
using Ids = std::vector<Socket::MercId>;

namespace {

Ids heroIdsOf(const YLFilterHelper::MercList& list) {
    Ids ids;
    for (const auto& merc : list) ids.push_back(merc->mercId);
    return ids;
}

class HeroPickerRules : public HeroEnv {
protected:
    void SetUp() override {
        HeroEnv::SetUp();
        writeXml(Module::YingLingNew::YLChuzhanManager::TABLE,
                 R"(<item id="5" cost="20"/><item id="10" cost="30"/><item id="15" cost="40"/>)");
        writeXml(Module::YingLingNew::YLMate::controller::YLMateCtrl::TABLE,
                 R"(<item id="1" lv="1"/><item id="2" lv="15"/><item id="3" lv="15"/>)");
        own(1, BRANN, 20, 1, 1);  // captain
        own(2, AYLA, 15, 1, 2);
        own(3, CORIN, 10, 1, 3);
        own(4, DESSA, 12, 2, 4);  // mate
        own(5, STONE);
        own(6, HERO_ONE, 30);
        own(7, RELIC);
        own(8, HERO_STONE);
        own(9, AYLA_STAR5, 25);
        own(10, ELDRA, 18);
        own(11, ELDRA, 18)->isLock = 1;
        own(12, FEED);
        own(13, CORIN, 5);
        own(14, DESSA, 30);
        own(15, BRANN, 3);
        own(16, AYLA_II, 8);
        // The line-up purposes take their picks from the teams.
        picker().setTYPE(I::MERC_SELECT_SUB);
        Config::AccountInfo::level = 10;
    }
    void TearDown() override {
        velmora::testing::endAllSingletons();
        Config::AccountInfo::level = 0;
        HeroEnv::TearDown();
    }
    static YLSelectManager& picker() { return *YLSelectManager::getInstance(); }
    static Ids offered(int32_t purpose, int32_t sort = 0) {
        if (sort) picker().getSelectInfo(purpose)->curSort = sort;
        return heroIdsOf(YLFilterHelper::getSelectList(purpose));
    }
    testsupport::ServerSession session;  // the mate controller's connection
};

TEST_F(HeroPickerRules, EveryPurposeOffersItsHeroesInItsDefaultOrder) {
    auto cp = Module::YingLingNew::YLCompose::YLCPManager::getInstance();
    for (auto [cfg, lv] : {std::pair{AYLA, 10}, std::pair{DESSA, 20}}) {
        auto recipe = std::make_shared<Module::YingLingNew::Start::model::vo::MercCpVo>();
        recipe->id = cfg;
        recipe->lv = lv;
        cp->cpCfgDic[cfg] = recipe;
    }
    // Teams by position (main, then mate), then level, star and cost downwards.
    const Ids normal{1, 2, 3, 4, 14, 6, 9, 10, 11, 16, 13, 15, 12};
    // Level, star, cost downwards, teams or not.
    const Ids normal2{14, 6, 9, 1, 10, 11, 2, 4, 3, 16, 13, 15, 12};
    const Ids none;
    const std::map<int32_t, Ids> expected{
        {I::MERC_SELECT_EQUIP, normal},
        {I::MERC_SELECT_MAIN, normal2},
        {I::MERC_SELECT_SUB, {14, 6, 9, 10, 11, 2, 4, 3, 16, 13, 15, 12}},  // not the captain
        {I::MERC_SELECT_SHENGJI_MAIN, normal},
        // No team, protagonist, material or locked hero; table id 1000 first, then stars upwards.
        {I::MERC_SELECT_SHENGJI_SUB, {12, 13, 15, 16, 10, 14, 9, 7}},
        {I::MERC_SELECT_CP_MAIN, {2, 4, 14}},
        {I::MERC_SELECT_TUPO_MAIN, {1, 2, 4, 14, 6, 9, 10, 11, 16, 15}},  // 3 stars and up
        {I::MERC_SELECT_TUPO_SUB, none},                                   // no breakthrough hero picked
        {I::MERC_SELECT_GEM, none},
        {I::MERC_SELECT_SKILL_AOYI, normal},
        {I::MERC_SELECT_SKILL_LEAD, normal},
        {I::MERC_SELECT_EMBLEM_WEAR, none},
        {I::MERC_SELECT_EMBLEM_STRONG, none},
        {I::MERC_SELECT_EMBLEM_ADVANCE, none},
        {I::MERC_SELECT_EMBLEM_UPSTAR, none},
        {I::MERC_SELECT_MATE, {14, 6, 9, 10, 11, 4, 16, 13, 15, 12}},  // no main team hero
        {I::MERC_SELECT_FAIRY_WEAR, none},
        {I::MERC_SELECT_FAIRY_UPLV, none},
        {I::MERC_SELECT_DELIVER_MAIN, none},
        {I::MERC_SELECT_SKILL_TALENT, none},
        {I::MERC_SELECT_DELIVER_SUB, none},
        {I::MERC_SELECT_TREASURE_WASH, none},
        {I::MERC_SELECT_YL_EXCHANGE, {10}},  // unlocked 4-star ranked, no team, no protagonist
        {I::MERC_SELECT_YL_ADVANCE, none},
        {I::MERC_SELECT_VOCATION_AWAKE, none},
    };
    ASSERT_EQ(expected.size(), 25u);
    for (const auto& [purpose, ids] : expected) EXPECT_EQ(offered(purpose), ids) << "purpose " << purpose;
    EXPECT_EQ(offered(0), none);
    EXPECT_EQ(offered(26), none);
    EXPECT_EQ(heroIdsOf(YLFilterHelper::getMercs(26, true, true, true, true, 0, true, false)), none);
}

TEST_F(HeroPickerRules, FilterFlagsWidenOrNarrowTheChoice) {
    struct Case {
        const char* what;
        bool hasBattle, hasMain, has0, hasSuper;
        int32_t minStar;
        bool hasLock, jyOnly;
        Ids ids;
    };
    const Case cases[] = {
        {"everything", true, true, true, true, 0, true, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"no star 0 or above 20", true, true, false, true, 0, true, false, {1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"no team", false, true, true, true, 0, true, false, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"no protagonist", true, false, true, true, 0, true, false, {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"no material", true, true, true, false, 0, true, false, {1, 2, 3, 4, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"3 stars of the row", true, true, true, true, 3, true, false, {1, 2, 4, 6, 7, 9, 10, 11, 14, 15, 16}},
        {"unlocked", true, true, true, true, 0, false, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16}},
        {"ranked", true, true, true, true, 0, true, true, {1, 10, 11, 15}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(heroIdsOf(YLFilterHelper::getMercs(0, c.hasBattle, c.hasMain, c.has0, c.hasSuper, c.minStar, c.hasLock,
                                                 c.jyOnly)),
                  c.ids)
            << c.what;
    own(17, HERO_ONE)->mercCfgId = 4242;  // no table row: left out
    EXPECT_EQ(heroIdsOf(YLFilterHelper::getMercs(0, true, true, true, true, 0, true, false)).size(), 16u);
}

TEST_F(HeroPickerRules, SortCodesOrderAndListModesKeepTheLastOrder) {
    struct Case {
        int32_t sort;
        Ids ids;
    };
    const Case cases[] = {
        {2, {14, 6, 9, 1, 10, 11, 2, 4, 3, 16, 13, 15, 12}},  // level down; equal heroes keep their order
        {3, {12, 15, 13, 16, 3, 4, 2, 10, 11, 1, 9, 6, 14}},  // level up
        {4, {9, 4, 14, 10, 11, 6, 16, 2, 1, 15, 3, 13, 12}},  // star, cost, table id down
        {5, {12, 3, 13, 1, 15, 2, 16, 6, 10, 11, 4, 14, 9}},  // star, cost, table id up
        {7, {3, 1, 2, 4}},                                     // teams only, still star up
        {1, {1, 2, 3, 4, 14, 6, 9, 10, 11, 16, 13, 15, 12}},
    };
    for (const auto& c : cases) EXPECT_EQ(offered(I::MERC_SELECT_EQUIP, c.sort), c.ids) << "sort " << c.sort;

    // Lent heroes go last in the team orders.
    lendToGuild([](Socket::MercId id) { return YLStartManager::GuildHelp{id == 9 ? 60 : 0}; });
    EXPECT_EQ(offered(I::MERC_SELECT_EQUIP, 1), (Ids{1, 2, 3, 4, 14, 6, 10, 11, 16, 13, 15, 12, 9}));
    // Equal heroes compare as "first" both ways in the plain orders.
    auto a = store().getBaseInfoByMercId(10), b = store().getBaseInfoByMercId(11);
    EXPECT_EQ(YLSortHelper::sortLv(a, b), -1);
    EXPECT_EQ(YLSortHelper::sortLv(b, a), -1);
    EXPECT_EQ(YLSortHelper::NormalSort2(a, b), 1);
}

TEST_F(HeroPickerRules, TheKeyedDecompositionOrderIsTheComparatorsOrder) {
    // Materials, stars, costs and heroes of one definition, from two starting orders.
    std::vector<YLSortHelper::Merc> heroes;
    for (Socket::MercId id = 1; id <= 16; ++id) heroes.push_back(store().getBaseInfoByMercId(id));
    for (int round = 0; round < 2; ++round) {
        auto expected = heroes, keyed = heroes;
        YLSortHelper::sort(expected, &YLSortHelper::sortDecompose);
        YLSortHelper::sortForDecompose(keyed);
        EXPECT_EQ(heroIdsOf(keyed), heroIdsOf(expected)) << "round " << round;
        std::reverse(heroes.begin(), heroes.end());
    }
}

TEST_F(HeroPickerRules, AutoPicksRunOnceUntilTheSortIsChosenAgain) {
    auto vo = picker().getSelectInfo(I::MERC_SELECT_SHENGJI_SUB);
    offered(I::MERC_SELECT_SHENGJI_SUB);  // its default order becomes the one in force
    offered(I::MERC_SELECT_SHENGJI_SUB, 6);  // stars 0 to 2 and above 20, no rank
    EXPECT_EQ(vo->selectIds, (Ids{7, 12, 13}));
    EXPECT_TRUE(vo->hasEffect);
    vo->selectIds = {12};
    offered(I::MERC_SELECT_SHENGJI_SUB, 13);  // the effect already ran
    EXPECT_EQ(vo->selectIds, Ids{12});
    vo->hasEffect = false;
    EXPECT_EQ(offered(I::MERC_SELECT_SHENGJI_SUB, 13), (Ids{12, 13, 15, 16, 10, 14, 9, 7}));
    EXPECT_EQ(vo->selectIds, (Ids{12, 13, 16}));  // below 4 stars, ranked 15 left out
    vo->hasEffect = false;
    lendToGuild([](Socket::MercId id) { return YLStartManager::GuildHelp{id == 13 ? 1 : 0}; });
    offered(I::MERC_SELECT_SHENGJI_SUB, 13);
    EXPECT_EQ(vo->selectIds, (Ids{12, 16}));  // not the lent one
}

TEST_F(HeroPickerRules, BreakthroughListsFollowThePickedHero) {
    own(17, AYLA, 1);
    picker().setSelectArr(I::MERC_SELECT_TUPO_MAIN, {2});
    // Its family outside the teams, then its material, which goes last.
    EXPECT_EQ(offered(I::MERC_SELECT_TUPO_SUB), (Ids{17, 5}));
    picker().setSelectArr(I::MERC_SELECT_TUPO_MAIN, {6});  // a protagonist: the protagonists' material
    EXPECT_EQ(offered(I::MERC_SELECT_TUPO_SUB), Ids{8});
    picker().setSelectArr(I::MERC_SELECT_TUPO_MAIN, {99});
    EXPECT_EQ(offered(I::MERC_SELECT_TUPO_SUB), Ids{});

    // Can break through now: enough material (one stone beside the hero itself) and below the cap.
    store().getBaseInfoByMercId(9)->tupoNum = 4;  // 10 + 4 * 5 = 30: at the cap of 5 stars
    EXPECT_EQ(heroIdsOf(YLFilterHelper::getTpMainMercs(1)), (Ids{1, 2, 15, 16, 17}));
    EXPECT_EQ(heroIdsOf(YLFilterHelper::getTpMainMercs(2)), Ids{});
}

TEST_F(HeroPickerRules, LineUpChecksRefuseWithTheirTips) {
    testui::ScopedTips tips;
    testsupport::ScopedTexts texts({{113, "mates full"},
                                    {114, "captain cost"},
                                    {115, "captain kind "},
                                    {116, "member cost"},
                                    {117, "member kind "},
                                    {119, "mate kind "},
                                    {1204, "mate level"}});
    using common::uiComponents::manager::TipsManager;
    struct Case {
        int32_t level, type;
        Socket::MercId id;
        bool select;
        const char* tip;  // "" allows
    };
    // Main team: captain Brann (8), Ayla (10), Corin (6) = 24; capacity 20, 30, 40 at levels 5, 10, 15.
    const Case cases[] = {
        {10, I::MERC_SELECT_MAIN, 10, true, ""},        // 10 + 6 + 7 without the old captain
        {5, I::MERC_SELECT_MAIN, 10, true, "captain cost"},
        {10, I::MERC_SELECT_MAIN, 9, true, "captain kind Ayla"},
        {5, I::MERC_SELECT_MAIN, 2, true, ""},          // already in the main team: no cost, no kind
        {10, I::MERC_SELECT_SUB, 6, true, ""},          // 24 + 5
        {10, I::MERC_SELECT_SUB, 10, true, "member cost"},  // 24 + 7
        {10, I::MERC_SELECT_SUB, 13, true, "member kind Corin"},  // 24 + 6 is not above 30
        {5, I::MERC_SELECT_SUB, 13, false, ""},
        {15, I::MERC_SELECT_MATE, 10, true, ""},
        {10, I::MERC_SELECT_MATE, 10, true, "mate level"},  // slot 2 opens at 15
        {15, I::MERC_SELECT_MATE, 4, true, "mate kind Dessa"},  // the hero itself counts
        {15, I::MERC_SELECT_MATE, 14, true, "mate kind Dessa"},
        {1, I::MERC_SELECT_EQUIP, 14, true, ""},
    };
    for (const auto& c : cases) {
        TipsManager::hide();
        Config::AccountInfo::level = c.level;
        const bool allowed = YLCheckHelper::check(c.type, c.id, c.select);
        EXPECT_EQ(allowed, *c.tip == 0) << c.type << " " << c.id;
        EXPECT_EQ(TipsManager::showing().kind, *c.tip ? "WarnTip" : "") << c.type << " " << c.id;
        if (*c.tip) {
            EXPECT_EQ(TipsManager::showing().content.toString(), c.tip) << c.type << " " << c.id;
        }
    }
    for (Socket::MercId id : {10, 11, 12, 13}) store().getBaseInfoByMercId(id)->isChuZhan = 2;
    TipsManager::hide();
    Config::AccountInfo::level = 1;
    EXPECT_FALSE(YLCheckHelper::check(I::MERC_SELECT_MATE, 14, true));  // before the level test
    EXPECT_EQ(TipsManager::showing().content.toString(), "mates full");
    EXPECT_TRUE(YLCheckHelper::check(I::MERC_SELECT_MATE, 4, false));
    TipsManager::hide();
}

}  // namespace
