// The local server's cumulative recharge tiers follow the role's recharge total.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/Socket/welfareCmd/SCMD4102.h"
#include "server/game/AccountState.h"
#include "server/game/MessageData.h"
#include "server/game/RechargeRewards.h"

namespace {

using server::game::RechargeRewards;

std::string levels(const Socket::welfareCmd::SCMD4102& p) {
    std::string out = "next " + std::to_string(p.c_nextlev->value) + " remains " + std::to_string(p.b_remainCharge) +
                      " waits";
    for (const auto& get : p.d_gets) out += " " + std::to_string(get->a_lev->value);
    return out;
}

// The data's start: tier 1 claimed, tier 2 the next (nothing waits).
server::game::ReplyFrames start() {
    auto data = std::make_shared<Socket::welfareCmd::SCMD4102>();
    data->a_type = Socket::Int8(2);
    data->b_remainCharge = 240;
    data->c_nextlev = Socket::Int16(2);
    data->d_gets.clear();
    server::game::ReplyFrames frames(1);
    frames[0].id = Socket::welfareCmd::SCMD4102::CMD;
    frames[0].message = data;
    return frames;
}

// As the total grows, each tier it reaches waits until claimed; a claimed tier
// stays claimed; the next is the first tier above the total.
TEST(RechargeRewardsTest, TiersFollowTheTotalAndAClaimedTierStaysClaimed) {
    const std::vector<int32_t> thresholds = {60, 300, 980};
    const auto frames = start();
    RechargeRewards rewards(&frames);
    const struct {
        int64_t total;
        int32_t claim;  // 0: none
        const char* after;
    } steps[] = {
        {60, 0, "next 2 remains 240 waits"},   {299, 0, "next 2 remains 1 waits"},
        {300, 0, "next 3 remains 680 waits 2"}, {1200, 0, "next 4 remains 0 waits 2 3"},
        {1200, 3, "next 4 remains 0 waits 2"},  {5000, 0, "next 4 remains 0 waits 2"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE("total " + std::to_string(s.total));
        rewards.follow(thresholds, s.total);
        if (s.claim) EXPECT_EQ(rewards.claim(2, s.claim), "");
        EXPECT_EQ(levels(*rewards.progress(2)), s.after);
    }
    EXPECT_NE(rewards.claim(2, 3), "") << "once";
    EXPECT_NE(rewards.claim(2, 1), "");

    // A role without the data's progress starts with nothing claimed.
    RechargeRewards fresh(nullptr);
    fresh.follow(thresholds, 0);
    EXPECT_EQ(levels(*fresh.progress(2)), "next 1 remains 60 waits");
    fresh.follow(thresholds, 400);
    EXPECT_EQ(levels(*fresh.progress(2)), "next 3 remains 580 waits 1 2");
}

}  // namespace
