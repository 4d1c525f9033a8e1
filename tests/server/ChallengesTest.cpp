// The local server's arena, plunder and attack bosses over small fixtures: what a
// challenge is refused for, what it costs, and what its outcome changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/Socket/arena/SCMD5100.h"
#include "net/Socket/arena/SCMD5101.h"
#include "net/Socket/arena/SCMD5101Node.h"
#include "net/Socket/arena/SCMD5102.h"
#include "net/Socket/arena/SCMD5102Node.h"
#include "net/Socket/arena/SCMD5103.h"
#include "net/Socket/arena/SCMD5103Node.h"
#include "net/Socket/arena/SCMD5103NodeRankItem.h"
#include "net/Socket/arena/SCMD5103NodeServerItem.h"
#include "net/Socket/arena/SCMD5104.h"
#include "net/Socket/arena/SCMD5104Node.h"
#include "net/Socket/arena/SCMD5106.h"
#include "net/Socket/arena/SCMD5106Node.h"
#include "net/Socket/bossAttackCmd/SCMD2202.h"
#include "net/Socket/bossAttackCmd/SCMD2207.h"
#include "net/Socket/bossAttackCmd/SCMD2207Node.h"
#include "net/Socket/bosstest/SCMD2005.h"
#include "net/Socket/bosstest/SCMD2006.h"
#include "net/Socket/pvpCmd/SCMD1900.h"
#include "net/Socket/pvpCmd/SCMD1900Node.h"
#include "net/Socket/pvpCmd/SCMD1903.h"
#include "net/Socket/pvpCmd/SCMD1904.h"
#include "net/Socket/pvpCmd/SCMD1904Node.h"
#include "net/Socket/pvpCmd/SCMD1906.h"
#include "server/game/AccountState.h"
#include "server/game/Arena.h"
#include "server/game/BossAttack.h"
#include "server/game/BossTrial.h"
#include "server/game/Plunder.h"
#include "server/game/ServerDay.h"

