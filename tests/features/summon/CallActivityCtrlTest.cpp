// The summon event's controller against the test peer: the frames of its two
// requests, which ranking replies reach the model, and the claim's notice.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "features/summon/Module/YingLingNew/CallActivity/controller/YLCallActivityCtrl.h"
#include "features/summon/Module/YingLingNew/CallActivity/model/YLCallActivityManager.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/features/summon/support/CallEnv.h"
#include "ui/Module/sysTips/SysController.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

// Declares the summon installer, which the claim notice test calls by hand as
// velmora::features::install_summon().
VELMORA_FEATURE_MODULE_DECLARATION(summon);

using namespace calltest;
using Ctrl = Module::YingLingNew::CallActivity::controller::YLCallActivityCtrl;
using Manager = Module::YingLingNew::CallActivity::model::YLCallActivityManager;

namespace {

class CallCtrl : public CallEnv {
protected:
    // The controller is fetched after the base fixture is up. When that is not ready, ctrl stays
    // null and the early return leaves the rest undone.
    void SetUp() override {
        CallEnv::SetUp();
        if (!ready()) return;
        ctrl = Ctrl::instance();
    }
    void TearDown() override {
        // Released before the base teardown, the reverse of the order in SetUp.
        ctrl.reset();
        CallEnv::TearDown();
    }
    std::shared_ptr<Ctrl> ctrl;
};

TEST_F(CallCtrl, RequestsGoOutAsDeclared) {
    // Empties the record of sent frames, so the count of three below covers these requests and
    // nothing from the setup.
    session.takeSent();
    ctrl->reqRank(7);
    ctrl->reqReward(9);
    // Both bytes of 0x0102 differ and neither is zero, so the body {1, 2} shows that the full 16
    // bits go out, high byte first. The ids work the same way: 0x051A is 1306 for the ranking,
    // 0x051E is 1310 for the claim.
    ctrl->reqRank(0x0102);
    auto frames = session.takeSent();
    ASSERT_EQ(frames.size(), 3u);
    // Length (16 bits, with the id), id, then the kind in 16 bits.
    EXPECT_EQ(frames[0].frame, (std::vector<uint8_t>{0, 4, 0x05, 0x1A, 0, 7}));
    EXPECT_EQ(frames[1].frame, (std::vector<uint8_t>{0, 4, 0x05, 0x1E, 0, 9}));
    EXPECT_EQ(frames[2].body, (std::vector<uint8_t>{1, 2}));
}

TEST_F(CallCtrl, DiamondRankingRepliesAreLeftToTheirFeature) {
    // The kinds sent lie on both sides of the range 11 to 15: 6 and 9 below it, 16 just above. A
    // filter that is one too wide at the upper end would lose 16, one too narrow would let 15
    // through.
    for (int32_t kind : {6, 9, 11, 13, 15, 16}) ASSERT_TRUE(serverRanks(kind, 0, {{1, 20, "Bo"}})) << kind;
    for (int32_t kind : {6, 9, 16}) EXPECT_NE(Manager::instance()->getListByType(kind), nullptr) << kind;
    for (int32_t kind : {11, 12, 13, 14, 15}) EXPECT_EQ(Manager::instance()->getListByType(kind), nullptr) << kind;
}

TEST_F(CallCtrl, TheClaimNoticeMarksKindNineTaken) {
    // Both sides are set up before the notice goes out, since the test itself never calls the
    // model to mark the reward.
    velmora::features::install_summon();
    Module::sysTips::SysController::getInstance();
    std::vector<std::string> events;
    auto sub = Manager::instance()->addEventListener(
        Manager::EVENT_GET_REWARD_SUCC,
        runtime::Listener([&](common::Events::ParamEvent* e) { events.push_back(e->param.toString()); }));
    // The reply carries flag 0, so the reward starts as not taken and the later change can come
    // from the notice alone.
    ASSERT_TRUE(serverRanks(9, 0, {{1, PLAYER, "Ann"}}));
    ASSERT_FALSE(Manager::instance()->hasGetReward(9));
    auto notice = std::make_shared<Socket::sysCmd::SCMD9002>();
    notice->a_ErrCode = Socket::Int16(4801);
    notice->b_Content = "taken";
    ASSERT_TRUE(session.serverSends(9002, notice));
    EXPECT_TRUE(Manager::instance()->hasGetReward(9));
    // One event, with the kind as its parameter: the claim is reported once and for kind 9.
    EXPECT_EQ(events, (std::vector<std::string>{"9"}));
    // The notice has text, yet no tip is on show afterwards: this code is handled as a claim
    // result instead of a message to the player.
    EXPECT_TRUE(common::uiComponents::manager::TipsManager::showing().kind.empty());
}

}  // namespace
