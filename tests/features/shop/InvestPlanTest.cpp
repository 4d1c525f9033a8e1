// Investment: the definitions of 4703 merged by id, the state of 4700 and the
// questions asked of it (the home page's too), the 4700-4703 frames with one
// investment out at a time, the plans page (default plan, lock, VIP and diamond
// checks, the activity's countdown) and the rewards page (bags by grade, default
// selection, level bar, claim tips).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "features/shop/Module/investPlan/controller/InvestPlanCtr.h"
#include "features/shop/Module/investPlan/model/InvestPlanMgr.h"
#include "features/shop/Module/investPlan/view/InvestPlanRewardView.h"
#include "features/shop/Module/investPlan/view/InvestPlanView.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "mainscreen/Module/mainpage/controller/MainpageShopAsks.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/shop/support/ShopEnv.h"

namespace shoptest {
namespace {

using ::common::Events::GameDispatcher;
using Module::investPlan::controller::InvestPlanCtr;
using Module::investPlan::model::InvestPlanMgr;
using Module::mainpage::controller::MainpageQuery;
using Strings = std::vector<std::string>;

// A plan as the tests vary it. The remaining wire fields are fixed or derived from the price in
// definitions().
struct Plan {
    int32_t id, price, rate;
    std::string name = "Plan";
};
// A reward of one plan, where plan is the id of the plan it belongs to and grade is the level it
// is reached at.
struct Award {
    int32_t id, grade, plan, item = SWORD;
};

// Writes the body of a 4703: a counted list of plans, then a counted list of rewards. Field order
// and widths are the wire format, so a change here has to match what the client reads. A plan
// priced 200 returns 200 * 3 = 600 diamonds, plus 500 gold and two Helms. A reward of grade 40
// gives 40 * 100 = 4000 gold and 40 * 10 = 400 diamonds.
Wire definitions(const std::vector<Plan>& plans, const std::vector<Award>& awards) {
    Wire w;
    w.i16(static_cast<int32_t>(plans.size()));
    for (const auto& p : plans)
        w.i8(p.id).str(p.name).i32(p.price).i32(500).i32(p.price * 3).i16(p.rate).i16(HELM).i16(2);
    w.i16(static_cast<int32_t>(awards.size()));
    for (const auto& a : awards)
        w.i8(a.id).i8(a.grade).i8(a.plan).i16(a.item).i8(1).i32(a.grade * 100).i32(a.grade * 10);
    return w;
}

// Writes the body of a 4700 as three counted lists in fixed order: bought plans, reached rewards,
// claimed rewards. Plan ids take one byte and reward ids two.
Wire state(const std::vector<int32_t>& bought, const std::vector<int32_t>& reached,
           const std::vector<int32_t>& claimed) {
    Wire w;
    w.i16(static_cast<int32_t>(bought.size()));
    for (int32_t id : bought) w.i8(id);
    w.i16(static_cast<int32_t>(reached.size()));
    for (int32_t id : reached) w.i16(id);
    w.i16(static_cast<int32_t>(claimed.size()));
    for (int32_t id : claimed) w.i16(id);
    return w;
}

class Invest : public ShopEnv {
protected:
    void SetUp() override {
        ShopEnv::SetUp();
        // If the base could not get the environment ready, the controller is not created and both
        // pointers stay null.
        if (!ready()) return;
        ctrl = InvestPlanCtr::getInstance();
        model = InvestPlanMgr::getInstance();
        // The request arrives at the peer with a delay, so the test waits for it. Reading it with
        // frames() also takes it out of the record, and each test starts with nothing received.
        until([&] { return !session.peer().received().empty(); });
        EXPECT_EQ(frames(), Strings{"4700:"}) << "made, the controller asks for the state";
    }
    // The fixture's own references go first, so they do not keep the controller and the model
    // alive while the base takes the environment down.
    void TearDown() override {
        ctrl.reset();
        model.reset();
        ShopEnv::TearDown();
    }
    // Asks through the same seam as the home page. The answer is a number, so yes and no arrive as
    // 1 and 0.
    static double home(MainpageQuery query) {
        return common::Seams::Seam<Module::mainpage::controller::MainpageShopAsks>::ask().count(query);
    }
    // The rewards of plan 3 are sent as grades 40, 10, 30 on purpose: a list that was not sorted
    // by grade would be noticed. Plan 1 has a single reward and plan 2 has none.
    void threePlans() {
        push(4703, definitions({{1, 100, 120, "Bronze"}, {2, 200, 150, "Silver"}, {3, 300, 200, "Gold"}},
                               {{11, 40, 3}, {12, 10, 3}, {13, 30, 3}, {21, 20, 1}})
                       .bytes);
    }
    // Opens the page by its event, as the game does, and then takes it from the controller. A
    // failed build is reported here but does not stop the test, which is why callers assert the
    // pointer before using it.
    std::shared_ptr<Module::investPlan::view::InvestPlanView> plansPage() {
        GameDispatcher::sendNotify("evt_show_ui_321");
        auto page = ctrl->planPage();
        EXPECT_TRUE(built(page));
        return page;
    }
    std::shared_ptr<Module::investPlan::view::InvestPlanRewardView> rewardsPage() {
        GameDispatcher::sendNotify("evt_show_ui_322");
        auto page = ctrl->rewardPage();
        EXPECT_TRUE(built(page));
        return page;
    }
    // Reads a text inside one reward cell. Cells are numbered from 1 in the skin.
    static std::string cell(const std::shared_ptr<Module::investPlan::view::InvestPlanRewardView>& page, int n,
                            const char* child) {
        return textOf(named(page->skin().get(), "_N_bitmap_lb" + std::to_string(n)), child);
    }
    static bool cellShows(const std::shared_ptr<Module::investPlan::view::InvestPlanRewardView>& page, int n,
                          const char* child) {
        return shown(named(page->skin().get(), "_N_bitmap_lb" + std::to_string(n)), child);
    }