namespace {

namespace arena = Socket::arena;
namespace boss = Socket::bossAttackCmd;
using server::game::Arena;
using server::game::ArenaTerms;
using server::game::BossAttack;

constexpr int32_t SELF = 100001;
constexpr uint32_t NOW = 1000000;

// A record of `challenger` challenging `rival` at `at`.
std::shared_ptr<arena::SCMD5104Node> arenaRecord(int32_t challenger, int32_t rival, int32_t at) {
    auto record = std::make_shared<arena::SCMD5104Node>();
    record->a_challengerID = Socket::Int32(challenger);
    record->d_challengeID = Socket::Int32(rival);
    record->g_isSucc = Socket::Int8(0);
    record->h_challengeTime = Socket::Int32(at);
    return record;
}

// Thirty ranked players, the role at `place`, its cool-down ending at `cd` (0: it never challenged).
struct ArenaFixture {
    arena::SCMD5100 standing;
    arena::SCMD5102 ranking;
    arena::SCMD5104 records;
    ArenaFixture(int32_t place, int32_t cd) {
        standing.a_rank = Socket::Int32(place);
        standing.d_cd = Socket::Int32(cd);
        ranking.a_infoList.clear();
        for (int32_t rank = 1; rank <= 30; ++rank) {
            auto row = std::make_shared<arena::SCMD5102Node>();
            row->a_rank = Socket::Int32(rank);
            row->b_playerID = Socket::Int32(rank == place ? SELF : 200000 + rank);
            row->c_playerName = "p" + std::to_string(rank);
            row->e_battlePoint = Socket::Int32(1000);
            row->f_level = Socket::Int16(10);
            row->g_serverID = Socket::Int16(1);
            ranking.a_infoList.push_back(row);
        }
        records.b_infoList.clear();
        if (cd > 0) records.b_infoList.push_back(arenaRecord(SELF, 200001, cd - Arena::COOLDOWN_SECONDS));
    }
    Arena make() const { return Arena(&standing, &ranking, &records, SELF); }
};

std::vector<int32_t> rivalPlaces(const Arena& a) {
    std::vector<int32_t> out;
    const auto rivals = a.rivals();
    for (const auto& row : rivals->a_infoList) out.push_back(row->a_rank->value);
    return out;
}

TEST(ChallengesTest, TheRivalsAreTheNearestAboveAndBelowWhereFewStandAbove) {
    EXPECT_EQ(rivalPlaces(ArenaFixture(12, 0).make()), (std::vector<int32_t>{8, 9, 10, 11}));
    EXPECT_EQ(rivalPlaces(ArenaFixture(2, 0).make()), (std::vector<int32_t>{1, 3, 4, 5}));
    EXPECT_TRUE(rivalPlaces(ArenaFixture(0, 0).make()).empty());
}

// Another role's row, in the ranking and among the rivals, shows that role as it is; the role's own
// row is not another's to change.
TEST(ChallengesTest, AnotherRolesRowShowsItAsItIsAmongTheRankingAndTheRivals) {
    Arena arena = ArenaFixture(12, 0).make();
    Arena::Self other;
    other.name = "奥德林";
    other.level = 14;
    other.power = 2763;
    arena.showRole(200011, other);
    arena.showRole(SELF, other);
    const auto rivals = arena.rivals();
    ASSERT_EQ(rivals->a_infoList.size(), 4u);
    const auto& rival = *rivals->a_infoList.back();
    EXPECT_EQ(rival.b_playerID->value, 200011);
    EXPECT_EQ(rival.c_playerName.value_or(""), "奥德林");
    EXPECT_EQ(rival.f_level->value, 14);
    EXPECT_EQ(rival.e_battle_point->value, 2763);
    const auto ranking = arena.ranking();
    EXPECT_EQ(ranking->a_infoList[10]->e_battlePoint->value, 2763);
    EXPECT_EQ(ranking->a_infoList[11]->c_playerName.value_or(""), "p12") << "the role's own row";
    EXPECT_EQ(ranking->a_infoList[11]->e_battlePoint->value, 1000);
}

// The server ranking: each server of the group once, by the points its players' places earn (ties: the
// better best place), each with its best places; the standing's server place is the role's server's.
TEST(ChallengesTest, TheServerRankingRanksEveryServerByItsPlacesPoints) {
    ArenaFixture fixture(12, 0);
    // Server 2 holds place 1 alone (300 points); server 3 places 2 to 4 (600); server 1 the rest
    // from 5 (6 x 200 + 20 x 120 = 3600); server 4 nobody; server 5 is outside the group.
    for (const auto& row : fixture.ranking.a_infoList) {
        const int32_t place = row->a_rank->value;
        row->g_serverID = Socket::Int16(int16_t(place == 1 ? 2 : place <= 4 ? 3 : 1));
    }
    ArenaTerms terms;
    terms.points = {{1, 1, 300}, {2, 10, 200}, {11, 50, 120}};
    auto arenaNow = fixture.make();
    const auto servers = arenaNow.serverRanking({1, 2, 3, 4}, terms);
    std::vector<int32_t> order;
    for (const auto& row : servers->a_infoList) order.push_back(row->b_serverList.front()->a_serverID->value);
    EXPECT_EQ(order, (std::vector<int32_t>{1, 3, 2, 4}));
    std::vector<int32_t> best;
    for (const auto& place : servers->a_infoList.front()->c_rankList) best.push_back(place->a_rank->value);
    EXPECT_EQ(best, (std::vector<int32_t>{5, 6, 7, 8, 9})) << "the five best places";
    EXPECT_TRUE(servers->a_infoList.back()->c_rankList.empty());

    // Equal points: the better best place first.
    terms.points = {{1, 50, 0}};
    const auto even = arenaNow.serverRanking({1, 2, 3, 4}, terms);
    order.clear();
    for (const auto& row : even->a_infoList) order.push_back(row->b_serverList.front()->a_serverID->value);
    EXPECT_EQ(order, (std::vector<int32_t>{2, 3, 1, 4}));

    // The role on server 3 (its login's): its standing names that server's place, 2 here.
    terms.points = {{1, 1, 300}, {2, 10, 200}, {11, 50, 120}};
    arenaNow.setSelf({3, 0, 0, "", ""});
    fixture.standing.h_serverList.clear();
    for (int16_t id : {1, 2, 3, 4}) {
        auto item = std::make_shared<arena::SCMD5103NodeServerItem>();
        item->a_serverID = Socket::Int16(id);
        fixture.standing.h_serverList.push_back(item);
    }
    EXPECT_EQ(arenaNow.standing(&fixture.standing, 0, NOW, &terms)->b_rankServer->value, 2);
}

TEST(ChallengesTest, TheClosedPeriodsStartReadsAsATimeOfDay) {
    struct Case {
        const char* text;
        int32_t second;
    };
    for (const Case& c : {Case{"[3,0,0]", 3 * 3600}, Case{"{21,30,0}", 21 * 3600 + 30 * 60}, Case{"21,30", 77400},
                          Case{"[0,0,59]", 59}, Case{"", -1}, Case{"[]", -1}, Case{"3:00", -1}, Case{"[24,0,0]", -1}})
        EXPECT_EQ(ArenaTerms::timeOfDay(c.text), c.second) << c.text;
    ArenaTerms none;
    EXPECT_EQ(none.payoutAfter(NOW, 42), 42) << "without a served time the data's payout stands";
}

TEST(ChallengesTest, AChallengeIsRefusedOrPricedAsTheStandingCallsFor) {
    const ArenaTerms terms{2, 20};
    struct Case {
        int32_t place, cd, rank;
        bool paid;
        int64_t diamonds;
        bool granted;
        int32_t code;
        int64_t price;
        const char* what;
    };
    for (const Case& c : std::vector<Case>{
             {12, int32_t(NOW) + 100, 11, false, 0, false, Arena::CODE_REFUSED, 0, "cooling down"},
             {12, int32_t(NOW) - 1, 11, false, 0, true, 0, 0, "cool-down over"},
             {12, int32_t(NOW) + 100, 11, true, 100, true, 0, 20, "paid: one place above"},
             {25, int32_t(NOW) + 100, 3, true, 100, true, 0, 60, "paid: 22 places above"},
             {30, 0, 1, true, 1000, true, 0, 60, "paid: 29 places above"},
             {25, 0, 3, true, 59, false, 107, 0, "diamonds short"},
             {12, 0, 3, false, 0, false, Arena::CODE_REFUSED, 0, "no rival of the list"},
             {12, 0, 12, true, 100, false, Arena::CODE_REFUSED, 0, "the role itself"},
             {0, 0, 11, false, 0, false, Arena::CODE_REFUSED, 0, "no place"},
         }) {
        Arena a = ArenaFixture(c.place, c.cd).make();
        const auto grant = a.challenge(c.rank, c.paid, NOW, c.diamonds, terms);
        EXPECT_EQ(grant.granted, c.granted) << c.what;
        EXPECT_EQ(grant.code, c.code) << c.what;
        EXPECT_EQ(grant.price, c.price) << c.what;
        if (c.granted) {
            EXPECT_EQ(a.cooldownEnd(), int32_t(NOW) + Arena::COOLDOWN_SECONDS) << c.what;
            EXPECT_TRUE(a.rivalBattle()) << c.what;
        } else {
            EXPECT_FALSE(a.rivalBattle()) << c.what;
        }
    }
    Arena cooling = ArenaFixture(12, int32_t(NOW) + 100).make();
    EXPECT_EQ(cooling.challenge(11, false, NOW, 0, terms).refusal, Arena::COOLING);
}

// The cool-down the role finds is the one its own last challenge started: a rival's challenge of it,
// or a standing's figure without any challenge of the role's, starts none.
TEST(ChallengesTest, TheArenaCoolDownFollowsTheRolesOwnLastChallenge) {
    const int32_t now = int32_t(NOW);
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> records;  // challenger, time
        int32_t cd;
        const char* what;
    };
    for (const Case& c : std::vector<Case>{
             {{}, 0, "never challenged"},
             {{{200002, now - 60}}, 0, "only challenged by a rival"},
             {{{SELF, now - 7200}, {200002, now - 60}}, now - 7200 + Arena::COOLDOWN_SECONDS, "long ago"},
             {{{SELF, now - 7200}, {SELF, now - 415}}, now - 415 + Arena::COOLDOWN_SECONDS, "just now"},
         }) {
        ArenaFixture fixture(12, 0);
        fixture.standing.d_cd = Socket::Int32(now + 185);
        for (const auto& [challenger, at] : c.records)
            fixture.records.b_infoList.push_back(arenaRecord(challenger, challenger == SELF ? 200011 : SELF, at));
        const Arena a = fixture.make();
        EXPECT_EQ(a.cooldownEnd(), c.cd) << c.what;
        EXPECT_EQ(server::game::valueOf(a.standing(&fixture.standing)->d_cd), c.cd) << c.what;
    }
}

