// The local server's task line, day's missions, achievements and level rewards
// over small tables: what a hand-in, a count or a claim changes and pays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/Socket/activeReward/SCMD601.h"
#include "net/Socket/chengjiu/SCMD2900.h"
#include "net/Socket/chengjiu/SCMD2902.h"
#include "net/Socket/taskCmd/SCMD1700.h"
#include "net/Socket/taskCmd/SCMD1701.h"
#include "net/Socket/taskCmd/SCMD1703.h"
#include "net/Socket/taskCmd/SCMD1704.h"
#include "net/Socket/taskCmd/SCMD1705.h"
#include "server/game/AccountState.h"
#include "server/game/Achievements.h"
#include "server/game/LevelRewards.h"
#include "server/game/MessageData.h"
#include "server/game/Tasks.h"

namespace {

namespace task = Socket::taskCmd;
using server::game::Achievements;
using server::game::DailyAction;
using server::game::DailyMissions;
using server::game::frameOf;
using server::game::Tasks;
using server::game::TaskTable;

// Task 1 (dungeon 201 three times) leads to 2 (a battle won), which leads to 3 and to 4 (level 20).
TaskTable chain() {
    TaskTable table;
    // The arguments follow the order of the table's columns: id, task before it, level, target
    // type, target, count, gold, crystals. The id is also the key, so a repeated id would replace
    // the earlier row.
    auto row = [&](int32_t id, int32_t front, int32_t lev, int32_t type, int32_t target, int32_t count, int32_t gold,
                   int32_t crystals) {
        TaskTable::Row r;
        r.id = id;
        r.frontId = front;
        r.lev = lev;
        r.targetType = type;
        r.targetId = target;
        r.count = count;
        r.gold = gold;
        r.shuijing = crystals;
        table.rows[id] = r;
    };
    row(1, 0, 1, Tasks::PASS_DUNGEON, 201, 3, 500, 0);
    row(2, 1, 1, Tasks::WIN_BATTLE, 0, 1, 300, 5);
    // Rows 3 and 4 both name 2 as the task before them and differ in level, 1 against 20, so one
    // hand-in at level 12 meets an allowed and a barred follower.
    row(3, 2, 1, 11, 0, 1, 200, 0);
    row(4, 2, 20, 11, 0, 1, 0, 0);
    return table;
}

// Builds the list of received tasks as (id, progress) pairs. The acceptable list stays empty, so
// whatever a test finds acceptable was worked out from the table. Ids and counts are narrowed to
// 16 bits and must fit.
task::SCMD1703 listOf(std::vector<std::pair<int32_t, int32_t>> received) {
    task::SCMD1703 list;  // a message's arrays start with one blank record
    list.a_received.clear();
    list.b_can.clear();
    for (auto [id, count] : received) {
        auto r = std::make_shared<task::SCMD1703Recd>();
        r->a_taskId = Socket::Int16(static_cast<int16_t>(id));
        r->b_nowCount = Socket::Int16(static_cast<int16_t>(count));
        list.a_received.push_back(r);
    }
    return list;
}

// Writes each task as "id:count" with a space after it, the last one too, so expected strings end
// in a space.
std::string received(const Tasks& tasks) {
    std::string out;
    for (auto [id, count] : tasks.received()) out += std::to_string(id) + ":" + std::to_string(count) + " ";
    return out;
}

// Serves the messages that are compared by their task id alone, 1700 and 1701 here; M needs a
// 16-bit a_taskId.
template <class M>
std::vector<uint8_t> frameWith(int32_t id) {
    auto m = std::make_shared<M>();
    m->a_taskId = Socket::Int16(static_cast<int16_t>(id));
    return frameOf(m);
}

// A complete task pays its row and the line moves on to the task that follows it; the
// follower the level does not allow yet is only acceptable; a second hand-in is refused.
TEST(TasksTest, AHandInPaysItsRowAndAcceptsTheTasksThatFollow) {
    const TaskTable table = chain();
    // Task 2 stands at 1 of 1 and can be handed in; task 1 stands at 0 of 3 and cannot.
    const auto start = listOf({{1, 0}, {2, 1}});
    Tasks tasks(table, &start);

    auto handIn = tasks.handIn(2, 12);
    ASSERT_TRUE(handIn.refused.empty()) << handIn.refused;
    EXPECT_EQ(handIn.gold, 300);
    EXPECT_EQ(handIn.crystals, 5);
    auto can = std::make_shared<task::SCMD1704>();
    // Assigning the array replaces the blank record it starts with. Task 3 is listed here although
    // the next frame accepts it.
    can->a_taskArr = {Socket::Int16(3), Socket::Int16(4)};
    // Comparing whole frames fixes their order as well: the hand-in, the acceptable list, then the
    // acceptance.
    const std::vector<std::vector<uint8_t>> frames = {frameWith<task::SCMD1701>(2), frameOf(can),
                                                      frameWith<task::SCMD1700>(3)};
    EXPECT_EQ(handIn.frames, frames) << "handed in, both followers acceptable, the one of its level accepted";
    EXPECT_EQ(received(tasks), "1:0 3:0 ");
    EXPECT_EQ(tasks.acceptable(), std::vector<int32_t>{4});

    struct Case {
        int32_t id;
        const char* refused;
    };
    // These run on the state the hand-in left. Task 2 is gone from the line, so it gets the same
    // words as 9, which has no row; task 1 is received but still at 0 of 3.
    const Case cases[] = {{2, "还没有接受这个任务。"}, {1, "这个任务还没有完成。"}, {9, "还没有接受这个任务。"}};
    for (const auto& c : cases) {
        auto again = tasks.handIn(c.id, 12);
        EXPECT_EQ(again.refused, c.refused) << c.id;
        EXPECT_TRUE(again.frames.empty()) << c.id;
        EXPECT_EQ(again.gold, 0) << c.id;
    }
    EXPECT_EQ(received(tasks), "1:0 3:0 ") << "refusals change nothing";
}

// Progress counts only the tasks of the target's type (and dungeon), up to their count,
// each change a 1705; a task handed in is not taken again after a restart.
TEST(TasksTest, ProgressFollowsTheTargetAndARestartKeepsWhatWasHandedIn) {
    const TaskTable table = chain();
    const auto start = listOf({{1, 0}, {2, 0}});
    Tasks tasks(table, &start);
    // Task 1 has this target type but names dungeon 201, so 202 moves nothing and yields no frame.
    EXPECT_TRUE(tasks.count(Tasks::PASS_DUNGEON, 202).empty()) << "another dungeon";
    auto moved = tasks.count(Tasks::WIN_BATTLE);
    auto progress = std::make_shared<task::SCMD1705>();
    auto info = std::make_shared<task::SCMD1705Info>();
    info->a_taskId = Socket::Int16(2);
    info->b_nowCount = Socket::Int16(1);
    progress->a_taskArr = {info};
    EXPECT_EQ(moved, std::vector<std::vector<uint8_t>>{frameOf(progress)});
    // The count is already 1 of 1. Nothing changes, so no 1705 is sent.
    EXPECT_TRUE(tasks.count(Tasks::WIN_BATTLE).empty()) << "complete already";
    // Four passes against a count of 3: the fourth is dropped and the task stays at 3.
    for (int i = 0; i < 4; ++i) tasks.count(Tasks::PASS_DUNGEON, 201);
    EXPECT_EQ(received(tasks), "1:3 2:1 ");

    // The follower of task 1 is task 2, which is already received and complete. The hand-in must
    // not start it again, so its progress of 1 is still there after the restore.
    ASSERT_TRUE(tasks.handIn(1, 12).refused.empty());
    server::game::StateWriter out;
    tasks.save(out);
    // Built without a list, so the progress checked below can only come from the saved bytes. Task
    // 1 needs no task before it and would show up again if its hand-in were not remembered.
    Tasks restored(table, nullptr);
    server::game::StateReader in(out.bytes());
    restored.load(in);
    in.end();
    EXPECT_EQ(received(restored), "2:1 ");
    ASSERT_TRUE(restored.handIn(2, 12).refused.empty());
    EXPECT_EQ(received(restored), "3:0 ");
}

// Each row holds the points, the times needed and the action counted. The ids have gaps, so a
// mission's id is not its position in the list.
DailyMissions::Table missions() {
    DailyMissions::Table table;
    table.missions[1] = {10, 3, DailyAction::BattleWon};
    table.missions[4] = {20, 5, DailyAction::ArenaFight};
    table.missions[6] = {10, 1, DailyAction::StaminaBought};
    return table;
}

// Writes each mission as "id:done/times=points". The points stay 0 until the count is full:
// mission 4 shows 2/5=0 and later 5/5=20.
std::string progress(const DailyMissions& daily) {
    std::string out;
    const auto list = daily.list();
    for (const auto& m : list->b_activeList)
        out += std::to_string(m->a_missionId->value) + ":" + std::to_string(m->c_hashFinishTimes->value) + "/" +
               std::to_string(m->d_missionTimes->value) + "=" + std::to_string(m->b_activePoints->value) + " ";
    return out;
}

// The day's missions count what the role did, a done mission gives its points, and a new
// day starts every mission again.
TEST(TasksTest, TheDaysMissionsCountActionsUpToTheirTimesAndStartAgainEachDay) {
    const auto table = missions();
    Socket::activeReward::SCMD601 data;
    data.b_activeList.clear();
    auto seen = std::make_shared<Socket::activeReward::SCMD601Info>();
    seen->a_missionId = Socket::Int8(4);
    seen->c_hashFinishTimes = Socket::Int8(2);
    // The data names mission 4 alone; missions 1 and 6 still appear, at 0, because the list is
    // made from the table.
    data.b_activeList.push_back(seen);
    DailyMissions daily(table, &data);
    EXPECT_EQ(progress(daily), "1:0/3=0 4:2/5=0 6:0/1=0 ") << "the data's count of today";
    // Starting from the data's 2, three fights reach exactly 5.
    for (int i = 0; i < 3; ++i) daily.count(DailyAction::ArenaFight);
    // One call may bring more than is needed: 7 wins stop at the mission's 3. The None after it
    // moves no mission.
    daily.count(DailyAction::BattleWon, 7);
    daily.count(DailyAction::None);
    EXPECT_EQ(progress(daily), "1:3/3=10 4:5/5=20 6:0/1=0 ");
    // Missions 1 and 4 are done, 10 + 20; mission 6 is not and adds nothing.
    EXPECT_EQ(daily.points(), 30);
    daily.newDay();
    EXPECT_EQ(progress(daily), "1:0/3=0 4:0/5=0 6:0/1=0 ");
    EXPECT_EQ(daily.points(), 0);
    DailyMissions fresh(table, nullptr);
    EXPECT_EQ(fresh.points(), 0);
}

// Keyed by achievement, then by level; a row holds the diamonds, the goal and the number to reach.
// Achievement 2 has a single level, so one claim finishes it.
Achievements::Table achievements() {
    Achievements::Table table;
    table.rows[1][1] = {20, Achievements::Goal::Battles, 10};
    table.rows[1][2] = {50, Achievements::Goal::Battles, 50};
    table.rows[2][1] = {30, Achievements::Goal::Level, 10};
    table.rows[3][1] = {40, Achievements::Goal::Heroes, 5};
    table.rows[3][2] = {60, Achievements::Goal::Heroes, 10};
    return table;
}

// Writes "id.level current/needed s-state". State 1 appears once the last level is claimed; a
// level that is reached but not claimed still shows s0, as 2.1 does at 12/10.
std::string shown(const Socket::chengjiu::SCMD2902& r) {
    return std::to_string(r.a_id->value) + "." + std::to_string(r.b_index->value) + " " +
           std::to_string(r.c_currNum->value) + "/" + std::to_string(r.d_totalNum->value) + " s" +
           std::to_string(r.e_state->value);
}

std::string shown(const Achievements& a, const Achievements::Facts& facts) {
    std::string out;
    const auto list = a.list(facts);
    for (const auto& r : list->c_list) out += shown(*r) + ", ";
    return out;
}

// Progress comes from the role's state and the counters; a claim pays its level's
// diamonds and moves on, the last level finishes, and refusals carry the page's words.
TEST(TasksTest, AnAchievementClaimPaysItsLevelAndMovesOnOnlyWhenReached) {
    const auto table = achievements();
    Achievements a(table, nullptr);
    // The 6 is measured against the heroes goal and the 12 against the level goal. Battles are not
    // among these facts and have to be counted through count().
    Achievements::Facts facts{6, 12, 0};
    a.count(Achievements::Goal::Battles, 9);
    EXPECT_EQ(shown(a, facts), "1.1 9/10 s0, 2.1 12/10 s0, 3.1 6/5 s0, ");

    struct Step {
        int32_t id;
        int32_t diamonds;
        const char* refused;
        const char* after;
    };
    // The order matters, as each claim meets what the earlier ones left. Achievement 3 pays at 6/5
    // and moves to a need of 10, so its second claim is refused. Achievement 2 pays its only level
    // and then counts as claimed. Id 9 has no row and is refused as not reached.
    const Step steps[] = {
        {1, 0, Achievements::NOT_REACHED, ""}, {3, 40, "", "3.2 6/10 s0"},        {3, 0, Achievements::NOT_REACHED, ""},
        {2, 30, "", "2.1 12/10 s1"},           {2, 0, Achievements::CLAIMED, ""}, {9, 0, Achievements::NOT_REACHED, ""},
    };
    for (const auto& s : steps) {
        auto claim = a.claim(s.id, facts);
        EXPECT_EQ(claim.refused, s.refused) << s.id;
        EXPECT_EQ(claim.diamonds, s.diamonds) << s.id;
        // A refused claim carries no record, which is compared as an empty string.
        EXPECT_EQ(claim.record ? shown(*claim.record) : "", s.after) << s.id;
    }
    // The tenth battle makes it 10/10, so the claim refused in the first step now pays.
    a.count(Achievements::Goal::Battles);
    EXPECT_EQ(a.claim(1, facts).diamonds, 20);
    auto list = a.list(facts);
    // The total counts levels, not achievements: 2 + 1 + 2.
    EXPECT_EQ(list->a_totalCount->value, 5);
    EXPECT_EQ(list->b_currCount->value, 3) << "levels whose reward was taken";

    server::game::StateWriter out;
    a.save(out);
    Achievements restored(table, nullptr);
    server::game::StateReader in(out.bytes());
    restored.load(in);
    in.end();
    // The counter runs on across levels: the 10 battles that earned 1.1 count towards the 50 of
    // 1.2. The facts are handed in again on each call.
    EXPECT_EQ(shown(restored, facts), "1.2 10/50 s0, 2.1 12/10 s1, 3.2 6/10 s0, ");
}

// A listed role starts at the data's levels, its counted goals at the data's progress.
TEST(TasksTest, AListedRolesAchievementsStartFromTheData) {
    const auto table = achievements();
    Socket::chengjiu::SCMD2900 data;
    data.c_list.clear();
    auto record = std::make_shared<Socket::chengjiu::SCMD2902>();
    record->a_id = Socket::Int8(1);
    // Level 2 in the data means level 1 is behind the role, so the list opens at 1.2.
    record->b_index = Socket::Int8(2);
    record->c_currNum = Socket::Int32(18);
    record->e_state = Socket::Int8(0);
    data.c_list.push_back(record);
    Achievements a(table, &data);
    // Achievements missing from the data start at level 1 and take their progress from the facts:
    // level 3 of 10, heroes 5 of 5.
    EXPECT_EQ(shown(a, {5, 3, 0}), "1.2 18/50 s0, 2.1 3/10 s0, 3.1 5/5 s0, ");
}

// The old level is excluded and the new one included. From 12 to 15 pays level 15 but not 10; from
// 9 to 20 pays 50 + 80 diamonds and the gold of level 20.
TEST(TasksTest, ARiseIsPaidForEveryRewardedLevelItPasses) {
    server::game::LevelRewards rewards;
    rewards.levels[10].diamonds = 50;
    rewards.levels[15].diamonds = 80;
    rewards.levels[20].gold = 1000;
    EXPECT_EQ(rewards.payFor(12, 15).diamonds, 80);
    EXPECT_EQ(rewards.payFor(9, 20).diamonds, 130);
    EXPECT_EQ(rewards.payFor(9, 20).gold, 1000);
    // Level 15 has a reward, but it belongs to arriving there, not to being there.
    EXPECT_FALSE(rewards.payFor(15, 15).any()) << "staying is no rise";
    EXPECT_FALSE(rewards.payFor(20, 12).any());
}

}  // namespace
