// The local server's welfare rewards: goals claimed by level, rewards by their state, each once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/Socket/welfareCmd/SCMD4000.h"
#include "net/Socket/welfareCmd/SCMD4004.h"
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
    EXPECT_EQ(rewards.claimReward(6, t).refused, WelfareRewards::TEXT_NOT_YET);
    auto claim = rewards.claimReward(5, t);
    ASSERT_EQ(claim.refused, "");
    ASSERT_TRUE(claim.reward);
    EXPECT_EQ(claim.reward->c_state->value, WelfareRewards::TAKEN);
    EXPECT_EQ(claim.goods.items.front(), std::make_pair(6002, 3));
    EXPECT_EQ(rewards.claimReward(5, t).refused, WelfareRewards::TEXT_TAKEN);

    server::game::StateWriter out;
    rewards.save(out);
    WelfareRewards back(nullptr, nullptr);
    server::game::StateReader in(out.bytes());
    back.load(in);
    in.end();
    EXPECT_EQ(back.claimReward(5, t).refused, WelfareRewards::TEXT_TAKEN);
    const auto list = back.rewards();
    ASSERT_EQ(list->b_charge.size(), 2u);
    EXPECT_EQ(list->b_charge[0]->c_state->value, WelfareRewards::TAKEN);
    EXPECT_EQ(back.goals(99, t)->a[0]->c_state->value, WelfareRewards::TO_TAKE);
}

}  // namespace