TEST(ChallengesTest, AWinTakesTheRivalsPlaceAndEitherOutcomeIsRecordedCountedAndKept) {
    const ArenaTerms terms{2, 20};
    Arena a = ArenaFixture(12, 0).make();
    ASSERT_TRUE(a.challenge(10, false, NOW, 0, terms).granted);
    const auto won = a.settle(true, NOW, "me");
    EXPECT_EQ(a.rank(), 10);
    EXPECT_EQ(won.pushes.size(), 3u) << "the record, the cool-down and the place";
    EXPECT_EQ(rivalPlaces(a), (std::vector<int32_t>{6, 7, 8, 9}));
    const auto ranking = a.ranking();
    for (const auto& row : ranking->a_infoList)
        if (row->b_playerID->value == 200010) EXPECT_EQ(row->a_rank->value, 12) << "the rival takes the role's place";
    EXPECT_TRUE(a.settle(true, NOW, "me").pushes.empty()) << "once per challenge";

    const uint32_t later = NOW + Arena::COOLDOWN_SECONDS + 1;
    ASSERT_TRUE(a.challenge(9, false, later, 0, terms).granted);
    const auto lost = a.settle(false, later, "me");
    EXPECT_EQ(a.rank(), 10);
    EXPECT_EQ(lost.pushes.size(), 2u) << "no place change";
    EXPECT_EQ(a.recordCount(), 2u);
    const auto records = a.records();
    EXPECT_EQ(records->b_infoList.back()->g_isSucc->value, 0);
    EXPECT_EQ(a.foughtOn(server::game::serverDayOf(later)), 2);

    server::game::StateWriter out;
    a.save(out);
    Arena back = ArenaFixture(0, 0).make();
    server::game::StateReader in(out.bytes());
    back.load(in);
    in.end();
    EXPECT_EQ(back.rank(), 10);
    EXPECT_EQ(back.recordCount(), 2u);
    EXPECT_EQ(back.cooldownEnd(), a.cooldownEnd());
    EXPECT_EQ(rivalPlaces(back), rivalPlaces(a));
}

