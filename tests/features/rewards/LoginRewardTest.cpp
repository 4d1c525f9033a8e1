// The consecutive-login rewards: the card table by turn, the model's queries
// before and after the state, and the controller's frames and answers
// (3902, 3903, 9002 codes 903 and 904) against the loopback peer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "features/rewards/Module/continueLoginReward/controller/ContinueLoginRewardController.h"
#include "features/rewards/Module/continueLoginReward/model/ContinueLoginRewardManager.h"
#include "features/rewards/Module/continueLoginReward/vo/LoginRewardEvent.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/rewards/support/RewardsEnv.h"

namespace rewardstest {
namespace {

using Module::continueLoginReward::controller::ContinueLoginRewardController;
using Module::continueLoginReward::model::ContinueLoginRewardManager;
using Strings = std::vector<std::string>;

// Writes the table rows of one turn. The id is turn * 10 + n, so cards(2, 3) gives 21 to 23, while
// rewardId starts again at 1 in every turn. A reward id therefore names a card only together with
// its turn.
std::string cards(int32_t turn, int32_t count) {
    std::string rows;
    for (int32_t n = 1; n <= count; ++n)
        rows += "<item id=\"" + std::to_string(turn * 10 + n) + "\" turn=\"" + std::to_string(turn) + "\" rewardId=\"" +
                std::to_string(n) + "\" goodsId=\"" + std::to_string(5000 + n) + "\" quality=\"" + std::to_string(n) +
                "\" desc=\"card " + std::to_string(n) + "\"/>";
    return rows;
}

// turn, draws left, reward ids taken
std::vector<uint8_t> state(int32_t turn, int32_t left, const std::vector<int32_t>& taken) {
    Wire w;
    // The count must equal the number of ids written after it.
    w.i8(turn).i8(left).i16(static_cast<int32_t>(taken.size()));
    for (int32_t id : taken) w.i8(id);
    return w.bytes;
}

// The tests send 3902 states and 3903 answers to a model that the controller fills, and count the
// change events in between. The model is queried directly, so most checks need no view.
class LoginRewards : public RewardsEnv {
protected:
    void SetUp() override {
        RewardsEnv::SetUp();
        if (!ready()) return;
        // Turn 1 with six cards, turn 2 with four (a hero card among them), out of document order.
        table(ContinueLoginRewardManager::TABLE,
              cards(2, 3) + R"(<item id="24" turn="2" rewardId="4" yingLingId="7" yingLingNUm="2"/>)" + cards(1, 6));
        ctrl = ContinueLoginRewardController::getInstance();
        model = ContinueLoginRewardManager::getInstance();
        // The listener captures this fixture, so the subscription is kept in a member and dropped
        // in TearDown before the base class takes the environment down.
        mSub = ::common::Events::GameDispatcher::addNotify(
            Module::continueLoginReward::vo::LoginRewardEvent::LOGINI_REARD_INFO_CHANGE,
            runtime::Listener([this] { ++changes; }));
    }
    void TearDown() override {
        mSub = {};
        RewardsEnv::TearDown();
    }
    std::shared_ptr<ContinueLoginRewardController> ctrl;
    std::shared_ptr<ContinueLoginRewardManager> model;
    int changes = 0;
    runtime::Subscription mSub;
};

TEST_F(LoginRewards, BeforeTheFirstStateEveryQueryIsEmpty) {
    EXPECT_EQ(model->getLeftTime(), 0);
    EXPECT_EQ(model->getCountByTurn(), 0);
    EXPECT_EQ(model->getRewardVoByTurnId(), nullptr);
    EXPECT_FALSE(model->isHasGetReward(1));
    // Without a state the answer is true, unlike the answer for a state whose turn has no rows,
    // which is false in the next test.
    EXPECT_TRUE(model->isNotShow()) << "the welfare entry stays without a state";
}

TEST_F(LoginRewards, StatesAnswerTheQueriesByTurn) {
    struct Case {
        const char* name;
        std::vector<uint8_t> body;
        int32_t left, count;
        std::vector<int32_t> takenIds;
        // Read this as "the turn still has cards to take". Five taken of six gives true and six of
        // six gives false, and so does turn 9, where 0 taken of 0 rows leaves nothing open.
        bool notShow;
    };
    const std::vector<Case> cases = {
        {"nothing taken, two draws", state(1, 2, {}), 2, 6, {}, true},
        {"five of six taken", state(1, 1, {1, 2, 3, 4, 6}), 1, 6, {1, 2, 3, 4, 6}, true},
        {"all six taken", state(1, 0, {1, 2, 3, 4, 5, 6}), 0, 6, {1, 2, 3, 4, 5, 6}, false},
        {"the short turn", state(2, 1, {4}), 1, 4, {4}, true},
        {"a turn without rows", state(9, 3, {}), 3, 0, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter runs on through all the cases, so each one is compared with its own starting
        // value. One state must raise exactly one event.
        const int before = changes;
        ASSERT_TRUE(serverSendsBytes(3902, c.body));
        EXPECT_EQ(changes, before + 1);
        EXPECT_EQ(model->getLeftTime(), c.left);
        EXPECT_EQ(model->getCountByTurn(), c.count);
        // All six ids are asked even for the short turn. The case before it had 1 to 6 taken, so
        // an id that survived from the old state would show up here: a state replaces the taken
        // list and does not add to it.
        for (int32_t id = 1; id <= 6; ++id) {
            const bool taken = std::find(c.takenIds.begin(), c.takenIds.end(), id) != c.takenIds.end();
            EXPECT_EQ(model->isHasGetReward(id), taken) << id;
        }
        EXPECT_EQ(model->isNotShow(), c.notShow);
    }
}

TEST_F(LoginRewards, TurnRowsKeepTableOrderAndFindCardsByRewardId) {
    // Turn 2 stands first in the table and turn 1 after it, so the rows must be picked by their
    // turn attribute. The hero card was written last and has to come out at index 3.
    ASSERT_TRUE(serverSendsBytes(3902, state(2, 1, {})));
    const auto* turn = model->getRewardVoByTurnId();
    ASSERT_NE(turn, nullptr);
    ASSERT_EQ(turn->size(), 4u);
    EXPECT_EQ((*turn)[0]->goodsId, 5001);
    EXPECT_EQ((*turn)[0]->desc, "card 1");
    EXPECT_EQ((*turn)[3]->yingLingId, 7);
    EXPECT_EQ((*turn)[3]->yingLingNUm, 2);
    EXPECT_EQ((*turn)[3]->goodsId, 0) << "a missing attribute reads as 0";
    // Reward id 3 exists in both turns, as rows 13 and 23. The current turn decides, so the answer
    // is 23.
    EXPECT_EQ(model->getRewardVoByRewardId(3)->id, 23);
    EXPECT_EQ(model->getRewardVoByRewardId(7), nullptr);
}

TEST_F(LoginRewards, AMissingTableLeavesEveryTurnEmpty) {
    // The table is spoiled before the first state arrives. The model must take text it cannot
    // parse as a table without rows.
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + ContinueLoginRewardManager::TABLE, "not xml <");
    ASSERT_TRUE(serverSendsBytes(3902, state(1, 2, {})));
    EXPECT_EQ(model->getCountByTurn(), 0);
    EXPECT_EQ(model->getRewardVoByRewardId(1), nullptr);
    EXPECT_FALSE(model->isNotShow());
    // The draws left come from the state alone, so they survive the loss of the table.
    EXPECT_EQ(model->getLeftTime(), 2);
}

TEST_F(LoginRewards, RequestsGoOutAndADrawWaitsForTheNextState) {
    EXPECT_TRUE(frames().empty()) << "the first-data step asks for the state, not the controller's making";
    ctrl->toGetRewardInfos();
    // The two requests differ by one letter: toGetRewardInfos asks for the state with 3902, and
    // toGetRewardInfo draws a card with 3903. Mixing them up would spend a draw.
    ctrl->toGetRewardInfo();
    // Showing the view asks for the state again, which accounts for the second 3902.
    ctrl->showLoginRewardView();
    EXPECT_EQ(frames(), (Strings{"3902:", "3903:", "3902:"}));
    EXPECT_NE(ctrl->view(), nullptr);

    ASSERT_TRUE(serverSendsBytes(3903, Wire().i8(5).bytes));
    // The answer is only stored: the id in selectRewardId and the pending draw in isnowGet. The
    // view uses both when the next state comes, since that is when the taken list includes the new
    // card.
    EXPECT_EQ(model->selectRewardId, 5);
    EXPECT_TRUE(model->isnowGet);
    EXPECT_EQ(changes, 0) << "the draw's answer raises nothing; the next state starts the reveal";
    ASSERT_TRUE(serverSendsBytes(3902, state(1, 0, {5})));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(model->isnowGet) << "the open pop-up took it to start the reveal";
}

TEST_F(LoginRewards, RefusedDrawsShowTheirWarnings) {
    struct Case {
        int32_t code;
        std::string tip;
    };
    for (const auto& c : std::vector<Case>{{903, "WarnTip: t1614"}, {904, "WarnTip: t1615"}, {905, ""}, {4900, ""}}) {
        SCOPED_TRACE(c.code);
        // A tip left by the case before would otherwise be read as the answer to this code.
        clearTip();
        ASSERT_TRUE(notice(c.code));
        EXPECT_EQ(tip(), c.tip);
        // The flag is set by a 3903 answer, and a refused draw never gets one.
        EXPECT_FALSE(model->isnowGet) << "a refusal changes no state";
    }
}

}  // namespace
}  // namespace rewardstest
