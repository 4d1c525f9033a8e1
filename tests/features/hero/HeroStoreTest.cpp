// The owned-hero store: counts, lists and line-ups in ascending hero id, the
// stat, experience and level-cap formulas, the material rules.
#include <gtest/gtest.h>

#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "tests/features/hero/support/HeroEnv.h"

using namespace herotest;
using Module::YingLingNew::Start::model::YLStartManager;

namespace {

// Keeps the list's order, so comparing the ids checks the sorting along with the content. Each
// entry is dereferenced, so the list must hold no null.
std::vector<Socket::MercId> idsOf(const YLStartManager::BaseList& list) {
    std::vector<Socket::MercId> ids;
    for (const auto& merc : list) ids.push_back(merc->mercId);
    return ids;
}

class HeroStore : public HeroEnv {
protected:
    // Captain Brann (10), Ayla in line-up 1 (30) and among the small mates (40),
    // a breakthrough stone (20), a star-21 relic (50) and the protagonist (60).
    void roster() {
        // The heroes go in as 30, 10, 20 and so on. The ascending lists expected from this roster
        // therefore depend on the store's own order.
        own(30, AYLA, 5, 1, 2);
        own(10, BRANN, 7, 1, 1);
        own(20, STONE, 1);
        own(40, AYLA, 3, 2, 3);
        own(50, RELIC, 1);
        own(60, HERO_ONE, 2);
    }
};

TEST_F(HeroStore, CountsListsAndLineUpsFollowAscendingHeroIds) {
    roster();
    EXPECT_EQ(store().GetMercNum(), 6);
    // Six heroes but five definitions, because heroes 30 and 40 are both Ayla.
    EXPECT_EQ(store().GetMercNum_Diff(), 5);
    EXPECT_EQ(store().GetHighestLev(), 7);
    EXPECT_EQ(store().get_num_by_cfg_id(AYLA), 2);
    EXPECT_EQ(store().get_num_by_cfg_id_no_loan_or_battle(AYLA), 0);  // line-up 2 counts as a line-up
    EXPECT_EQ(store().get_stuff_num_by_cfg(STONE), 1);
    EXPECT_EQ(store().getMercIdArr(), (std::vector<Socket::MercId>{10, 20, 30, 40, 50, 60}));
    // This list leaves out the stone, 20. The next one leaves out the relic, 50, as well.
    EXPECT_EQ(idsOf(store().getMercArrNoSuper()), (std::vector<Socket::MercId>{10, 30, 40, 50, 60}));
    EXPECT_EQ(idsOf(store().getMercArrNo0()), (std::vector<Socket::MercId>{10, 30, 40, 60}));
    // Line-up 0 asks for the members of both line-ups, 1 and 2 for one of them, and a negative
    // number gives an empty list.
    EXPECT_EQ(idsOf(store().getTeamMember(0)), (std::vector<Socket::MercId>{10, 30, 40}));
    EXPECT_EQ(idsOf(store().getTeamMember(1)), (std::vector<Socket::MercId>{10, 30}));
    EXPECT_EQ(idsOf(store().getTeamMember(2)), (std::vector<Socket::MercId>{40}));
    EXPECT_TRUE(store().getTeamMember(-1).empty());
    // One family id for each member in the order 10, 30, 40. The two Aylas both give 5, so
    // duplicates are kept.
    EXPECT_EQ(store().getTeamMemberMainId(), (std::vector<int32_t>{7, 5, 5}));
    EXPECT_EQ(store().getCaptain()->mercId, 10u);
    EXPECT_EQ(store().getCaptainCfg()->id, BRANN);
    // Line-up 1 alone counts: (7 + 5) / 2 = 6. With the level 3 mate it would be 15 / 3 = 5.
    EXPECT_EQ(store().getTeamAvgLv(), 6);
    EXPECT_EQ(store().get_now_cost(), 18);
    EXPECT_EQ(store().get_main_id_star(5), 3);
    // A family that no owned hero belongs to has star 0.
    EXPECT_EQ(store().get_main_id_star(99), 0);
    EXPECT_EQ(store().checkChuZhan(AYLA_STAR5), AYLA);  // the family, not the definition
    EXPECT_EQ(store().checkChuZhan(AYLA), AYLA);
    EXPECT_EQ(store().checkChuZhan(CORIN), 0);

    // A hero lent to the guild is no material.
    lendToGuild([](Socket::MercId id) { return YLStartManager::GuildHelp{id == 20 ? 60 : 0}; });
    // The provider answers 60 for hero 20 and 0 for the others, so the one stone counted above
    // drops out and the count falls from 1 to 0.
    EXPECT_EQ(store().get_stuff_num_by_cfg(STONE), 0);
}

TEST_F(HeroStore, FirstFoundHeroesAreTheLowestIds) {
    struct Case {
        const char* what;
        std::vector<std::array<int32_t, 3>> heroes;  // id, line-up, position
        Socket::MercId captain;                      // 0: none
        Socket::MercId captainOrOne;
    };
    // The first case has a captain in each line-up, and id 3 wins over 9. In the second nobody
    // holds position 1, so getCaptainOROne falls back to the lowest id of either line-up, 4. In
    // the third, position 1 means nothing without a line-up.
    const Case cases[] = {
        {"captains in both line-ups", {{9, 2, 1}, {3, 1, 1}}, 3, 3},
        {"no position 1", {{9, 1, 2}, {4, 2, 5}}, 0, 4},
        {"nobody in a line-up", {{9, 0, 1}}, 0, 0},
    };
    for (const auto& c : cases) {
        // Without this the heroes of the case before would remain, and hero 3 would still be the
        // captain in the second case.
        store().baseMercDic().clear();
        for (const auto& h : c.heroes) own(h[0], AYLA, 1, h[1], h[2]);
        auto captain = store().getCaptain();
        auto one = store().getCaptainOROne();
        // A missing hero is turned into 0, the value the table uses for none.
        EXPECT_EQ(captain ? captain->mercId : 0, c.captain) << c.what;
        EXPECT_EQ(one ? one->mercId : 0, c.captainOrOne) << c.what;
    }
}

TEST_F(HeroStore, TeamAverageLevelOfLineUpOne) {
    own(1, AYLA, 3, 1, 1);
    own(2, BRANN, 4, 1, 2);
    // (3 + 4) / 2 is 3.5, and the fraction is cut off.
    EXPECT_EQ(store().getTeamAvgLv(), 3);
    store().baseMercDic().clear();
    own(3, AYLA, 9, 2, 1);
    // Line-up 1 has no members here, so the result is a plain 0 instead of a division by zero.
    EXPECT_EQ(store().getTeamAvgLv(), 0);  // small mates only
}

TEST_F(HeroStore, ExperienceFormulas) {
    // Star 3 needs 100 at every level; star 4 needs 150 at level 5, 100 at 6.
    EXPECT_DOUBLE_EQ(store().calculate_up_exp_scale(3, 5, 10, 150), 0.5);
    // The 150 are used up by level 5, which leaves 0 of the 100 for level 6. With star 3 above, 50
    // of 100 remain, hence 0.5. At the level cap, as in the next check, the scale is 0.
    EXPECT_DOUBLE_EQ(store().calculate_up_exp_scale(4, 5, 10, 150), 0.0);
    EXPECT_DOUBLE_EQ(store().calculate_up_exp_scale(3, 10, 10, 150), 0.0);
    struct Case {
        int32_t lv, cap, exp, gained;
    };
    // From level 1, 100 experience pays for exactly one level and 99 for none. With cap 3, 1000
    // would pay for more, but only the two levels up to the cap are gained.
    for (const Case& c : {Case{1, 10, 100, 1}, Case{1, 10, 99, 0}, Case{1, 3, 1000, 2}, Case{11, 20, 1000, 2}})
        EXPECT_EQ(store().calculate_up_lv(3, c.lv, c.cap, c.exp), c.gained) << c.lv << " " << c.exp;
    // At the cap there is no level left to fill, so the -40 comes back unchanged. With two levels
    // left the room is 2 * 100 - 40 = 160.
    EXPECT_EQ(store().calculate_exp_can_take(3, 10, 10, -40), -40);
    EXPECT_EQ(store().calculate_exp_can_take(3, 10, 12, -40), 160);

    auto fed = own(1, AYLA, 5);
    fed->mercExp = 30;
    // Level 5 needs 100 and 30 are already there, which leaves 70.
    EXPECT_EQ(store().get_up_exp(*fed), 70);
    EXPECT_EQ(store().get_exp_eat({1, 777}), 50);  // 777 is not owned
    // The level 5 Ayla is worth 50, as in the check above, and the level 2 one adds 20. An id that
    // is not owned adds nothing and is no error.
    EXPECT_EQ(store().calculate_eat_exp({fed, own(2, AYLA, 2)}), 70);
    fed->tupoNum = 2;
    EXPECT_EQ(store().getLvLimit(*fed), 20);
}

TEST_F(HeroStore, StatsAtALevelRoundHalvesUp) {
    struct Case {
        int32_t cfg, lv, att, def, hp;
    };
    // Halves go towards the larger number, also below zero. std::round would turn -2.5 into -3, so
    // it cannot replace this rounding.
    const Case cases[] = {
        {AYLA, 1, 100, 50, 1000},  // the starting level: base values
        {AYLA, 2, 103, 52, 1010},  // 102.5, 51.5, 1010.25
        {AYLA, 0, 98, 49, 990},    // below the starting level: 97.5, 48.5, 989.75
        {BRANN, 2, -2, 0, 0},      // -2.5 goes up to -2
    };
    for (const auto& c : cases) {
        auto stats = store().get_cfg_attri(c.cfg, c.lv);
        EXPECT_EQ(stats->h_att, c.att) << c.cfg << "@" << c.lv;
        EXPECT_EQ(stats->i_def, c.def) << c.cfg << "@" << c.lv;
        EXPECT_EQ(stats->d_hp, c.hp) << c.cfg << "@" << c.lv;
        // Current and maximum health get the same value from the definition.
        EXPECT_EQ(stats->e_maxHp, c.hp) << c.cfg << "@" << c.lv;
    }
    Socket::yinglingCmd::SCMD1501Info current;
    current.h_att = 500;
    current.e_maxHp = 2000;
    // The change between the two levels is added to the current stats, not the level's own value:
    // attack 500 + (103 - 100) = 503, health 2000 + (1010 - 1000) = 2010.
    auto after = store().getAfterAttri(current, 1, 2, AYLA, AYLA);
    EXPECT_EQ(after->h_att, 503);
    EXPECT_EQ(after->e_maxHp, 2010);
}

TEST_F(HeroStore, BreakthroughVocationAndMaterialRules) {
    auto& ayla = *store().getMercInitCfgVo(AYLA);
    own(1, AYLA, 5);
    EXPECT_FALSE(store().checkCanTuPo(ayla));  // itself and 1 material needed
    own(2, STONE, 1, 1, 1);                    // line-ups do not matter here
    EXPECT_TRUE(store().checkCanTuPo(ayla));

    // A protagonist draws on its own material. The stones 2 and 4 that serve Ayla do not help, and
    // the check turns true once the two HERO_STONE heroes are there.
    auto& hero = *store().getMercInitCfgVo(HERO_ONE);
    own(3, HERO_ONE, 5);
    own(4, STONE);  // no protagonist material
    EXPECT_FALSE(store().checkCanTuPo(hero));
    own(5, HERO_STONE);
    own(6, HERO_STONE);
    EXPECT_TRUE(store().checkCanTuPo(hero));

    // Level 30 is where the second vocation begins. One level lower the hero keeps its definition.
    EXPECT_EQ(store().get_zz_cfgId(AYLA, 30), AYLA_II);
    EXPECT_EQ(store().get_zz_cfgId(AYLA, 29), AYLA);

    // Food: not the hero upgraded, in no line-up, no protagonist, no material.
    own(7, BRANN);
    own(8, CORIN);
    // The hero being upgraded, which is why Brann is missing from the food list although he stands
    // in no line-up.
    Socket::MercId levelled = 7;
    std::vector<Socket::MercId> fodder;
    // Holds references to the test's two variables, so a later change of the food reaches the
    // store without another provider. Both variables are declared before the provider and so
    // outlive it.
    struct LevelUp : Module::YingLingNew::Start::model::YLStartManagerLevelUpAsks {
        LevelUp(Socket::MercId& hero, std::vector<Socket::MercId>& food) : hero(hero), food(food) {}
        Socket::MercId curMercId() override { return hero; }
        std::vector<Socket::MercId> xishengMerc() override { return food; }
        Socket::MercId& hero;
        std::vector<Socket::MercId>& food;
    };
    ::common::Seams::ScopedProvider<Module::YingLingNew::Start::model::YLStartManagerLevelUpAsks> levelUp(
        std::make_shared<LevelUp>(levelled, fodder));
    EXPECT_EQ(idsOf(store().getCanXiShengMerc()), (std::vector<Socket::MercId>{1, 8}));
    fodder = {8};
    // Hero 8 is now picked as food and disappears from the list. The materials 2, 4, 5 and 6 are
    // missing too, while the protagonist, 3, may be levelled up.
    EXPECT_EQ(idsOf(store().getCanLevelUpMerc(0)), (std::vector<Socket::MercId>{1, 3, 7}));
    EXPECT_EQ(idsOf(store().getCanTupoArr(1)), (std::vector<Socket::MercId>{1, 3, 7}));
    store().getBaseInfoByMercId(7)->tupoNum = 2;  // its cap has reached the highest one
    EXPECT_EQ(idsOf(store().getCanTupoArr(1)), (std::vector<Socket::MercId>{1, 3}));
    EXPECT_TRUE(store().getCanTupoArr(2).empty());
}

}  // namespace