TEST(ChallengesTest, ClearingTheArenaCoolDownCostsItsMinutes) {
    const ArenaTerms terms{2, 20};
    EXPECT_EQ(ArenaFixture(12, int32_t(NOW) + 61).make().clearPrice(NOW, terms), 3);
    EXPECT_EQ(ArenaFixture(12, int32_t(NOW)).make().clearPrice(NOW, terms), 0);
}

TEST(ChallengesTest, AnAttackBossIsFoughtOutsideTheCoolDownUntilItIsBeaten) {
    boss::SCMD2202 cd;
    cd.a_time = int32_t(NOW) + 50;
    cd.b_cdCostDiamond = 30;
    boss::SCMD2207 list;
    list.a_recordList.clear();
    auto node = std::make_shared<boss::SCMD2207Node>();
    node->a_bossId = 31;
    node->c_power = 1000;
    node->d_totalPower = 1000;
    node->e_time = int32_t(NOW) + 100000;
    list.a_recordList.push_back(node);
    BossAttack bosses(&cd, &list);

    // The data's cool-down is no fight of the role's: the role's first fight starts its own.
    EXPECT_EQ(bosses.cooldownEnd(), 0);
    std::string note;
    EXPECT_FALSE(bosses.result(31, "me", note)) << "no fight waits";
    ASSERT_TRUE(bosses.fight(31, NOW).granted);
    auto refused = bosses.fight(31, NOW);
    EXPECT_FALSE(refused.granted);
    EXPECT_EQ(refused.refusal, BossAttack::COOLING);
    EXPECT_EQ(bosses.clearPrice(NOW), 30);
    bosses.clear();
    EXPECT_EQ(bosses.clearPrice(NOW), 0);
    ASSERT_TRUE(bosses.result(31, "me", note));
    uint32_t at = NOW;
    for (int fight = 2; fight <= 5; ++fight) {
        ASSERT_TRUE(bosses.fight(31, at).granted) << fight;
        EXPECT_FALSE(bosses.fight(31, at).granted) << "the fight's own cool-down";
        ASSERT_TRUE(bosses.result(31, "me", note));
        at += BossAttack::COOLDOWN_SECONDS;
    }
    EXPECT_EQ(bosses.powerOf(31), 0);
    const auto listed = bosses.bosses();
    EXPECT_EQ(listed->a_recordList.front()->i_ksName.value_or(""), "me");
    EXPECT_FALSE(bosses.fight(31, at).granted) << "beaten";
    EXPECT_FALSE(bosses.fight(99, at).granted) << "no such boss";
}

}  // namespace

