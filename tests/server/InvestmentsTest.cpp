// The local server's investment plans: one plan bought for its price, rewards paid once their level is reached, each
// once.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "net/Socket/investPlan/SCMD4700.h"
#include "net/Socket/investPlan/SCMD4700PlanInfo.h"
#include "net/Socket/investPlan/SCMD4700canRewardInfo.h"
#include "net/Socket/investPlan/SCMD4700hasRewardInfo.h"
#include "net/Socket/investPlan/SCMD4703.h"
#include "net/Socket/investPlan/SCMD4703Award.h"
#include "net/Socket/investPlan/SCMD4703Invest.h"
#include "server/game/AccountState.h"
#include "server/game/Investments.h"

namespace {

namespace msg = Socket::investPlan;
using server::game::Investments;

// Plans 1 (100 diamonds) and 2 (500); rewards 1 (plan 1, level 5) and 2 (plan 1, level 10), 3 (plan 2, level 5).
std::shared_ptr<msg::SCMD4703> plans() {
    // The award list refers to plans by id through c_invest_id, so the ids in the two lists have
    // to agree.
    auto out = std::make_shared<msg::SCMD4703>();
    out->a_Invest_list.clear();
    out->b_Award_list.clear();
    for (auto [id, price] : {std::pair{1, 100}, {2, 500}}) {
        auto plan = std::make_shared<msg::SCMD4703Invest>();
        plan->a_id = Socket::Int8(static_cast<int8_t>(id));
        plan->c_need_diamond = price;
        out->a_Invest_list.push_back(plan);
    }
    // The columns follow the order of the initialisers below: reward 1 needs level 5 of plan 1 and
    // pays one item 1002, 500 gold and 20 diamonds.
    struct Row {
        int id, level, plan, item, count, gold, diamonds;
    };
    for (const Row& r :
         {Row{1, 5, 1, 1002, 1, 500, 20}, Row{2, 10, 1, 1003, 2, 1000, 30}, Row{3, 5, 2, 1004, 1, 9, 9}}) {
        auto award = std::make_shared<msg::SCMD4703Award>();
        award->a_id = Socket::Int8(static_cast<int8_t>(r.id));
        award->b_lv = Socket::Int8(static_cast<int8_t>(r.level));
        award->c_invest_id = Socket::Int8(static_cast<int8_t>(r.plan));
        award->d_itemId = Socket::Int16(static_cast<int16_t>(r.item));
        award->e_itemNum = Socket::Int8(static_cast<int8_t>(r.count));
        award->f_gold = r.gold;
        award->g_diamond = r.diamonds;
        out->b_Award_list.push_back(award);
    }
    return out;
}

// Only the ids of a state message, held as sets, so the order of its lists and repeated entries do
// not affect a comparison.
struct Seen {
    std::set<int> bought, ready, taken;
    bool operator==(const Seen&) const = default;
};
Seen seen(const msg::SCMD4700& state) {
    Seen s;
    for (const auto& p : state.a_hasBuyPlanList) s.bought.insert(p->a_planId->value);
    for (const auto& r : state.b_canGetRewardList) s.ready.insert(r->a_rewardId->value);
    for (const auto& r : state.c_hasGetRewardList) s.taken.insert(r->a_rewardId->value);
    return s;
}

// One object is carried through the whole sequence, so each step relies on those before it: the
// refusals up to the purchase must leave nothing bought, and the claims after it need plan 1.
TEST(InvestmentsTest, OnePlanIsBoughtForItsPriceAndItsRewardsArePaidOnceTheirLevelIsReached) {
    Investments investments(plans(), nullptr);
    // Level 12 is high enough for every reward, yet none is ready while no plan is bought.
    EXPECT_EQ(seen(*investments.state(12)), Seen{});
    EXPECT_EQ(investments.claim(1, 12).refused, "尚未购买该投资计划。");

    EXPECT_EQ(investments.buy(1, 99).refused, "钻石不足，无法投资。");
    // With 999 diamonds the price cannot be the reason, so the refusal comes from the unknown id.
    EXPECT_EQ(investments.buy(7, 999).refused, "没有这个投资计划。");
    const auto bought = investments.buy(1, 100);
    EXPECT_EQ(bought.refused, "");
    EXPECT_EQ(bought.diamonds, 100);
    // A second purchase is refused for the other plan as well as for the same one, although 999
    // diamonds would cover either.
    EXPECT_EQ(investments.buy(2, 999).refused, "已经购买过投资计划。");
    EXPECT_EQ(investments.buy(1, 999).refused, "已经购买过投资计划。");
    // At level 7 only reward 1 is ready: reward 2 needs level 10, and reward 3 has its level but
    // belongs to plan 2, which was not bought.
    EXPECT_EQ(seen(*investments.state(7)), (Seen{{1}, {1}, {}}));

    EXPECT_EQ(investments.claim(2, 7).refused, "等级不足，无法领取。");
    // Level 99 rules out the level as the reason, which leaves the missing plan here and the
    // unknown id in the next claim.
    EXPECT_EQ(investments.claim(3, 99).refused, "尚未购买该投资计划。");
    EXPECT_EQ(investments.claim(9, 99).refused, "没有这个投资奖励。");
    const auto paid = investments.claim(1, 7);
    EXPECT_EQ(paid.refused, "");
    EXPECT_EQ(std::tuple(paid.diamonds, paid.gold, paid.item, paid.count), std::tuple(20, 500, 1002, 1));
    EXPECT_EQ(investments.claim(1, 7).refused, "该奖励已经领取过了。");
    // A claimed reward stays in the ready list and is also in the taken list, so a reader of the
    // state has to check both. Reward 2 joins at exactly level 10.
    EXPECT_EQ(seen(*investments.state(10)), (Seen{{1}, {1, 2}, {1}}));

    // A restart keeps what was bought and taken.
    server::game::StateWriter out;
    investments.save(out);
    // The plans are passed in again, while the null seed leaves load() as the only source of the
    // purchase and the claim.
    Investments again(plans(), nullptr);
    server::game::StateReader in(out.bytes());
    again.load(in);
    in.end();
    EXPECT_EQ(seen(*again.state(10)), (Seen{{1}, {1, 2}, {1}}));
    EXPECT_EQ(again.claim(1, 10).refused, "该奖励已经领取过了。");
}

// The seed's ready list is empty, yet the state shows rewards 1 and 2 as ready: that list is
// worked out from the bought plan and the level, not taken from the seed.
TEST(InvestmentsTest, TheSeedGivesThePlanAndTheTakenRewardsAndNoPlansMeansNothingToBuy) {
    msg::SCMD4700 seed;
    auto plan = std::make_shared<msg::SCMD4700PlanInfo>();
    plan->a_planId = Socket::Int8(1);
    seed.a_hasBuyPlanList = {plan};
    seed.b_canGetRewardList.clear();
    auto taken = std::make_shared<msg::SCMD4700hasRewardInfo>();
    taken->a_rewardId = Socket::Int16(1);
    seed.c_hasGetRewardList = {taken};
    Investments investments(plans(), &seed);
    EXPECT_EQ(seen(*investments.state(12)), (Seen{{1}, {1, 2}, {1}}));
    EXPECT_EQ(investments.claim(1, 12).refused, "该奖励已经领取过了。");
    EXPECT_EQ(investments.claim(2, 12).refused, "");

    // Without a plan table every id is unknown, so a purchase gets the same refusal as a wrong id,
    // and the state is empty instead of failing.
    Investments none(nullptr, nullptr);
    EXPECT_EQ(none.buy(1, 999).refused, "没有这个投资计划。");
    EXPECT_EQ(seen(*none.state(50)), Seen{});
}

}  // namespace
