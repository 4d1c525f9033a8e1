// The transfer request: the page's flag order against the order on the wire.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "features/herogrowth/Module/YingLingNew/YLDeliver/controller/YLDeliverCtrl.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ServerSession.h"
#include "tests/support/Singletons.h"

using Module::YingLingNew::YLDeliver::controller::YLDeliverCtrl;
using testsupport::runLoopUntil;

namespace {

class DeliverController : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.connect()); }
    void TearDown() override { velmora::testing::endAllSingletons(); }
    testsupport::ServerSession session;
};

TEST_F(DeliverController, FlagsTravelInWireOrder) {
    struct Case {
        // Arguments after the two ids: normal, aoyi, lead, talent, advance, vocation, autoBuy.
        std::vector<int32_t> flags;
        // On the wire: aoyi, lead, talent, advance, vocation, normal, autoBuy.
        std::vector<uint8_t> wire;
    };
    const std::vector<Case> cases = {
        {{1, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 1, 1}},
        {{0, 1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}},
        {{0, 0, 1, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0}},
        {{0, 0, 0, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0, 0}},
        {{0, 0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 1, 0, 0}},
        {{1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1}},
        {{0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
    };
    auto ctrl = YLDeliverCtrl::getInstance();
    for (const auto& c : cases) {
        const auto& f = c.flags;
        ctrl->req_deliver(7, 0x01020304, f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
    }
    ASSERT_TRUE(runLoopUntil([&] { return session.peer().received().size() >= cases.size(); }));
    const auto& frames = session.peer().received();
    for (size_t i = 0; i < cases.size(); ++i) {
        std::vector<uint8_t> want{0, 0, 0, 7, 1, 2, 3, 4};  // receiving, then giving hero
        want.insert(want.end(), cases[i].wire.begin(), cases[i].wire.end());
        EXPECT_EQ(frames[i].id, 1541);
        EXPECT_EQ(frames[i].body, want) << i;
    }
}

}  // namespace
