// The local server's welfare rewards: goals claimed by level, rewards by their state, each once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/Socket/welfareCmd/SCMD4000.h"
#include "net/Socket/welfareCmd/SCMD4004.h"
#include "net/Socket/welfareCmd/SCMD4012.h"
#include "net/Socket/welfareCmd/SCMD4211.h"
#include "net/Socket/welfareCmd/WelfareInfo.h"
#include "server/game/AccountState.h"
#include "server/game/WelfareRewards.h"

namespace {

using server::game::WelfareRewards;
using server::game::WelfareRewardTables;
using Info = Socket::welfareCmd::WelfareInfo;

std::shared_ptr<Info> infoOf(int32_t id, int32_t progress, int32_t state) {
    auto info = std::make_shared<Info>();
    info->a_id = Socket::Int16(static_cast<int16_t>(id));
    info->b_process = Socket::Int8(static_cast<int8_t>(progress));
    info->c_state = Socket::Int8(static_cast<int8_t>(state));
    return info;
}

WelfareRewardTables tables() {
    WelfareRewardTables t;
    t.goals[200] = {10, {{{6001, 10}}, 0}};
    t.goals[202] = {30, {{}, 200}};
    t.rewards[{5, 1}] = {{{6002, 3}}, 0};
    t.rewards[{6, 1}] = {{{531, 50}}, 0};
    t.meals = {{0, 20}, {3, 35}};
    return t;
}

// The data's start: goal 201 taken, reward 5 to take, reward 6 still waiting.
WelfareRewards start() {
    Socket::welfareCmd::SCMD4004 goals;
    goals.a = {infoOf(200, 10, 1), infoOf(201, 20, 2)};
    Socket::welfareCmd::SCMD4000 rewards;
    rewards.a_normal.clear();
    rewards.b_charge = {infoOf(5, 1, 1), infoOf(6, 1, 0)};
    return WelfareRewards(&goals, &rewards);
}

TEST(WelfareRewardsTest, AGoalIsPaidOnceTheLevelReachesItAndOnlyOnce) {
    const auto t = tables();
    WelfareRewards rewards = start();
    const struct {
        int32_t id, level;
        const char* refused;
    } cases[] = {{202, 12, WelfareRewards::TEXT_NOT_YET}, {200, 9, WelfareRewards::TEXT_NOT_YET},  {200, 12, ""},
                 {200, 12, WelfareRewards::TEXT_TAKEN},   {999, 99, WelfareRewards::TEXT_NOT_YET}, {202, 30, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE("goal " + std::to_string(c.id) + " at level " + std::to_string(c.level));
        const auto claim = rewards.claimGoal(c.id, c.level, t);
        EXPECT_EQ(claim.refused, c.refused);
        if (c.id == 200 && claim.refused.empty()) EXPECT_EQ(claim.goods.items.size(), 1u);
        if (c.id == 202 && claim.refused.empty()) EXPECT_EQ(claim.goods.wood, 200);
    }
    const auto states = rewards.goals(12, t);
    ASSERT_EQ(states->a.size(), 2u);
    EXPECT_EQ(states->a[0]->c_state->value, WelfareRewards::TAKEN);
    EXPECT_EQ(states->a[1]->c_state->value, WelfareRewards::TAKEN);
}

TEST(WelfareRewardsTest, ARewardToTakeIsPaidOnceAndTheStateReadsBack) {
    const auto t = tables();
    WelfareRewards rewards = start();
    EXPECT_EQ(rewards.claimReward(6, t, 0).refused, WelfareRewards::TEXT_NOT_YET);
    auto claim = rewards.claimReward(5, t, 0);
    ASSERT_EQ(claim.refused, "");
    ASSERT_TRUE(claim.reward);
    EXPECT_EQ(claim.reward->c_state->value, WelfareRewards::TAKEN);
    EXPECT_EQ(claim.goods.items.front(), std::make_pair(6002, 3));
    EXPECT_EQ(rewards.claimReward(5, t, 0).refused, WelfareRewards::TEXT_TAKEN);

    server::game::StateWriter out;
    rewards.save(out);
    WelfareRewards back(nullptr, nullptr);
    server::game::StateReader in(out.bytes());
    back.load(in);
    in.end();
    EXPECT_EQ(back.claimReward(5, t, 0).refused, WelfareRewards::TEXT_TAKEN);
    const auto list = back.rewards(t, 0);
    ASSERT_EQ(list->b_charge.size(), 2u);
    EXPECT_EQ(list->b_charge[0]->c_state->value, WelfareRewards::TAKEN);
    EXPECT_EQ(back.goals(99, t)->a[0]->c_state->value, WelfareRewards::TO_TAKE);
}


// The online reward waits for its minutes in the game: a claim before is
// refused, the state the page reads says the same, and a paid step moves on to
// the next, which waits for its own minutes.
TEST(WelfareRewardsTest, AnOnlineRewardWaitsForItsMinutes) {
    auto t = tables();
    t.rewards[{1, 1}] = {{{530, 2000}}, 0};
    t.rewards[{1, 2}] = {{{532, 20}}, 0};
    t.minutes[{1, 1}] = 10;
    t.minutes[{1, 2}] = 30;
    Socket::welfareCmd::SCMD4000 data;
    data.a_normal = {infoOf(1, 1, WelfareRewards::WAITING)};
    data.b_charge.clear();
    WelfareRewards rewards(nullptr, &data);
    auto stateAt = [&](int64_t online) { return rewards.rewards(t, online)->a_normal.at(0)->c_state->value; };
    const struct {
        int64_t online;
        int32_t paid;  // diamonds or gold paid; 0: refused
        const char* refused;
        int32_t progressAfter, stateAfter;
    } steps[] = {
        {9 * 60 + 59, 0, WelfareRewards::TEXT_ONLINE_NOT_YET, 1, WelfareRewards::WAITING},
        {10 * 60, 2000, "", 2, WelfareRewards::WAITING},
        {29 * 60, 0, WelfareRewards::TEXT_ONLINE_NOT_YET, 2, WelfareRewards::WAITING},
        {30 * 60, 20, "", 2, WelfareRewards::TAKEN},  // the last step of the table
        {90 * 60, 0, WelfareRewards::TEXT_TAKEN, 2, WelfareRewards::TAKEN},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE("online " + std::to_string(s.online) + " s");
        const int32_t before = stateAt(s.online);
        EXPECT_EQ(before == WelfareRewards::TO_TAKE, s.paid > 0);
        const auto claim = rewards.claimReward(1, t, s.online);
        EXPECT_EQ(claim.refused, s.refused);
        EXPECT_EQ(claim.goods.items.empty() ? 0 : claim.goods.items.front().second, s.paid);
        const auto shown = rewards.rewards(t, s.online)->a_normal.at(0);
        EXPECT_EQ(shown->b_process->value, s.progressAfter);
        EXPECT_EQ(shown->c_state->value, s.stateAfter);
    }
}

constexpr int64_t kDay = 20000LL * 24 * 3600;  // a local midnight
constexpr int64_t at(int32_t hour, int32_t minute = 0) { return kDay + hour * 3600 + minute * 60; }

// The meal is served in its hours of the local day only, once each meal: the
// state the page and its badge read says the same as the claim.
TEST(WelfareRewardsTest, MealsAreServedInTheirHoursOnceEachMeal) {
    const auto t = tables();
    WelfareRewards rewards = start();
    const struct {
        int64_t local;
        int32_t stamina;
        const char* refused;
        bool open, takenAfter;
    } cases[] = {
        {at(11, 59), 0, WelfareRewards::TEXT_MEAL_CLOSED, false, false},
        {at(12, 0), 35, "", true, true},
        {at(13, 59), 0, WelfareRewards::TEXT_MEAL_TAKEN, true, true},
        {at(14, 0), 0, WelfareRewards::TEXT_MEAL_CLOSED, false, false},
        {at(17, 22), 0, WelfareRewards::TEXT_MEAL_CLOSED, false, false},
        {at(18, 30), 35, "", true, true},  // the evening meal is another meal
        {at(19, 59), 0, WelfareRewards::TEXT_MEAL_TAKEN, true, true},
        {at(20, 0), 0, WelfareRewards::TEXT_MEAL_CLOSED, false, false},
        {at(12, 10) + 24 * 3600, 35, "", true, true},  // the next day's noon
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("local " + std::to_string((c.local - kDay) / 60) + " minutes");
        EXPECT_EQ(rewards.meal(c.local)->a_is_time->value, c.open ? 1 : 0);
        std::string refused;
        EXPECT_EQ(rewards.takeMeal(c.local, 3, t, refused), c.stamina);
        EXPECT_EQ(refused, c.refused);
        const auto state = rewards.meal(c.local);
        EXPECT_EQ(state->a_is_time->value, c.open ? 1 : 0);
        EXPECT_EQ(state->b_is_take->value, c.takenAfter ? 1 : 0);
    }
    // A VIP level without a row has the first row's meal; the meal taken reads back.
    std::string refused;
    EXPECT_EQ(rewards.takeMeal(at(18) + 24 * 3600, 7, t, refused), 20);
    server::game::StateWriter out;
    rewards.save(out);
    WelfareRewards back(nullptr, nullptr);
    server::game::StateReader in(out.bytes());
    back.load(in);
    in.end();
    EXPECT_EQ(back.meal(at(19) + 24 * 3600)->b_is_take->value, 1);
}

// The schedule lists the meals at their hours of the local day, as instants of
// the server's clock, in place of the data's; the other activities stay.
TEST(WelfareRewardsTest, TheScheduleListsTheMealsAtTheirHours) {
    const int64_t offset = 8 * 3600;  // eight hours east of UTC
    const int64_t local = at(17, 22), now = local - offset;
    Socket::welfareCmd::SCMD4211 schedule;
    schedule.a_infoList.clear();
    for (int32_t id : {12, 19}) {
        auto node = std::make_shared<Socket::welfareCmd::SCMD4211Node>();
        node->a_id = Socket::Int16(static_cast<int16_t>(id));
        node->b_beginTime = Socket::Int32(static_cast<int32_t>(now - 3600));
        node->c_endTime = Socket::Int32(static_cast<int32_t>(now));
        schedule.a_infoList.push_back(node);
    }
    WelfareRewards::scheduleMeals(now, local, schedule);
    ASSERT_EQ(schedule.a_infoList.size(), 3u);
    EXPECT_EQ(schedule.a_infoList[0]->a_id->value, 19);
    const int64_t midnight = kDay - offset;
    const int64_t want[][2] = {{midnight + 12 * 3600, midnight + 14 * 3600}, {midnight + 18 * 3600, midnight + 20 * 3600}};
    for (size_t n = 0; n < 2; ++n) {
        const auto& meal = schedule.a_infoList[n + 1];
        EXPECT_EQ(meal->a_id->value, WelfareRewards::MEAL_ACTIVITY);
        EXPECT_EQ(meal->b_beginTime->value, want[n][0]);
        EXPECT_EQ(meal->c_endTime->value, want[n][1]);
        // The window holds exactly the instants the meal is served at.
        EXPECT_GE(WelfareRewards::mealAt(meal->b_beginTime->value + offset), 0);
        EXPECT_LT(WelfareRewards::mealAt(meal->c_endTime->value + offset), 0);
    }
}

}  // namespace
