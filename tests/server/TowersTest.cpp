// The local server's towers and world boss over small fixtures: what a
// challenge or a reset is refused for, what it costs, and what its result changes.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "net/Socket/airbossCmd/SCMD2401.h"
#include "net/Socket/airbossCmd/SCMD2403.h"
#include "net/Socket/airbossCmd/SCMD2404.h"
#include "net/Socket/airbossCmd/SCMD2404Get.h"
#include "net/Socket/airbossCmd/SCMD2405.h"
#include "net/Socket/airbossCmd/SCMD2405Rank.h"
#include "net/Socket/airbossCmd/SCMD2406.h"
#include "net/Socket/gemcopyCmd/SCMD2015.h"
#include "net/Socket/gemcopyCmd/SCMD2300.h"
#include "net/Socket/hzcopyCmd/SCMD2800.h"
#include "net/Socket/hzcopyCmd/SCMD2801.h"
#include "server/game/AccountState.h"
#include "server/game/Tower.h"
#include "server/game/WorldBoss.h"

namespace {

using server::game::Tower;
using server::game::TowerTables;
using server::game::WorldBoss;
namespace gem = Socket::gemcopyCmd;
namespace hz = Socket::hzcopyCmd;
namespace air = Socket::airbossCmd;

// The time is passed into each call in seconds, so the tests run on this fixed clock and never
// wait.
constexpr uint32_t NOW = 1000000;

// Two rounds of two stages (scene 180; stage 1-1 lets a hero fight once a round, the
// second round resets to round 2), and three floors: two of big level 1, one of 2.
TowerTables tables() {
    TowerTables t;
    // A row reads: round, stage, reset price, whether heroes fight only once, most heroes, scene,
    // round a reset returns to. The 0 in the last number of 1-1 goes with a stage that cannot be
    // reset.
    t.stages = {{1, 1, 40, 1, 2, 180, 0, ""},
                {1, 2, 40, 0, 2, 180, 1, ""},
                {2, 1, 50, 1, 2, 180, 2, ""},
                {2, 2, 50, 0, 2, 180, 2, ""}};
    t.stageScenes = {180};
    // A row reads: floor, big level, points for a win, scene, reset price, floor a reset returns
    // to. Floor 3 opens big level 2, so its reset leads back to itself.
    t.floors[1] = {1, 1, 10, 190, 20, 1};
    t.floors[2] = {2, 1, 20, 190, 20, 1};
    t.floors[3] = {3, 2, 30, 190, 40, 3};
    t.floorScenes = {190};
    // An automatic run costs 30 diamonds and spends 3 seconds on each floor.
    t.autoPrice = 30;
    t.autoFloorSeconds = 3;
    return t;
}

// A gem tower standing at the given stage with so many free and paid resets left. Clearing
// c_paichu matters: it is the list of excluded heroes, and these tests start with nobody excluded.
gem::SCMD2300 gemAt(int32_t big, int32_t small, int16_t free, int16_t paid) {
    gem::SCMD2300 state;
    state.a_bigbout = Socket::Int16(static_cast<int16_t>(big));
    state.b_smallbout = Socket::Int8(static_cast<int8_t>(small));
    state.c_paichu.clear();
    state.d_freeResetCount = Socket::Int16(free);
    state.e_costResetCount = Socket::Int16(paid);
    state.f_needVipLevel = Socket::Int16(0);
    return state;
}

// A floor tower with no VIP resets, so once the free ones are gone a reset has to be paid for.
hz::SCMD2800 floorAt(int32_t floor, int8_t free) {
    hz::SCMD2800 state;
    state.a_towerId = floor;
    state.b_freeRest = Socket::Int8(free);
    state.c_vipRest = Socket::Int8(0);
    return state;
}

TEST(TowersTest, AGemChallengeIsRefusedForItsHeroesOrAClearedTower) {
    const auto t = tables();
    const std::set<int32_t> team = {1, 2, 3};
    struct Case {
        std::vector<int32_t> heroes;
        int32_t big, small;
        bool granted;
        const char* what;
    };
    // The stage takes two heroes at most, so {1, 2} fills it and three are one too many. Round 3
    // lies beyond the table's two rounds, which is how a cleared tower looks.
    for (const Case& c : std::vector<Case>{
             {{1, 2}, 1, 1, true, "two of the main team"},
             {{}, 1, 1, false, "no hero"},
             {{1, 2, 3}, 1, 1, false, "more than the stage's number"},
             {{1, 1}, 1, 1, false, "a hero twice"},
             {{9}, 1, 1, false, "not of the main team"},
             {{1}, 3, 1, false, "past the last stage"},
         }) {
        const auto start = gemAt(c.big, c.small, 0, 0);
        // After the tables come the gem state, the floor state and the points; any of them may be
        // null.
        Tower tower(t, &start, nullptr, nullptr);
        const auto grant = tower.gemChallenge(c.heroes, team);
        EXPECT_EQ(grant.granted, c.granted) << c.what;
        EXPECT_EQ(grant.scene, c.granted ? 180 : 0) << c.what;
        // A refusal must not leave a fight waiting, so the tower's scene stays 0 as well.
        EXPECT_EQ(tower.gemScene(), grant.scene) << c.what;
        if (!c.granted) EXPECT_FALSE(grant.refusal.empty()) << c.what;
    }
}

TEST(TowersTest, AWonGemStageMovesOnAndExcludesItsHeroesWhereTheyFightOnceALossChangesNothing) {
    const auto t = tables();
    const auto start = gemAt(1, 1, 1, 1);
    Tower tower(t, &start, nullptr, nullptr);
    std::string note;
    // A result counts only after a granted challenge, so this win sends nothing and moves nothing.
    EXPECT_TRUE(tower.gemResult(true, note).empty()) << "no challenge waits";

    ASSERT_TRUE(tower.gemChallenge({1, 2}, {1, 2, 3}).granted);
    // A loss is still answered with one message, but the stage and the excluded heroes stay as
    // they were.
    EXPECT_EQ(tower.gemResult(false, note).size(), 1u);
    EXPECT_EQ(tower.gemSmall(), 1);
    EXPECT_TRUE(tower.excluded().empty());

    ASSERT_TRUE(tower.gemChallenge({1, 2}, {1, 2, 3}).granted);
    tower.gemResult(true, note);
    EXPECT_EQ(tower.gemBig(), 1);
    EXPECT_EQ(tower.gemSmall(), 2);
    // Heroes are excluded by the win, not by the challenge: the same two fought and lost just
    // before and could go again.
    EXPECT_EQ(tower.excluded(), (std::set<int32_t>{1, 2}));
    // One excluded hero is enough to refuse the whole team, although hero 3 is still free.
    const auto refused = tower.gemChallenge({2, 3}, {1, 2, 3});
    EXPECT_FALSE(refused.granted) << "hero 2 fought once this run";
    ASSERT_TRUE(tower.gemChallenge({3}, {1, 2, 3}).granted);
    tower.gemResult(true, note);
    // Stage 1-2 is the last of its round, so the win leads to 2-1.
    EXPECT_EQ(tower.gemBig(), 2) << "the next round";
    EXPECT_EQ(tower.gemSmall(), 1);
    // Entering a new round does not clear the list: heroes 1 and 2 stay excluded.
    EXPECT_EQ(tower.excluded(), (std::set<int32_t>{1, 2})) << "stage 1-2 lets heroes fight again";
    const auto state = tower.gemState();
    EXPECT_EQ(state->a_bigbout->value, 2);
    EXPECT_EQ(state->c_paichu.size(), 2u);
}

TEST(TowersTest, AGemResetIsFreeThenPaidInCrystalsOrDiamondsWhileResetsAreLeft) {
    const auto t = tables();
    struct Case {
        int32_t big, small;
        int16_t free, paid;
        int64_t crystals, diamonds;
        bool granted;
        int32_t code;
        int64_t tookCrystals, tookDiamonds;
        const char* refusal;
        const char* what;
    };
    // The price at 1-2 is 40. It is paid in one currency and never split: with 39 crystals the
    // whole 40 comes from the diamonds, and 39 of each is refused with code 107. Stage 1-1 is
    // refused although a free and a paid reset are left.
    for (const Case& c : std::vector<Case>{
             {1, 2, 1, 1, 0, 0, true, 0, 0, 0, "", "a free reset"},
             {1, 2, 0, 1, 40, 0, true, 0, 40, 0, "", "paid in crystals"},
             {1, 2, 0, 1, 39, 40, true, 0, 0, 40, "", "paid in diamonds, the crystals short"},
             {1, 2, 0, 1, 39, 39, false, 107, 0, 0, "钻石不足。", "short"},
             {1, 2, 0, 0, 100, 100, false, Tower::CODE_REFUSED, 0, 0, Tower::NO_RESETS, "no reset left"},
             {1, 1, 1, 1, 0, 0, false, Tower::CODE_REFUSED, 0, 0, Tower::NOT_RESETTABLE, "the first stage"},
         }) {
        const auto start = gemAt(c.big, c.small, c.free, c.paid);
        Tower tower(t, &start, nullptr, nullptr);
        const auto grant = tower.gemReset(c.crystals, c.diamonds);
        EXPECT_EQ(grant.granted, c.granted) << c.what;
        EXPECT_EQ(grant.code, c.code) << c.what;
        EXPECT_EQ(grant.crystals, c.tookCrystals) << c.what;
        EXPECT_EQ(grant.diamonds, c.tookDiamonds) << c.what;
        EXPECT_EQ(grant.refusal, c.refusal) << c.what;
        // A granted reset returns to stage 1 of the round; a refused one leaves the stage alone.
        EXPECT_EQ(tower.gemSmall(), c.granted ? 1 : c.small) << c.what;
    }
}

TEST(TowersTest, AWonFloorGivesItsPointsAndTheNextFloorAndAResetGoesBackForItsPrice) {
    const auto t = tables();
    const auto start = floorAt(2, 0);
    hz::SCMD2801 points;
    points.a_integral = 5;
    Tower tower(t, nullptr, &start, &points);
    std::string note;
    // Unlike a lost gem stage, a lost floor sends no message at all.
    EXPECT_TRUE(tower.floorResult(false, note).empty());
    EXPECT_EQ(tower.floor(), 2);
    EXPECT_EQ(tower.floorResult(true, note).size(), 2u);
    EXPECT_EQ(tower.floor(), 3);
    // The 5 points of the data plus the 20 of floor 2.
    EXPECT_EQ(tower.points(), 25);
    tower.floorResult(true, note);
    // Floor 4 has no row; standing there means that all three floors are won. The win of floor 3
    // added 30 points.
    EXPECT_EQ(tower.floor(), 4);
    EXPECT_TRUE(tower.floorResult(true, note).empty()) << "past the last floor";
    EXPECT_EQ(tower.points(), 55);

    // Past the top there is no row to take a price from, so floor 3 supplies both the price of 40
    // and the floor to return to.
    EXPECT_FALSE(tower.floorReset(0, 39).granted) << "the last floor's price is 40";
    const auto reset = tower.floorReset(0, 40);
    EXPECT_TRUE(reset.granted);
    EXPECT_EQ(reset.diamonds, 40);
    EXPECT_EQ(tower.floor(), 3);

    const auto first = floorAt(1, 1);
    Tower bottom(t, nullptr, &first, nullptr);
    // Refused in spite of a free reset and enough to pay: the floor is checked as well as the
    // means.
    EXPECT_FALSE(bottom.floorReset(100, 100).granted) << "nothing to reset at the first floor";
}

TEST(TowersTest, ThePointsBuyAnOfferForItsPriceTimesTheCount) {
    auto t = tables();
    // An offer holds its goods and the price of one piece; goods 0 makes an offer that cannot be
    // bought.
    t.offers[1] = {1001, 100};
    t.offers[2] = {1002, 250};
    t.offers[3] = {0, 10};
    struct Case {
        const char* what;
        int32_t held, offer, count;
        bool granted;
        int32_t pointsLeft;
    };
    // The price is multiplied before it is compared: three of the first offer cost 300 and leave
    // 0, two of the second cost 500 and fail at 499. A count of 0 is refused rather than granted
    // for nothing.
    for (const Case& c : std::vector<Case>{
             {"one of the first offer", 300, 1, 1, true, 200},
             {"three at once", 300, 1, 3, true, 0},
             {"two of the second, one point short", 499, 2, 2, false, 499},
             {"an offer naming no goods", 300, 3, 1, false, 300},
             {"an unknown offer", 300, 9, 1, false, 300},
             {"no count", 300, 1, 0, false, 300},
             {"more than a page allows", 100000, 1, Tower::MAX_EXCHANGE + 1, false, 100000},
         }) {
        SCOPED_TRACE(c.what);
        hz::SCMD2801 points;
        points.a_integral = c.held;
        Tower tower(t, nullptr, nullptr, &points);
        const auto grant = tower.exchange(c.offer, c.count);
        EXPECT_EQ(grant.granted, c.granted) << grant.note;
        // A refused exchange takes no points, not even a part of the price.
        EXPECT_EQ(tower.points(), c.pointsLeft);
        if (c.granted) EXPECT_EQ(std::pair(grant.goods, grant.count), std::pair(t.offers[c.offer].goods, c.count));
    }
}

TEST(TowersTest, AnAutomaticRunClearsTheBigLevelsFloorsOnTheClockAndItsAwardIsTakenOnce) {
    const auto t = tables();
    const auto start = floorAt(1, 0);
    Tower tower(t, nullptr, &start, nullptr);
    // The same code 107 as a gem reset that cannot be paid.
    EXPECT_EQ(tower.autoStart(NOW, 29).code, 107) << "short of the price";
    const auto grant = tower.autoStart(NOW, 30);
    ASSERT_TRUE(grant.granted);
    EXPECT_EQ(grant.diamonds, 30);
    const auto run = tower.autoRun();
    // A run covers the floors of the big level it starts in; floor 3 belongs to big level 2 and is
    // left out.
    ASSERT_EQ(run->a_list.size(), 2u) << "floors 1 and 2, big level 1";
    // Floors run one after the other: the first ends at NOW + 3, the second at NOW + 6.
    EXPECT_EQ(run->a_list.back()->d_end_time, NOW + 6);
    EXPECT_FALSE(tower.autoStart(NOW, 100).granted) << "a run is under way";

    // Taken after the first floor ended: its award alone, and the run is over.
    const auto award = tower.autoTake(NOW + 4);
    // NOW + 4 lies between the two ends, so only floor 1 counts: its 10 points, and gold at the
    // fixed rate per point.
    EXPECT_EQ(award.gold, 10 * Tower::GOLD_PER_POINT);
    EXPECT_EQ(tower.points(), 10);
    EXPECT_EQ(tower.floor(), 2);
    // Taking the award early gives up the rest: floor 2 is not won and the role stands before it.
    EXPECT_TRUE(tower.autoRun()->a_list.empty());
    // By NOW + 100 both floors would have ended, so the 0 shows that the run is gone and not
    // merely unfinished.
    EXPECT_EQ(tower.autoTake(NOW + 100).gold, 0) << "once";

    server::game::StateWriter out;
    tower.save(out);
    // Built without any data, so floor and points have to come from the saved bytes.
    Tower back(t, nullptr, nullptr, nullptr);
    server::game::StateReader in(out.bytes());
    back.load(in);
    in.end();
    EXPECT_EQ(back.floor(), 2);
    EXPECT_EQ(back.points(), 10);
}

// The messages a world boss starts from: boss 9 at half its blood, and three ranked accounts with
// 300, 200 and 100 merit. Account 100001 holds the middle row.
struct BossFixture {
    air::SCMD2401 boss;
    air::SCMD2404 score;
    air::SCMD2405 ranking;
    air::SCMD2406 cooldown;
    // The argument is the time at which the cool-down ends, not its length; 0 means it is long
    // over.
    BossFixture(uint32_t cd) {
        boss.a_bossId = 9;
        boss.c_curBlood = 50000;
        boss.d_totalBlood = 100000;
        // This differs from the 200 in the role's ranking row, which lets a test tell the role's
        // own merit from the row's.
        score.a_gongxun = 150;
        ranking.a_ranks.clear();
        for (int32_t n = 0; n < 3; ++n) {
            auto row = std::make_shared<air::SCMD2405Rank>();
            row->a_accountId = n == 1 ? 100001 : 200000 + n;
            row->e_gongxun = 300 - 100 * n;
            ranking.a_ranks.push_back(row);
        }
        cooldown.a_cdtime = cd;
    }
};

TEST(TowersTest, AWorldBossFightIsRefusedInTheCoolDownAndItsResultTakesBloodAndRaisesTheRole) {
    BossFixture data(NOW + 30);
    WorldBoss boss(&data.boss, &data.score, &data.ranking, &data.cooldown, 100001);
    EXPECT_EQ(boss.rank(), 2) << "the data's row of the role";
    const auto cooling = boss.fight(9, NOW);
    EXPECT_FALSE(cooling.granted);
    EXPECT_EQ(cooling.refusal, WorldBoss::COOLING);
    // The price passed in comes back while the cool-down runs; after clear() there is nothing to
    // pay for and it is 0.
    EXPECT_EQ(boss.clearPrice(NOW, 20), 20);
    boss.clear();
    EXPECT_EQ(boss.clearPrice(NOW, 20), 0);
    EXPECT_FALSE(boss.fight(8, NOW).granted) << "another boss";
    // As in the towers, a result needs a granted fight before it.
    EXPECT_FALSE(boss.result(9, 1000, {}).fought) << "no fight waits";

    ASSERT_TRUE(boss.fight(9, NOW).granted);
    // The cool-down starts when the fight is granted, not when its result arrives, so a second
    // fight is refused while the first is still open.
    EXPECT_EQ(boss.cooldownEnd(), NOW + WorldBoss::COOLDOWN_SECONDS);
    EXPECT_FALSE(boss.fight(9, NOW + 1).granted) << "its own cool-down";
    const auto result = boss.result(9, 2000, {100001, "me", 1, 12});
    ASSERT_TRUE(result.fought);
    // 2000 damage earns 20 merit, which is added to the 150 of the score message and brings gold
    // at a fixed rate per merit.
    EXPECT_EQ(result.earned->a_gongxun, 20);
    EXPECT_EQ(result.earned->b_gold, 20 * WorldBoss::GOLD_PER_MERIT);
    EXPECT_EQ(boss.blood(), 48000);
    EXPECT_EQ(boss.merit(), 170);
    // The result used up the fight, so the same damage cannot be reported twice.
    EXPECT_FALSE(boss.result(9, 2000, {}).fought) << "once per fight";

    // Enough merit passes the rows above; the blood runs out and the boss is beaten.
    ASSERT_TRUE(boss.fight(9, NOW + 100).granted);
    // The damage far exceeds the 48000 left; the blood stops at 0 and does not go negative.
    boss.result(9, 1000000, {100001, "me", 1, 12});
    EXPECT_EQ(boss.blood(), 0);
    // Merit above the 300 of the top row moves the role to the front, and its row now carries the
    // name given with the result.
    EXPECT_EQ(boss.rank(), 1);
    EXPECT_EQ(boss.ranking()->a_ranks.front()->b_name.value_or(""), "me");
    // NOW + 1000 is used so that the cool-down cannot be the reason for the refusal.
    EXPECT_EQ(boss.fight(9, NOW + 1000).refusal, WorldBoss::BEATEN);
    EXPECT_EQ(boss.score(&data.score, {})->b_rank, 1);
}

TEST(TowersTest, ARoleWithoutMeritHasNoRowUntilItFights) {
    BossFixture data(0);
    WorldBoss boss(&data.boss, nullptr, &data.ranking, nullptr, 555);
    // Rank 0 stands for no place. Account 555 is in none of the three rows, and with no score
    // message its merit starts at 0.
    EXPECT_EQ(boss.rank(), 0);
    EXPECT_EQ(boss.score(nullptr, {})->a_gongxun, 0);
    ASSERT_TRUE(boss.fight(9, NOW).granted);
    boss.result(9, 50, {555, "new", 1, 1});
    EXPECT_EQ(boss.merit(), 1) << "a fight earns one merit at least";
    // With 1 merit the new row goes below 300, 200 and 100.
    EXPECT_EQ(boss.rank(), 4);

    server::game::StateWriter out;
    boss.save(out);
    // Only the account id is given again. Rank 4 can come back only if the other accounts' rows
    // were saved along with the role's own.
    WorldBoss back(nullptr, nullptr, nullptr, nullptr, 555);
    server::game::StateReader in(out.bytes());
    back.load(in);
    in.end();
    EXPECT_EQ(back.rank(), 4);
    EXPECT_EQ(back.blood(), boss.blood());
    EXPECT_EQ(back.cooldownEnd(), boss.cooldownEnd());
}

}  // namespace

