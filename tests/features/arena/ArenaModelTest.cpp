// The arena model: the checks before a challenge and a cheer in their order,
// the daily closed period in a pinned zone, the reward clock, the rank tables,
// the server ranking's own position, the records and their unseen count, the
// cheer answers and the search.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/arena/Module/arena/model/ArenaEvent.h"
#include "features/arena/Module/arena/model/ArenaManager.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "mainscreen/GameBase/Main/view/map/TabInfo.h"
#include "net/Socket/arena/SCMD5100.h"
#include "net/Socket/arena/SCMD5102.h"
#include "net/Socket/arena/SCMD5102Node.h"
#include "net/Socket/arena/SCMD5103.h"
#include "net/Socket/arena/SCMD5103Node.h"
#include "net/Socket/arena/SCMD5103NodeServerItem.h"
#include "net/Socket/arena/SCMD5104.h"
#include "net/Socket/arena/SCMD5104Node.h"
#include "net/Socket/arena/SCMD5106.h"
#include "net/Socket/arena/SCMD5106Node.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/features/arena/support/ArenaEnv.h"

namespace arenatest {
namespace {

using Module::arena::model::ArenaEvent;
using Module::arena::model::ArenaManager;
namespace msg = Socket::arena;

// Calls the model's handlers directly with messages built here, so no controller reaction is
// needed to bring the model into a given state. What one helper stores stays in place for the rest
// of the test until another answer replaces it or dispose() clears it, which is why the loops
// below give a fresh standing for their cases.
class ArenaModel : public ArenaEnv {
protected:
    void SetUp() override {
        ArenaEnv::SetUp();
        // A fatal assertion inside the base SetUp returns only from that function, and this one
        // would carry on. Asking ready() keeps connect() from running on a half-built environment.
        if (!ready()) return;
        connect();
    }
    static void give(const Standing& s) { model().handler5100(standing(s)); }
    static void persons(std::vector<std::shared_ptr<msg::SCMD5102Node>> rows) {
        auto m = std::make_shared<msg::SCMD5102>();
        m->a_infoList = std::move(rows);
        model().handler5102(m);
    }
    // The type decides how the rows join the stored records: in the tests below 1 appends to them
    // and 2 replaces them.
    static void records(int32_t type, std::vector<std::shared_ptr<msg::SCMD5104Node>> rows) {
        auto m = std::make_shared<msg::SCMD5104>();
        m->a_type = Socket::Int8(type);
        m->b_infoList = std::move(rows);
        model().handler5104(m);
    }
    // Keeps the order of the list, so a comparison checks the sorting as well as the members. A
    // null list gives no names, and a row without a name gives an empty one.
    static std::vector<std::string> names(const ArenaManager::PersonList& rows) {
        std::vector<std::string> out;
        if (rows)
            for (const auto& r : *rows) out.push_back(r->c_playerName.value_or(""));
        return out;
    }
};

// The checks run in the order closed period, line-up, cool-down, and the first that fails gives
// the tip. Diamonds skip the cool-down alone: a closed arena or an empty line-up still refuses
// them.
TEST_F(ArenaModel, AChallengeIsCheckedInRuleOrder) {
    struct Case {
        const char* what;
        double at;
        bool lineUp;
        bool diamonds;
        int32_t cdLeft;
        bool allowed;
        std::string tip;
    };
    // The two moments are one second apart, on either side of the start of the closed period at
    // 21:00:00.
    const double open = localTime(20, 59, 59), closed = localTime(21, 0, 0);
    const std::vector<Case> cases = {
        {"closed comes before the line-up", closed, false, true, 0, false, "WarnTip: T1841"},
        {"an empty line-up refuses diamonds too", open, false, true, 0, false, "WarnTip: T993"},
        {"diamonds pass a running cool-down", open, true, true, 500, true, ""},
        {"a running cool-down refuses", open, true, false, 1, false, "WarnTip: T1773"},
        {"a spent cool-down passes", open, true, false, 0, true, ""},
        {"a cool-down under a second passes", open + 0.5, true, false, 1, true, ""},
    };
    for (const auto& c : cases) {
        // Without this an earlier case's tip would remain, and the cases that expect no tip could
        // not tell.
        clearTip();
        setNow(c.at);
        lineUp(c.lineUp);
        // The cast drops the fraction of a second. For the last case the clock stands at open +
        // 0.5 and the cool-down ends at open + 1, so half a second is left, which counts as none.
        give({.cd = static_cast<int32_t>(c.at) + c.cdLeft});
        EXPECT_EQ(model().canChallenge(c.diamonds), c.allowed) << c.what;
        EXPECT_EQ(tip(), c.tip) << c.what;
    }
}

TEST_F(ArenaModel, ACheerNeedsTheOpenPeriodAndCheersLeft) {
    struct Case {
        double at;
        int32_t given;
        bool allowed;
        std::string tip;
    };
    // The closed period includes its last second: 21:30:00 is refused and 21:30:01 is not. Of the
    // cheers, four given still leaves one, while five, or a count already past that, refuses.
    const std::vector<Case> cases = {
        {localTime(21, 30, 0), 0, false, "WarnTip: T1841"},
        {localTime(21, 30, 1), 4, true, ""},
        {localTime(21, 30, 1), 5, false, "WarnTip: T1839"},
        {localTime(9, 0, 0), 7, false, "WarnTip: T1839"},
    };
    for (const auto& c : cases) {
        clearTip();
        setNow(c.at);
        give({.given = c.given});
        EXPECT_EQ(model().canSupport(), c.allowed) << c.given;
        EXPECT_EQ(tip(), c.tip) << c.given;
    }
}

TEST_F(ArenaModel, TheClosedPeriodIsReadInTheDevicesZone) {
    struct Case {
        const char* from;
        const char* to;
        double at;
        bool allowed;
    };
    // Both ends belong to the closed period. The values are read alike with square brackets,
    // braces or none, and a missing part counts as 0, so "8,5" to "8,6" runs from 08:05:00 to
    // 08:06:00 and refuses 08:05:59.
    const std::vector<Case> cases = {
        {"[21,0,0]", "[21,30,0]", localTime(20, 59, 59), true},
        {"[21,0,0]", "[21,30,0]", localTime(21, 0, 0), false},
        {"[21,0,0]", "[21,30,0]", localTime(21, 15, 0), false},
        {"[21,0,0]", "[21,30,0]", localTime(21, 30, 0), false},
        {"[21,0,0]", "[21,30,0]", localTime(21, 30, 1), true},
        // In UTC 21:00 local is 20:00: a zone not applied would refuse here.
        {"[21,0,0]", "[21,30,0]", localTime(22, 10, 0), true},
        {"{8,5,0}", "{8,5,30}", localTime(8, 5, 15), false},
        {"8,5", "8,6", localTime(8, 5, 59), false},
        // A period across midnight: every moment allowed.
        {"[23,0,0]", "[1,0,0]", localTime(23, 30, 0), true},
        {"[23,0,0]", "[1,0,0]", localTime(0, 30, 0), true},
        // Parts that are not numbers read as 0.
        {"[x,0,0]", "[0,0,10]", localTime(0, 0, 5), false},
        {"[x,0,0]", "[0,0,10]", localTime(0, 0, 11), true},
        // Hours past the day roll into the next day.
        {"[25,0,0]", "[26,0,0]", localTime(1, 30, 0), true},
    };
    for (const auto& c : cases) {
        // Values 170 and 183 hold the start and the end of the period. Setting them for each case
        // also shows that the model takes up changed values rather than keeping the first ones it
        // read.
        sys({{170, c.from}, {183, c.to}});
        setNow(c.at);
        EXPECT_EQ(model().isTimeAllow(), c.allowed) << c.from << " " << c.to << " at " << c.at;
    }
    sys({{170, "-"}, {183, "-"}});
    EXPECT_TRUE(model().isTimeAllow()) << "without the period's values";
}

TEST_F(ArenaModel, TheRewardLabelShowsTheLocalClockAndTheTimeLeft) {
    // Callers may ask for the label before the first 5100, and get empty text instead of a made-up
    // time.
    EXPECT_EQ(model().rewardTimeLabel(), "") << "without base information";
    struct Case {
        int32_t rewardAt;
        std::string label;
    };
    const int32_t now = static_cast<int32_t>(localTime(21, 4, 1));
    // The clock reads 21:04:01. Below an hour the time left shows minutes and seconds, otherwise
    // hours and minutes with the seconds dropped. A moment already past today means tomorrow: 10
    // seconds ago leaves 86390 seconds, shown as 23 and 59, and 09:07:00 is 12 hours, 2 minutes
    // and 59 seconds away, shown as 12 and 2.
    const std::vector<Case> cases = {
        {now + 59, "T1771<21:05>0T26659T265"},
        {now + 3600, "T1771<22:04>1T2640T266"},
        {now - 10, "T1771<21:03>23T26459T266"},
        {static_cast<int32_t>(localTime(9, 7, 0)), "T1771<09:07>12T2642T266"},
    };
    setNow(now);
    for (const auto& c : cases) {
        give({.rewardTime = c.rewardAt});
        EXPECT_EQ(model().rewardTimeLabel(), c.label) << c.rewardAt - now;
    }
    give({.rewardTime = now + 59});
    // The time left is worked out at each call from the current clock, so 59 becomes 58 without a
    // new answer from the server.
    setNow(now + 1);
    EXPECT_EQ(model().rewardTimeLabel(), "T1771<21:05>0T26658T265") << "a second later";
}

TEST_F(ArenaModel, RankTablesGiveTheFirstRowInFileOrder) {
    struct Case {
        int32_t type;
        int32_t rank;
        int32_t count;  // reward_num, 0 for none
    };
    // A count of 0 stands for no row at all. Ranks 6 and 10 lie in a gap of type 1, between the
    // rows that serve 5 and 11, and type 3 has no row for rank 1, so callers must be ready for a
    // null pointer.
    for (const auto& c : std::vector<Case>{{1, 1, 30},
                                           {1, 3, 30},
                                           {1, 4, 20},
                                           {1, 5, 20},
                                           {1, 6, 0},
                                           {1, 10, 0},
                                           {1, 11, 5},
                                           {2, 1, 90},
                                           {2, 2, 0},
                                           {3, 1, 0}}) {
        const auto* row = model().getRewardCfg(c.type, c.rank);
        EXPECT_EQ(row ? row->reward_num : 0, c.count) << c.type << "/" << c.rank;
    }
    struct PointCase {
        int32_t rank;
        int32_t point;
    };
    // Points go by rank ranges too: 2 and 7 both give 300. Rank 0, which means no place, and rank
    // 51 find no row.
    for (const auto& c : std::vector<PointCase>{{0, 0}, {1, 500}, {2, 300}, {7, 300}, {11, 100}, {51, 0}}) {
        const auto* row = model().getPointCfg(c.rank);
        EXPECT_EQ(row ? row->point : 0, c.point) << c.rank;
    }
    // Read once per process: a changed file is not read again, even for a type the table lacks.
    writeTable(ArenaManager::REWARD_FILE, "");
    writeTable(ArenaManager::POINT_FILE, "");
    EXPECT_EQ(model().getRewardCfg(3, 1), nullptr);
    EXPECT_NE(model().getRewardCfg(1, 1), nullptr);
    EXPECT_NE(model().getPointCfg(1), nullptr);
}

TEST_F(ArenaModel, TheServerRankingSetsTheOwnServersPosition) {
    // Builds one rank's row, which may hold several servers or none.
    auto row = [](int32_t rank, std::vector<int32_t> servers) {
        auto r = std::make_shared<msg::SCMD5103Node>();
        r->a_rank = Socket::Int32(rank);
        r->b_serverList.clear();
        for (int32_t id : servers) {
            auto s = std::make_shared<msg::SCMD5103NodeServerItem>();
            s->a_serverID = Socket::Int16(id);
            r->b_serverList.push_back(s);
        }
        return r;
    };
    auto m = std::make_shared<msg::SCMD5103>();
    // Ranks with a gap, out of order: the own server ranked 9 stands third.
    m->a_infoList = {row(9, {7, SERVER}), row(1, {1}), row(4, {}), row(12, {8})};
    // Without base information the ranking must neither fail nor create a standing of its own.
    model().handler5103(m);
    EXPECT_EQ(model().baseInfo(), nullptr) << "nothing to set without base information";
    // 77 is a position this ranking cannot produce, so reading 3 afterwards proves that the
    // handler replaced it.
    give({.serverRank = 77});
    model().handler5103(m);
    // Sorted, the rows are 1, 4, 9 and 12. The own server is in the third of them, so its position
    // is 3, not the 9 the row carries.
    EXPECT_EQ(model().baseInfo()->b_rankServer->value, 3);
    std::vector<int32_t> ranks;
    for (const auto& r : *model().serverRankList()) ranks.push_back(r->a_rank->value);
    EXPECT_EQ(ranks, (std::vector<int32_t>{1, 4, 9, 12}));
}

TEST_F(ArenaModel, RecordsAppendOrReplaceAndCountUnseenNeverBelowZero) {
    // The records differ only in their time, which is enough to recognise each one after sorting.
    auto list = [](std::vector<int32_t> times) {
        std::vector<std::shared_ptr<msg::SCMD5104Node>> out;
        for (int32_t t : times) out.push_back(record(PLAYER, 9, true, t));
        return out;
    };
    auto times = [] {
        std::vector<int32_t> out;
        for (const auto& r : *model().reportList()) out.push_back(r->h_challengeTime->value);
        return out;
    };
    records(0, list({50, 10, 30, 20, 40, 60, 70, 80, 90, 100}));
    EXPECT_EQ(model().newReportNum(), 10);
    // The three new records are sorted in by time, oldest first, so 5 lands at the front although
    // it arrived last. The unseen count grows by the number added, 10 + 3 = 13.
    records(1, list({5, 200, 150}));
    EXPECT_EQ(times(), (std::vector<int32_t>{5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 200}));
    EXPECT_EQ(model().newReportNum(), 13);
    model().setNewReportNum(0);
    // Two records take the place of thirteen. The change in length is -11, and the unseen count
    // stops at 0 instead of following it down.
    records(2, list({3, 1}));
    EXPECT_EQ(times(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(model().newReportNum(), 0) << "a shorter replacement owes no marks";
    records(1, list({2}));
    EXPECT_EQ(model().newReportNum(), 1);
    // Five steps give four events: the replacement left the count at 0, so there was no change to
    // announce. Each entry ends with the count that the tab of page 1905 should show.
    EXPECT_EQ(events(), (std::vector<std::string>{"MAIN_TAB_MSG_CHANGE 3/1905/10", "MAIN_TAB_MSG_CHANGE 3/1905/13",
                                                  "MAIN_TAB_MSG_CHANGE 3/1905/0", "MAIN_TAB_MSG_CHANGE 3/1905/1"}));
}

TEST_F(ArenaModel, ACheerAnswerUpdatesTheRightRowAndShowsTheItemsWon) {
    // Both rows carry player number 77 and differ in their server, so an answer must be matched by
    // both numbers. They are given out of order: after sorting Cy, ranked 1, is at index 0 and Bo
    // at index 1.
    persons({person(2, 77, "Bo", 5, 1), person(1, 77, "Cy", 6, 4)});
    std::vector<std::string> seen;
    // Declared after seen, so it is destroyed before the vector that its listeners write to.
    runtime::Subscriptions listen;
    for (const char* type : {ArenaEvent::ARENA_PERSON_RANK_BEEN_SUPPORT_NUMS_UPDATE,
                             ArenaEvent::ARENA_BEEN_SUPPORT_NUMS_UPDATE, ArenaEvent::ARENA_HAS_SUPPORT_NUMS_UPDATE}) {
        // Each listener keeps its own copy of the name, because the loop variable is gone by the
        // time an event arrives.
        const std::string name = type;
        listen += model().addEventListener(
            name, runtime::Listener([&seen, name](::common::Events::ParamEvent* e) {
                seen.push_back(name + (e->param.isNullish() ? "" : " " + e->param.get("supportNums").toString()));
            }));
    }
    // received is the cheered player's new total, and given is how many cheers the own player has
    // now handed out.
    auto answer = [](int32_t player, int32_t server, int32_t received, int32_t given, std::vector<int32_t> items) {
        auto m = std::make_shared<msg::SCMD5106>();
        m->a_playerID = Socket::Int32(player);
        m->b_serverID = Socket::Int16(server);
        m->c_been_support_nums = Socket::Int32(received);
        m->d_has_support_nums = Socket::Int16(given);
        m->e_infoList.clear();
        for (int32_t id : items) {
            auto n = std::make_shared<msg::SCMD5106Node>();
            n->a_itemID = Socket::Int16(id);
            n->b_nums = Socket::Int32(3);
            m->e_infoList.push_back(n);
        }
        model().handler5106(m);
    };
    // With no base information the ranking row is still updated and announced, but there is no
    // place to store the number of cheers given, so its event stays out.
    answer(77, 5, 9, 1, {});
    EXPECT_EQ((*model().personRankList())[1]->h_been_supported_nums->value, 9) << "Bo on server 5";
    EXPECT_EQ((*model().personRankList())[0]->h_been_supported_nums->value, 4) << "Cy on server 6 stays";
    EXPECT_EQ(seen, (std::vector<std::string>{"arena_person_rank_been_support_nums_update 9"})) << "no base info";
    seen.clear();
    give({.given = 0, .received = 2});
    answer(77, 6, 5, 3, {SWORD, 12345, SWORD});
    EXPECT_EQ(model().baseInfo()->e_has_support_nums->value, 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"arena_person_rank_been_support_nums_update 5",
                                              "arena_has_support_nums_update"}));
    seen.clear();
    // An answer that names the own player and server means that someone cheered for this player.
    // Only the received total is taken from it: the given count of 0 in the message must not
    // overwrite the stored 3.
    answer(PLAYER, SERVER, 8, 0, {SWORD});
    EXPECT_EQ(model().baseInfo()->f_been_supported_nums->value, 8);
    EXPECT_EQ(model().baseInfo()->e_has_support_nums->value, 3) << "the player's own answer changes nothing else";
    EXPECT_EQ(seen, (std::vector<std::string>{"arena_been_support_nums_update"}));
}

TEST_F(ArenaModel, SearchFindsNamesAndWholeServerNumbers) {
    // The result is an empty list, not a null one, so it can be read without a check.
    EXPECT_TRUE(model().getPersonListBySearch("x")->empty()) << "nothing before the first ranking";
    persons({person(3, 1, "Ann7", 2), person(1, 2, "Bob", 7), person(2, 3, "Cat", 70), person(4, 4, "Dan", 9)});
    struct Case {
        std::string text;
        std::vector<std::string> found;
    };
    // Matches come in rank order. "7" finds Bob by his server and Ann7 by her name, but not Cat on
    // server 70, since a server number must match whole. "a" passes over Ann7, so case counts, and
    // "7a" is not cut down to 7, which would have found Bob.
    for (const auto& c :
         std::vector<Case>{{"7", {"Bob", "Ann7"}}, {"70", {"Cat"}}, {"a", {"Cat", "Dan"}}, {"7a", {}}, {"zz", {}}}) {
        EXPECT_EQ(names(model().getPersonListBySearch(c.text)), c.found) << c.text;
    }
    EXPECT_EQ(model().getPersonListBySearch(""), model().personRankList()) << "empty: the stored ranking itself";
}

TEST_F(ArenaModel, ThePlayerFightsShowTheArenaTabsByStartAndPlace) {
    using GameBase::Main::view::map::ContentPopDic;
    auto tabs = [] {
        std::vector<int32_t> keys;
        // getTypeArr may return null, which reads here as no tabs.
        if (auto* row = ContentPopDic::getTypeArr(3, -1))
            for (const auto& tab : row->tabs) keys.push_back(tab->key);
        return keys;
    };
    struct Case {
        const char* what;
        bool standing;
        int32_t rank;
        int32_t start;
        std::vector<int32_t> keys;
    };
    // The start moment itself counts as started, while one second before it does not. Once
    // started, 1906, 1907 and 1908 are shown to everyone, but 1905 only to a player who holds a
    // place; rank 0 leaves it out.
    for (const auto& c : std::vector<Case>{
             {"no standing yet", false, 0, 0, {1900, 1902, 1903}},
             {"not started", true, 5, NOON + 1, {1900, 1902, 1903}},
             {"started, a place", true, 5, NOON, {1900, 1902, 1905, 1906, 1907, 1903, 1908}},
             {"started, no place", true, 0, NOON, {1900, 1902, 1906, 1907, 1903, 1908}},
         }) {
        // Clears the standing of the case before, so the case without one really runs without it,
        // whatever the order of the cases.
        model().dispose();
        if (c.standing) give({.rank = c.rank, .start = c.start});
        EXPECT_EQ(tabs(), c.keys) << c.what;
    }
}

TEST_F(ArenaModel, DisposeForgetsTheAccountsStandingAndLists) {
    // A standing with a place raises the rank limit to 100; without one it is 50. The checks
    // before dispose() make sure there is something to forget.
    give({.rank = 5, .start = NOON});
    persons({person(1, 2, "Bob", 7)});
    records(0, {record(PLAYER, 9, true, 1)});
    EXPECT_TRUE(model().hasCompetency());
    EXPECT_TRUE(model().isStartArena());
    EXPECT_EQ(model().rankLimit(), 100);
    model().dispose();
    EXPECT_FALSE(model().hasCompetency());
    EXPECT_FALSE(model().isStartArena());
    EXPECT_EQ(model().rankLimit(), 50);
    // The lists are emptied but never null, so pages may go on reading them after dispose().
    EXPECT_TRUE(model().personRankList()->empty());
    EXPECT_TRUE(model().reportList()->empty());
    // The count is kept apart from the records themselves: the list is empty here and the count is
    // still 1.
    EXPECT_EQ(model().newReportNum(), 1) << "the unseen count stays";
}

}  // namespace
}  // namespace arenatest