    std::shared_ptr<InvestPlanCtr> ctrl;
    std::shared_ptr<InvestPlanMgr> model;
};

TEST_F(Invest, TheModelMergesDefinitionsAndAnswersFromTheState) {
    EXPECT_FALSE(model->isHasPlan(1) || model->isCanGetReward(11) || model->ishasGetReward(11) || model->ishasPlan() ||
                 model->isHasReward())
        << "no state yet";
    threePlans();
    // Plan 3 comes again under the same id and without rewards. It takes the new name and the rate
    // 0, while plans 1 and 2 and the three rewards of plan 3 remain.
    push(4703, definitions({{3, 999, 0, "New gold"}}, {}).bytes);
    ASSERT_EQ(model->plans().size(), 3u) << "a later reply adds and replaces, never removes";
    EXPECT_EQ(model->plan(3)->investName, "New gold");
    EXPECT_EQ(model->plan(3)->scaleStr, "0%");
    EXPECT_EQ(model->plan(2)->scaleStr, "150%");
    EXPECT_EQ(std::make_tuple(model->plan(2)->diamondNum, model->plan(2)->allDiamondNum, model->plan(2)->goldNum,
                              model->plan(2)->goodsId, model->plan(2)->goodsNum),
              std::make_tuple(200, 600, 500, HELM, 2));
    // The model hands out the rewards in the order sent, so id 11 with grade 40 comes first.
    // Sorting by grade is seen on the rewards page, not here.
    auto reward = model->getRewardListByPlanId(3);
    ASSERT_EQ(reward.size(), 3u);
    EXPECT_EQ(std::make_tuple(reward[0]->id, reward[0]->grade, reward[0]->goldNum, reward[0]->diamondNum,
                              reward[0]->needDiamond),
              std::make_tuple(11, 40, 4000, 400, 400));

    struct Case {
        const char* what;
        Wire body;
        bool hasPlan, hasReward;
    };
    // A plan stops counting as held once its last reward is claimed. Plan 3 still counts in the
    // third case because reward 13 is unclaimed, although it is not reached either. Plan 1 has
    // reward 21 alone, so claiming that ends it.
    const std::vector<Case> cases = {
        {"nothing bought", state({}, {}, {}), false, false},
        {"plan 3, one reached and unclaimed", state({3}, {11, 12}, {11}), true, true},
        {"plan 3, all reached ones claimed", state({3}, {11, 12}, {11, 12}), true, false},
        {"plan 1 with all its rewards claimed", state({1}, {21}, {21}), false, false},
    };
    for (const auto& c : cases) {
        // Each 4700 replaces the whole state, so the cases do not build on each other.
        push(4700, c.body.bytes);
        EXPECT_EQ(model->ishasPlan(), c.hasPlan) << c.what;
        EXPECT_EQ(model->isHasReward(), c.hasReward) << c.what;
        EXPECT_EQ(home(MainpageQuery::InvestHasPlan), c.hasPlan ? 1 : 0) << c.what;
        EXPECT_EQ(home(MainpageQuery::InvestReward), c.hasReward ? 1 : 0) << c.what;
    }
    push(4700, state({3}, {11, 12}, {11}).bytes);
    EXPECT_TRUE(model->isHasPlan(3));
    EXPECT_FALSE(model->isHasPlan(1));
    EXPECT_TRUE(model->isCanGetReward(12));
    EXPECT_FALSE(model->ishasGetReward(12));

    // The activity is reported from notice 47 of the welfare manager, not from the investment
    // state: the answer is 0 before the notice and 1 once one with an end in the future is there.
    EXPECT_EQ(home(MainpageQuery::InvestActivity), 0);
    Module::Welfare::module::WelfareManager::getInstance()->addHDNotice(47, static_cast<uint32_t>(NOW + 60), 0, true,
                                                                        true);
    EXPECT_EQ(home(MainpageQuery::InvestActivity), 1);
}

TEST_F(Invest, RequestsGoOutAsTheirFramesAndOneInvestmentAtATime) {
    ctrl->getInvestCfgInfo();
    ctrl->toGetInvestPlanInfoList();
    ctrl->toInvest(3);
    ctrl->toInvest(3);
    // Reward ids go out as two bytes, high byte first: 300 = 1 * 256 + 44, hence "1 44" in the
    // frame below. The claim is sent although an investment is still waiting for its answer.
    ctrl->toGetInvestReward(300);
    until([&] { return session.peer().received().size() >= 4; });
    EXPECT_EQ(frames(), (Strings{"4703:", "4700:", "4701:3", "4702:1 44"})) << "the second invest waits";
    EXPECT_TRUE(ctrl->investing());
    // Even a state without a bought plan ends the wait, so the controller does not look for the
    // plan it asked for. Without this the request for plan 2 would be held back like the second
    // one for plan 3.
    push(4700, state({}, {}, {}).bytes);
    ctrl->toInvest(2);
    until([&] { return !session.peer().received().empty(); });
    EXPECT_EQ(frames(), Strings{"4701:2"}) << "the state ended the wait";
    // A refusal brings no 4700, so the wait has to end on 9002 too, or no further investment could
    // be sent.
    push(9002, Wire().i16(5).str("refused").bytes);
    EXPECT_FALSE(ctrl->investing()) << "so does a refusal";
}

TEST_F(Invest, ThePlansPageSelectsPlanThreeUntilAPlanIsBoughtThenLocks) {
    threePlans();
    auto page = plansPage();
    ASSERT_TRUE(page);
    auto* skin = page->skin().get();
    // Texts appear as "T" and their number here, so "200T1251" is the price of plan 2 followed by
    // text 1251.
    EXPECT_EQ(textOf(skin, "_N_label_zs02"), "200T1251");
    EXPECT_EQ(textOf(skin, "_N_label_jh03"), "Gold");
    EXPECT_EQ(textOf(skin, "_N_label_bfb01"), "120%");
    EXPECT_EQ(textOf(skin, "_N_label_tz02"), "T1462");
    EXPECT_EQ(textOf(skin, "n_btn_buy"), "T1470");
    ASSERT_TRUE(page->selected());
    EXPECT_EQ(page->selected()->id, 3);
    // Opening the page writes the default choice into the model, which the rewards page reads
    // later.
    EXPECT_EQ(model->selectedPlanId, 3);
    EXPECT_TRUE(shown(skin, "_N_canvas_xz3"));
    EXPECT_FALSE(shown(skin, "_N_canvas_xz1"));
    // The summary follows the selected plan: 300 * 3 = 900 diamonds in total, 500 gold, and the
    // item's name.
    EXPECT_EQ(textOf(skin, "_N_label_djzh"), "T1247900，T1248500,Helm");
    EXPECT_FALSE(page->locked());
    tap(named(skin, "_N_bitmap_tz1"));
    EXPECT_EQ(model->selectedPlanId, 1);
    EXPECT_TRUE(shown(skin, "_N_canvas_xz1"));
    EXPECT_FALSE(shown(skin, "_N_canvas_xz3"));

    // VIP level and diamonds, each at and just below the bar.
    frames();
    struct Case {
        int32_t vipLevel;
        int64_t diamonds;
        std::string tipShown;
        Strings sent;
    };
    // Plan 1 is selected and costs 100. VIP 2 fails with plenty of diamonds, VIP 3 fails with 99,
    // and VIP 3 with exactly 100 passes, so both limits are inclusive.
    for (const auto& c : std::vector<Case>{{2, 1000, "VIP 3", {}}, {3, 99, "T1245", {}}, {3, 100, "", {"4701:1"}}}) {
        vip(c.vipLevel);
        Config::AccountInfo::diamond = c.diamonds;
        tap(named(skin, "n_btn_buy"));
        EXPECT_EQ(tip(), c.tipShown) << c.vipLevel << "/" << c.diamonds;
        // Waits only when a frame is due, since in the other cases none would come.
        if (!c.sent.empty()) until([&] { return !session.peer().received().empty(); });
        EXPECT_EQ(frames(), c.sent) << c.vipLevel << "/" << c.diamonds;
    }

    // The state answers the 4701 sent above as well as marking plan 1 as bought. The wait is over,
    // so what stops the buy button below is the lock and not a pending request.
    push(4700, state({1}, {}, {}).bytes);
    EXPECT_EQ(page->selected()->id, 1) << "the bought plan";
    EXPECT_TRUE(page->locked());
    tap(named(skin, "_N_bitmap_tz2"));
    EXPECT_EQ(tip(), "T1253");
    EXPECT_EQ(model->selectedPlanId, 1);
    tap(named(skin, "n_btn_buy"));
    EXPECT_EQ(tip(), "T1253");
    EXPECT_TRUE(frames().empty());
}

TEST_F(Invest, WithoutPlanThreeNothingIsSelectedAndInvestSendsNothing) {
    // The page's default is plan 3 by id. With plan 1 alone it does not fall back to another plan,
    // and the selected id stays 0.
    push(4703, definitions({{1, 100, 120}}, {}).bytes);
    auto page = plansPage();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->selected());
    EXPECT_EQ(model->selectedPlanId, 0);
    // VIP level and diamonds are more than enough, so the missing selection is the one thing left
    // that can stop the request. It does so without a tip.
    vip(5);
    Config::AccountInfo::diamond = 1000;
    frames();
    tap(named(page->skin().get(), "n_btn_buy"));
    EXPECT_EQ(tip(), "");
    EXPECT_TRUE(frames().empty());
}

TEST_F(Invest, TheActivityCountdownRunsUntilItsEndAndStopsInThePool) {
    threePlans();
    auto page = plansPage();
    ASSERT_TRUE(page);
    // The notice comes after the page was opened, so onActive() is called again for the page to
    // pick up the end time and start counting.
    Module::Welfare::module::WelfareManager::getInstance()->addHDNotice(47, static_cast<uint32_t>(NOW + 90), 0, true,
                                                                        true);
    page->onActive();
    EXPECT_TRUE(page->counting());
    const std::string running = textOf(page->skin().get(), "_N_label_sj02");
    EXPECT_NE(running, "");
    // Server time moves 10 seconds past the end, then the clock and the event loop run so that a
    // due tick is handled. The tick after the end must not overwrite the label.
    serverNow(NOW + 100);
    session.clock().advance(500);
    runtime::EventLoop::instance().runPending();
    EXPECT_EQ(textOf(page->skin().get(), "_N_label_sj02"), running) << "over: the label keeps its text";
    // A page in the pool is kept for reuse, so its timer has to be stopped here or it would go on
    // ticking for a hidden page.
    page->OnPutIntoPool();
    EXPECT_FALSE(page->counting());
}

TEST_F(Invest, TheRewardsPageShowsBagsByGradeAndChoosesTheLastReachedUnclaimed) {
    threePlans();
    // The page shows the rewards of the plan selected in the model, so this has to be set before
    // it opens.
    model->selectedPlanId = 3;
    Config::AccountInfo::level = 35;
    // Rewards 12 (grade 10) and 13 (grade 30) are reached and 12 is claimed, which leaves 13 as
    // the one to choose. Reward 11 (grade 40) is not reached.
    push(4700, state({3}, {12, 13}, {12}).bytes);
    auto page = rewardsPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(textOf(page->skin().get(), "_N_btn_lq01"), "T1472");
    EXPECT_EQ((Strings{cell(page, 1, "_N_label_dj"), cell(page, 2, "_N_label_dj"), cell(page, 3, "_N_label_dj")}),
              (Strings{"LV10", "LV30", "LV40"}));
    EXPECT_FALSE(shown(page->skin().get(), "_N_bitmap_lb4")) << "no fourth reward";
    ASSERT_TRUE(page->selected());
    EXPECT_EQ(page->selected()->grade, 30);
    EXPECT_TRUE(cellShows(page, 2, "_N_canvas_kuang"));
    EXPECT_FALSE(cellShows(page, 1, "_N_canvas_kuang"));
    EXPECT_TRUE(cellShows(page, 1, "_N_bitmap_ylq")) << "claimed";
    EXPECT_FALSE(cellShows(page, 2, "_N_bitmap_ylq"));
    EXPECT_TRUE(page->claimEnabled());
    EXPECT_EQ(textOf(page->skin().get(), "_N_label_LV"), "LV.35");
    EXPECT_EQ(textOf(page->skin().get(), "_N_label_zs"), "300");
    EXPECT_EQ(textOf(page->skin().get(), "_N_label_djmz"), "Sword");
    // The bar measures the player's level against the highest grade shown: level 35 of 40.
    EXPECT_NEAR(page->barWidth(), page->fullBarWidth() * 35.0 / 40.0, 0.01);

    frames();
    tap(named(page->skin().get(), "_N_btn_lq01"));
    until([&] { return !session.peer().received().empty(); });
    EXPECT_EQ(frames(), Strings{"4702:0 13"});

    // Cell 1 is grade 10, claimed already. Being reached is enough to enable the button, so the
    // claim itself has to check for this and show a tip in place of a request.
    page->onRwardItemClickHandler(1);
    EXPECT_EQ(page->selected()->grade, 10);
    tap(named(page->skin().get(), "_N_btn_lq01"));
    EXPECT_EQ(tip(), "T1252") << "claimed, although the button is enabled";
    page->onRwardItemClickHandler(3);
    EXPECT_EQ(page->selected()->grade, 40);
    EXPECT_FALSE(page->claimEnabled());
    // The tap still gets through to the handler while the button counts as disabled, and the
    // handler answers with the tip for a reward that is not reached.
    tap(named(page->skin().get(), "_N_btn_lq01"));
    EXPECT_EQ(tip(), "T1246");
    // Plan 3 fills three cells, so cell 5 has no reward behind it and the selection stays on grade
    // 40.
    page->onRwardItemClickHandler(5);
    EXPECT_EQ(page->selected()->grade, 40) << "an empty cell selects nothing";
    EXPECT_TRUE(frames().empty());
}

TEST_F(Invest, TheBarAndTheSelectionWithoutRewardsOrWithTooMany) {
    threePlans();
    struct Case {
        int32_t level;
        double fraction;
    };
    model->selectedPlanId = 3;
    // Nothing is bought or reached, yet the bar still moves below, since it depends on the
    // player's level and not on the state. Level 20 of 40 gives 0.5, and level 55 is capped at a
    // full bar.
    push(4700, state({}, {}, {}).bytes);
    auto page = rewardsPage();
    ASSERT_TRUE(page);
    for (const auto& c : std::vector<Case>{{20, 0.5}, {40, 1.0}, {55, 1.0}, {0, 0.0}}) {
        Config::AccountInfo::level = c.level;
        page->updateUI();
        EXPECT_NEAR(page->barWidth(), page->fullBarWidth() * c.fraction, 0.01) << c.level;
        EXPECT_EQ(page->selected()->grade, 10) << "nothing reached: the lowest";
        EXPECT_FALSE(page->claimEnabled());
    }

    // Plan 2 has no rewards at this point, so there is no highest grade to divide by and nothing
    // to select. The claim button must cope with the empty selection and shows the same tip as for
    // an unreached reward.
    model->selectedPlanId = 2;
    page->updateUI();
    EXPECT_FALSE(page->selected());
    EXPECT_EQ(page->barWidth(), 0) << "no rewards: an empty bar";
    tap(named(page->skin().get(), "_N_btn_lq01"));
    EXPECT_EQ(tip(), "T1246");

    std::vector<Award> many;
    // Eight rewards for plan 2 with grades falling from 80 (i = 1) to 10 (i = 8), two more than
    // the page has cells for and in reverse order.
    for (int32_t i = 1; i <= 8; ++i) many.push_back({40 + i, 10 * (9 - i), 2});
    // The plan list is empty, but plans already known stay, so the rewards join the existing plan
    // 2.
    push(4703, definitions({}, many).bytes);
    page->updateUI();
    EXPECT_EQ(cell(page, 1, "_N_label_dj"), "LV10");
    EXPECT_EQ(cell(page, 6, "_N_label_dj"), "LV60") << "the first six by grade";
    // Grades 10 to 60 fill the six cells, so level 30 gives 30 / 60 = 0.5. Measured against the
    // hidden grade 80 it would be 0.375.
    Config::AccountInfo::level = 30;
    page->updateUI();
    EXPECT_NEAR(page->barWidth(), page->fullBarWidth() * 0.5, 0.01) << "towards the highest shown";
}

}  // namespace
}  // namespace shoptest