namespace {

// Cheers: a ranked player's count grows, the day's cheers run out at system value
// 175 and come back the next day; the data's award goes with each, and they are kept.
TEST(ChallengesTest, ACheerCountsUpToTheDaysCheersAndIsKept) {
    const ArenaTerms terms{2, 20, 3};
    ArenaFixture fixture(0, 0);
    fixture.standing.e_has_support_nums = Socket::Int16(1);
    Arena a = fixture.make();
    arena::SCMD5106 award;
    auto item = std::make_shared<arena::SCMD5106Node>();
    item->a_itemID = Socket::Int16(530);
    item->b_nums = Socket::Int32(500);
    award.e_infoList = {item};
    const int64_t day = server::game::serverDayOf(NOW);
    EXPECT_EQ(a.standing(nullptr, day)->e_has_support_nums->value, 1) << "the data's count";
    for (int32_t n = 2; n <= 3; ++n) {
        const auto cheer = a.cheer(200005, 1, day, terms, &award);
        ASSERT_EQ(cheer.code, 0) << n;
        EXPECT_EQ(cheer.answer->d_has_support_nums->value, n);
        EXPECT_EQ(cheer.answer->c_been_support_nums->value, n - 1);
        EXPECT_EQ(cheer.answer->a_playerID->value, 200005);
        ASSERT_EQ(cheer.answer->e_infoList.size(), 1u);
        EXPECT_EQ(cheer.answer->e_infoList[0]->b_nums->value, 500);
    }
    const auto spent = a.cheer(200006, 1, day, terms, &award);
    EXPECT_EQ(spent.code, Arena::CODE_REFUSED);
    EXPECT_EQ(spent.refusal, Arena::NO_CHEERS);
    EXPECT_EQ(a.cheer(200005, 2, day + 1, terms, &award).code, Arena::CODE_REFUSED) << "another server's player";
    EXPECT_EQ(a.cheer(4711, 1, day + 1, terms, &award).code, Arena::CODE_REFUSED) << "not ranked";
    const auto ranking = a.ranking();
    for (const auto& row : ranking->a_infoList)
        EXPECT_EQ(row->h_been_supported_nums ? row->h_been_supported_nums->value : 0,
                  row->b_playerID->value == 200005 ? 2 : 0);

    server::game::StateWriter out;
    a.save(out);
    Arena back = ArenaFixture(0, 0).make();
    server::game::StateReader in(out.bytes());
    back.load(in);
    in.end();
    EXPECT_EQ(back.standing(nullptr, day)->e_has_support_nums->value, 3);
    EXPECT_EQ(back.cheer(200005, 1, day, terms, &award).code, Arena::CODE_REFUSED);
    EXPECT_EQ(back.standing(nullptr, day + 1)->e_has_support_nums->value, 0) << "a new day";
    EXPECT_EQ(back.cheer(200005, 1, day + 1, terms, &award).code, 0);
}

}  // namespace

