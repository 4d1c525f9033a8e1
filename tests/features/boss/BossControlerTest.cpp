// The trial controller against the loopback peer: its requests byte for byte,
// every reply read from its bytes into the model, the dungeon area's marker and
// count after each, and the trial window from the view pool.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/boss/Module/bosstest/controler/BossControler.h"
#include "features/boss/Module/bosstest/model/BossProxy.h"
#include "features/boss/Module/bosstest/reuqest/BossRequest.h"
#include "features/boss/Module/bosstest/view/BossView.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/boss/support/BossEnv.h"

namespace bosstest {
namespace {

using Module::bosstest::controler::BossControler;
using Module::bosstest::model::BossProxy;
using Module::bosstest::reuqest::BossRequest;
using Bytes = std::vector<uint8_t>;

// The last two bytes repeat the command id, high byte first: 7 * 256 + 213 = 2005, and with 218 it
// is 2010.
const std::string kAsk2005 = "2005:0 2 7 213";
const std::string kAsk2010 = "2010:0 2 7 218";

class BossControl : public BossEnv {
protected:
    void SetUp() override {
        BossEnv::SetUp();
        if (!ready()) return;
        // The request sent by this registration is left in place on purpose for the first test to
        // check. Other tests that compare frames must drop it themselves.
        BossControler::instance()->onRegist();
    }
    // The order here must match the counters column of the reply cases, which are compared as
    // plain lists.
    static std::vector<int32_t> countersNow() {
        auto p = BossProxy::instance();
        return {p->times, p->totalTimes, p->freeTimes, p->consume, p->tiLi};
    }
};

TEST_F(BossControl, RequestsGoOutByteForByte) {
    EXPECT_EQ(frames(), std::vector<std::string>{kAsk2005}) << "the registration asks for the trial";
    // The second call must not add a second listener either. If it did, the one evt_vip_change
    // below would bring an extra 2005 into the expected frames.
    BossControler::instance()->onRegist();
    EXPECT_TRUE(frames().empty()) << "a second registration adds nothing";
    BossRequest::instance()->isOpenNewRequest();
    BossRequest::instance()->updateBossList();
    ::common::Events::GameDispatcher::sendNotify("evt_vip_change", runtime::Value(3));
    // In order: the 2010 from isOpenNewRequest, the 2005 from updateBossList and the 2005 caused
    // by the notice.
    EXPECT_EQ(frames(), (std::vector<std::string>{kAsk2010, kAsk2005, kAsk2005}));
    BossControler::instance()->onRemove();
    ::common::Events::GameDispatcher::sendNotify("evt_vip_change");
    EXPECT_TRUE(frames().empty()) << "removed, the controller no longer asks";
}

// The marker is on only when free tries are left and at least one boss is open. Its number is the
// count of free tries, not of bosses, and it drops to 0 whenever the marker is off.
TEST_F(BossControl, RepliesFillTheModelAndSetTheMarker) {
    struct Case {
        const char* name;
        std::function<void()> before;
        uint16_t id;
        Bytes body;
        std::vector<int32_t> counters;  // times, totalTimes, freeTimes, consume, tiLi
        std::vector<int32_t> open;
        std::vector<std::string> notices;
    };
    const auto shown = [](int32_t n) {
        return std::vector<std::string>{"NEW_TIP_STATUS_CHANGE 2 true",
                                        "MAIN_TAB_MSG_CHANGE 2 255 " + std::to_string(n)};
    };
    const std::vector<std::string> hidden = {"NEW_TIP_STATUS_CHANGE 2 false", "MAIN_TAB_MSG_CHANGE 2 255 0"};
    // In the first body the four 255 bytes are the signed 32-bit value -1, the total that means no
    // limit. Its bosses arrive as 12, 3 and are listed as 3, 12. In the 2007 body the price ends
    // in 1, 44, which is 1 * 256 + 44 = 300.
    const std::vector<Case> cases = {
        {"state with free tries and bosses",
         [] {},
         2005,
         {0, 0, 0, 1, 255, 255, 255, 255, 0, 0, 0, 3, 0, 0, 0, 20, 0, 2, 0, 12, 0, 3, 0, 0, 0, 44},
         {1, -1, 3, 20, 44},
         {3, 12},
         shown(3)},
        {"state without free tries",
         [] {},
         2005,
         {0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 30, 0, 1, 0, 7, 0, 0, 0, 1},
         {2, 5, 0, 30, 1},
         {7},
         hidden},
        {"free tries but no boss",
         [] {},
         2005,
         {0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9},
         {0, 5, 2, 0, 9},
         {},
         hidden},
        {"a new boss while free tries are left",
         [] { counters(0, 5, 2, 0); },
         2006,
         {0, 7},
         {0, 5, 2, 0, 0},
         {7},
         shown(2)},
        {"counters after a fight, 16-bit and 32-bit",
         [] { BossProxy::instance()->addBoss(7); },
         2007,
         {0, 5, 0, 5, 0, 0, 0, 0, 1, 44, 0, 0, 0, 9},
         {5, 5, 0, 300, 9},
         {7},
         hidden},
        {"a 2010 flag only weighs the notices again",
         [] {
             // The reply carries just a flag, so the boss and the four free tries must already be
             // in the model. The counters and the list come out unchanged, and only the notices
             // are sent again.
             BossProxy::instance()->addBoss(3);
             counters(0, 5, 4, 0);
         },
         2010,
         {1},
         {0, 5, 4, 0, 0},
         {3},
         shown(4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The model is shared by all cases, so the open bosses and the counters are emptied before
        // each one sets up its own state.
        BossProxy::instance()->dispose();
        counters(0, 0, 0, 0);
        c.before();
        // Drops notices raised by the preparation, so the last check sees only what the reply
        // caused.
        events();
        ASSERT_TRUE(serverSendsBytes(c.id, c.body));
        EXPECT_EQ(countersNow(), c.counters);
        EXPECT_EQ(BossProxy::instance()->getList(), c.open);
        EXPECT_EQ(events(), c.notices);
    }
}

TEST_F(BossControl, TheWindowComesFromThePoolAndGoesBackOnceSlidAway) {
    // Takes out the 2005 sent by the registration in SetUp, so the frames below belong to the
    // window.
    frames();
    auto ctrl = BossControler::instance();
    windowEvent(BossControler::KEY);
    auto page = ctrl->view();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->key(), 255);
    windowEvent(BossControler::KEY);
    EXPECT_EQ(ctrl->view(), page) << "shown again, not made twice";
    // Each opening asks for the state again, even when the window is already there.
    EXPECT_EQ(frames(), (std::vector<std::string>{kAsk2005, kAsk2005}));

    page->splitBorn();  // the opening slide ends: the window stays
    EXPECT_EQ(ctrl->view(), page);
    // Only the closing slide's end gives the window back to the pool and clears the controller's
    // view.
    page->splitBack();
    EXPECT_EQ(ctrl->view(), nullptr);
    windowEvent(BossControler::KEY);
    // The test still holds page, so the old window is alive and an equal pointer really means the
    // same object.
    EXPECT_EQ(ctrl->view(), page) << "the pooled window comes back";
    page->splitBack();
    // After the second closing the window can be found in the pool under the key it was opened
    // with.
    EXPECT_EQ(GameBase::Main::model::ViewPool::GetInstance().GetView(BossControler::KEY), page);
}

}  // namespace
}  // namespace bosstest