namespace {

// The award rows of the sample table: place 1, places 2 to 3, 4 to 10, everyone.
std::vector<WorldBoss::Award> sampleAwards() {
    // Each award is recognisable by its item, 1 to 4 in table order, and its number is ten times
    // that.
    std::vector<WorldBoss::Award> awards;
    for (const char* requirement : {"第1名", "第2至3名", "第4至10名", "所有参战者"}) {
        auto award = WorldBoss::awardOf(requirement);
        // The size is read before the row is added, so the first award gets item 1.
        award.item = int32_t(awards.size()) + 1;
        award.count = 10 * award.item;
        awards.push_back(award);
    }
    return awards;
}

TEST(TowersTest, TheWorldBossScoreShowsTheAwardRowOfTheRolesOwnPlace) {
    const auto awards = sampleAwards();
    EXPECT_EQ(awards[1].first, 2);
    EXPECT_EQ(awards[1].last, 3);
    EXPECT_EQ(awards[3].first, 1) << "a text naming no place holds every place";
    // The role's merit puts it at each place in turn; the award shown is that place's row.
    struct Case {
        int32_t merit;
        int32_t place;
        int32_t item;
    };
    // The other rows hold 300 and 100. Merit 400 is first, 200 second and 50 third; places 2 and 3
    // share one row and so both show item 2.
    for (const Case& c : {Case{400, 1, 1}, Case{200, 2, 2}, Case{50, 3, 2}}) {
        BossFixture data(0);
        data.score.a_gongxun = c.merit;
        // The place is worked out from the merit in the rows, not from their order in the message,
        // so the role's row is changed along with its score.
        data.ranking.a_ranks[1]->e_gongxun = c.merit;
        data.score.c_rankGets.clear();
        auto first = std::make_shared<air::SCMD2404Get>();
        // This must be replaced, not added to: for places 2 and 3 a leftover item 1 would show
        // here.
        first->a_id = 1;  // the data's award: the first place's
        data.score.c_rankGets.push_back(first);
        WorldBoss boss(&data.boss, &data.score, &data.ranking, &data.cooldown, 100001);
        auto score = boss.score(&data.score, awards);
        EXPECT_EQ(score->b_rank, c.place);
        ASSERT_EQ(score->c_rankGets.size(), 1u) << "merit " << c.merit;
        EXPECT_EQ(score->c_rankGets.front()->a_id, c.item) << "place " << c.place;
        EXPECT_EQ(score->c_rankGets.front()->b_num, 10 * c.item);
    }
    // Past every named place the row for everyone; a place no row holds and a role without a place get none.
    BossFixture data(0);
    // The rows now hold 300, 1 and 2, which puts the role third. The score message still says 150,
    // so the place comes from the row.
    data.ranking.a_ranks[1]->e_gongxun = 1;
    data.ranking.a_ranks[2]->e_gongxun = 2;
    data.score.d_killGets.clear();
    data.score.d_killGets.push_back(std::make_shared<air::SCMD2404Get>());
    WorldBoss third(&data.boss, &data.score, &data.ranking, &data.cooldown, 100001);
    ASSERT_EQ(third.rank(), 3);
    // The only row offered is for place 1, and the nearest row is not used in its stead.
    EXPECT_TRUE(third.score(&data.score, {awards[0]})->c_rankGets.empty());
    // The row for place 1 does not hold place 3, so the search goes on to the row for everyone,
    // item 4.
    EXPECT_EQ(third.score(&data.score, {awards[0], awards[3]})->c_rankGets.front()->a_id, 4);
    WorldBoss none(&data.boss, nullptr, &data.ranking, nullptr, 555);
    // Even the row for everyone needs a place: a role that has not fought gets no rank award.
    EXPECT_TRUE(none.score(&data.score, awards)->c_rankGets.empty());
    EXPECT_EQ(none.score(&data.score, awards)->d_killGets.size(), 1u) << "the kill award is the boss's";
}

}  // namespace
