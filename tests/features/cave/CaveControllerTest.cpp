// The cave controller against the loopback peer: every request byte for byte,
// 5200 and 5201 into the model and onto the bus, the coloured notices and
// their time, and the revive question of 5207.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "features/cave/Module/cave/controller/CaveCtrl.h"
#include "features/cave/Module/cave/manager/CaveMgr.h"
#include "features/cave/Module/cave/vo/CaveInstance.h"
#include "net/Socket/caveCmd/SCMD5200.h"
#include "net/Socket/caveCmd/SCMD5201.h"
#include "net/Socket/caveCmd/SCMD5206.h"
#include "net/Socket/caveCmd/SCMD5207.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/cave/support/CaveEnv.h"
#include "tests/support/LoopWait.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace cavetest {
namespace {

using ::common::Events::GameDispatcher;
using Module::cave::controller::CaveCtrl;
using Module::cave::vo::CaveInstance;
namespace msg = Socket::caveCmd;

// Drives the controller through messages pushed as if from the server. Results are read in four
// places: the frames it sends, the model, the open notice or alert, and the three counters, which
// bus listeners raise. The base fixture must come up first, since ctrl is taken after connect().
class CaveControl : public CaveEnv {
protected:
    void SetUp() override {
        CaveEnv::SetUp();
        if (!ready()) return;
        connect();
        ctrl = CaveCtrl::getInstance();
        mBus += GameDispatcher::addNotify(CaveInstance::CAVE_BLOCK_CHANGE, runtime::Listener([this] { ++changes; }));
        mBus += GameDispatcher::addNotify(CaveInstance::CAVE_GRID_CHANGE, runtime::Listener([this] { ++grids; }));
        mBus += GameDispatcher::addNotify(CaveInstance::CAVE_SHOW_MOVE_TIPS, runtime::Listener([this] { ++moves; }));
    }
    void TearDown() override {
        // The listeners capture this fixture, so they leave the bus before the controller is
        // released and the base is torn down. After an early return from SetUp both steps find
        // nothing to do.
        mBus.clear();
        ctrl.reset();
        CaveEnv::TearDown();
    }
    void notice(int32_t type, const std::string& text) {
        auto m = std::make_shared<msg::SCMD5206>();
        m->a_type = Socket::Int8(type);
        m->b_des = text;
        push(5206, m);
    }
    void price(int32_t cost) {
        auto m = std::make_shared<msg::SCMD5207>();
        m->a_cost = Socket::Int16(cost);
        push(5207, m);
    }
    // Moves the clock and lets the timers due run.
    void wait(double ms) {
        session.clock().advance(ms);
        testsupport::runLoopUntil([] { return true; });
    }
    std::string shownNotice() const {
        auto* tip = ctrl->shownNotice();
        return tip ? tip->data().toString() : "<none>";
    }
    std::shared_ptr<CaveCtrl> ctrl;
    int changes = 0;
    int grids = 0;
    int moves = 0;
    runtime::Subscriptions mBus;
};

TEST_F(CaveControl, EveryRequestGoesOutByteForByte) {
    struct Case {
        std::function<void(CaveCtrl&)> call;
        std::string frame;
    };
    // Both numbers of 5202 travel as two bytes, high byte first: 300 is 1 * 256 + 44, sent as "1
    // 44", and 258 is sent as "1 2". Values above 255 are here to catch a lost high byte or
    // swapped arguments.
    const std::vector<Case> cases = {
        {[](auto& c) { c.reqCaveInfo(); }, "5200:"},
        {[](auto& c) { c.clickBlock(8, 2); }, "5202:0 8 0 2"},
        {[](auto& c) { c.clickBlock(300, 258); }, "5202:1 44 1 2"},
        {[](auto& c) { c.reset(); }, "5204:"},
        {[](auto& c) { c.dropWeapon(6); }, "5205:0 6"},
        {[](auto& c) { c.reqBuyLiveTips(); }, "5207:"},
        {[](auto& c) { c.use_live(); }, "5208:"},
    };
    for (const auto& c : cases) {
        c.call(*ctrl);
        // Each comparison expects a single frame, so it relies on frames() giving just what was
        // sent since the last call.
        EXPECT_EQ(frames(), std::vector<std::string>{c.frame});
    }
}

TEST_F(CaveControl, TheRunAndTheBlocksReachTheModelAndTheBus) {
    push(5200, run({.lv = 2, .heroes = {{1, 101, 10, 20}}, .carried = {SWORD, KEY_HINT}}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(grids, 0);
    EXPECT_EQ(model()._level, 2);
    EXPECT_EQ(model().getCondictionArr().size(), 1u);
    EXPECT_TRUE(model()._showKey);
    // Three records arrive and two are kept: the grid ends at 30, so 40 is dropped without
    // stopping the others.
    push(5201, blocks({{1, 1}, {2, 0, {{MONSTER, 0, 5, 40}}}, {40, 1}}));
    EXPECT_EQ(changes, 1) << "the cells alone leave the info as it is";
    EXPECT_EQ(grids, 1);
    EXPECT_EQ(model().getAllBlock().size(), 2u) << "block 40 has no cell";
}

TEST_F(CaveControl, NoticesTakeTheirKindsColourAndTimeOut) {
    notice(2, "first");
    EXPECT_EQ(shownNotice(), "first");
    EXPECT_EQ(ctrl->noticeColor(), CaveCtrl::WHITE) << "an unknown kind before any other";
    struct Case {
        int32_t type;
        uint32_t color;
    };
    // The order of the rows matters, because a kind without a colour of its own keeps the last
    // one: 2 stays red after 1, and 7 stays yellow after 3.
    for (const auto& c : std::vector<Case>{{0, CaveCtrl::GREEN},
                                           {1, CaveCtrl::RED},
                                           {2, CaveCtrl::RED},
                                           {3, CaveCtrl::YELLOW},
                                           {7, CaveCtrl::YELLOW}}) {
        notice(c.type, "kind " + std::to_string(c.type));
        EXPECT_EQ(ctrl->noticeColor(), c.color) << c.type;
        EXPECT_EQ(shownNotice(), "kind " + std::to_string(c.type));
    }
    // Six notices have been shown by now, and kind 3 alone raised the move event.
    EXPECT_EQ(moves, 1) << "only the move notice floats";
    // Kind 7 came later and was shown, yet it left the stored move text alone.
    EXPECT_EQ(model()._tips, "kind 3");

    // The clock stood still while the notices were pushed, so the last one runs out at 1300 ms:
    // still there at 1299, gone one later.
    wait(1299);
    EXPECT_EQ(shownNotice(), "kind 7");
    wait(1);
    EXPECT_EQ(shownNotice(), "<none>");

    // A newer notice gets its own full time.
    notice(0, "one");
    // "one" would end at 1300 and "two" starts at 500. At 1500 "two" must still show, which fails
    // if the older timer is left running; it ends at 500 + 1300 = 1800.
    wait(500);
    notice(1, "two");
    wait(1000);
    EXPECT_EQ(shownNotice(), "two");
    wait(300);
    EXPECT_EQ(shownNotice(), "<none>");
}

TEST_F(CaveControl, TheRevivePriceAsksAndOnlyOkRevives) {
    using ::common::uiComponents::manager::TipsManager;
    price(20);
    // The answer also carries the button captions, so just the beginning is compared.
    EXPECT_EQ(answerAlert("CANCEL").substr(0, std::string("是否花费20钻石").size()), "是否花费20钻石");
    EXPECT_TRUE(frames().empty());
    price(20);
    answerAlert("OK");
    EXPECT_EQ(frames(), std::vector<std::string>{"5208:"});

    // A price of zero is still a question, but about a heart instead of diamonds. OK sends the
    // same 5208 without a body.
    price(0);
    // The cut uses the constant's length and the comparison a literal, so changing the constant's
    // wording fails here.
    EXPECT_EQ(answerAlert("OK").substr(0, std::string(CaveCtrl::REVIVE_HEART).size()),
              "是否消耗一个红心满血复活所有英灵？");
    EXPECT_EQ(frames(), std::vector<std::string>{"5208:"});

    // A negative price means no purchase is left: a warning replaces the question, and nothing is
    // sent.
    price(-1);
    EXPECT_TRUE(::common::uiComponents::Alert::openAlerts().empty());
    EXPECT_EQ(TipsManager::showing().kind, "WarnTip");
    EXPECT_EQ(TipsManager::showing().content.toString(), "复活购买次数已用完");
    EXPECT_TRUE(frames().empty());
}

}  // namespace
}  // namespace cavetest