namespace {

namespace pvp = Socket::pvpCmd;
using server::game::PlunderRobs;

// One target and one free rob of the day, two to buy at 20; the data's fights are won.
struct PlunderFixture {
    pvp::SCMD1900 info;
    pvp::SCMD1903 result;
    pvp::SCMD1906 week;
    PlunderFixture() {
        info.a1_freeRobNum = Socket::Int8(1);
        info.a2_totalRobNum = Socket::Int8(2);
        info.a3_currentRobNum = Socket::Int8(0);
        info.b_shuijingNum = 20;
        auto target = std::make_shared<pvp::SCMD1900Node>();
        target->a0_accountId = 300011;
        target->a1_name = "科维娜";
        target->e_gold = 1860;
        target->f_exp = 220;
        target->g_jiangbei = 12;
        info.c_roberList = {target};
        result.a_result = Socket::Int8(1);
        result.e_winNum = 1;
        result.f_awardType = Socket::Int8(5);
        result.g_awardNum = 6002;
        week.b_jiangbei = 100;
    }
    PlunderRobs make() const { return PlunderRobs(&info, nullptr, {}, &result, &week); }
};

TEST(ChallengesTest, APlunderRobIsPaidOnceItsTriesRunOutAndBoughtOnesCostTheirPriceAndAllIsKept) {
    const PlunderFixture fixture;
    PlunderRobs robs = fixture.make();
    const auto fight = robs.rob(300011);
    ASSERT_EQ(fight.code, 0);
    EXPECT_EQ(robs.rob(300011).refusal, "今日掠夺次数已用完。") << "the day's one rob is used";
    const auto settled = robs.settle(fight.reportId);
    ASSERT_TRUE(settled.result);
    EXPECT_EQ(settled.result->b_gold, 1860);
    EXPECT_EQ(settled.result->e_winNum, 1);
    EXPECT_EQ(robs.week()->b_jiangbei, 112);
    EXPECT_FALSE(robs.settle(fight.reportId).result) << "had once";

    struct Purchase {
        int64_t crystals, diamonds;
        int32_t code;
        int64_t paidCrystals, paidDiamonds;
        const char* what;
    };
    for (const Purchase& p : std::vector<Purchase>{{10, 5, PlunderRobs::CODE_REFUSED, 0, 0, "short"},
                                                   {15, 10, 0, 15, 5, "diamonds make up the rest"},
                                                   {100, 0, 0, 20, 0, "crystals first"},
                                                   {100, 0, PlunderRobs::CODE_REFUSED, 0, 0, "both bought"}}) {
        const auto bought = robs.buy(p.crystals, p.diamonds);
        EXPECT_EQ(bought.code, p.code) << p.what;
        EXPECT_EQ(bought.crystals, p.paidCrystals) << p.what;
        EXPECT_EQ(bought.diamonds, p.paidDiamonds) << p.what;
    }
    EXPECT_EQ(robs.info(1)->a1_freeRobNum->value, 2);

    server::game::StateWriter out;
    robs.save(out);
    PlunderRobs back = fixture.make();
    server::game::StateReader in(out.bytes());
    back.load(in);
    in.end();
    const auto info = back.info(1);
    EXPECT_EQ(info->a1_freeRobNum->value, 2);
    EXPECT_EQ(info->a3_currentRobNum->value, 2);
    EXPECT_EQ(info->e_canBuyNum->value, 0);
    ASSERT_EQ(back.reports()->a_reportList.size(), 1u);
    EXPECT_EQ(back.reports()->a_reportList[0]->h_myJiangbei, 12);
    EXPECT_EQ(back.week()->b_jiangbei, 112);
    const auto second = back.rob(300011);
    ASSERT_EQ(second.code, 0);
    EXPECT_GT(second.reportId, fight.reportId) << "report ids go on";
    EXPECT_EQ(back.settle(second.reportId).result->e_winNum, 2) << "the streak goes on";

    back.newDay();
    EXPECT_EQ(back.info(1)->a1_freeRobNum->value, 1);
    EXPECT_EQ(back.info(1)->a3_currentRobNum->value, 0);
}

TEST(ChallengesTest, TheBossTrialListsTheRolesOpenBossesAndARoleMadeHereStartsWithNone) {
    Socket::bosstest::SCMD2005 data;
    data.a_times = Socket::Int32(2);
    data.b_totalTimes = Socket::Int32(5);
    data.e_bossList.clear();
    for (int16_t id : {12, 7}) {
        auto boss = std::make_shared<Socket::bosstest::SCMD2006>();
        boss->a_bossId = Socket::Int16(id);
        data.e_bossList.push_back(boss);
    }
    const server::game::BossTrial listed(&data, {3, 7, 12}, {3}, false), made(&data, {3, 7, 12}, {3}, true);
    EXPECT_EQ(listed.state(data)->a_times->value, 2);
    EXPECT_EQ(listed.state(data)->e_bossList.size(), 2u) << "the role's open bosses; 3 waits for its announcement";
    // The open bosses are the role's, whatever the data's state lists; one announced but not open stays shut.
    const server::game::BossTrial fewer(&data, {7}, {3}, false);
    ASSERT_EQ(fewer.state(data)->e_bossList.size(), 1u);
    EXPECT_EQ(fewer.state(data)->e_bossList.front()->a_bossId->value, 7);
    EXPECT_EQ(made.state(data)->a_times->value, 0) << "no try of the day used yet";
    EXPECT_EQ(made.state(data)->b_totalTimes->value, 5);
    EXPECT_TRUE(made.state(data)->e_bossList.empty());
}

}  // namespace
