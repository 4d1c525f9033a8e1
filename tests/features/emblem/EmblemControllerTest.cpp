// The emblem controller: the six window events, the pooled pages, the three
// requests as they go on the wire, and the advance answer on the bus.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/emblem/Module/emblem/Controller/EmblemCtrl.h"
#include "features/emblem/Module/emblem/advance/EmblemAdvanceView.h"
#include "features/emblem/Module/emblem/strong/EmblemPopupView.h"
#include "features/emblem/Module/emblem/strong/EmblemStrongView.h"
#include "features/emblem/Module/emblem/trans/EmblemTransView.h"
#include "features/emblem/Module/emblem/upstar/EmblemUpstarView.h"
#include "features/emblem/Module/emblem/wear/EmblemWearView.h"
#include "net/Socket/itemCmd/SCMD1222.h"
#include "tests/features/emblem/support/EmblemEnv.h"
#include "tests/support/LoopWait.h"

namespace emblemtest {
namespace {

using Module::emblem::Controller::EmblemCtrl;

// Drives the controller from both ends: window events and direct calls on one side, the peer's
// frames and answers on the other. SetUp connects once the stage is ready, because the wire tests
// need a live session.
class EmblemControllerTest : public EmblemEnv {
protected:
    void SetUp() override {
        EmblemEnv::SetUp();
        if (!ready()) return;
        connect();
    }
    static EmblemCtrl& ctrl() { return *EmblemCtrl::getInstance(); }
    // The whole frames the peer got since the last call, in hex.
    std::vector<std::string> frames() {
        std::vector<std::string> out;
        for (const auto& f : session.takeSent()) {
            // Frames with id 106 are left out, so they cannot upset the exact lists the tests
            // compare.
            if (f.id == 106) continue;
            std::string line;
            // Room for two hex digits, the space and the closing zero, which is all that one byte
            // can print.
            char byte[4];
            for (uint8_t b : f.frame) {
                std::snprintf(byte, sizeof byte, "%02X ", b);
                line += byte;
            }
            // Removes the space after the last byte; the check is needed because pop_back on an
            // empty string is undefined.
            if (!line.empty()) line.pop_back();
            out.push_back(line);
        }
        return out;
    }
    // The assertion returns from this helper alone, so a failed send is reported while the calling
    // test carries on.
    void answer1222(int32_t success) {
        auto msg = std::make_shared<Socket::itemCmd::SCMD1222>();
        msg->is_success = Socket::Int8(success);
        ASSERT_TRUE(session.serverSends(1222, msg));
    }
};

TEST_F(EmblemControllerTest, EveryWindowEventOpensItsPage) {
    raise("evt_show_ui_91");
    EXPECT_TRUE(ctrl().wearView());
    raise("evt_show_ui_92");
    EXPECT_TRUE(ctrl().strongView());
    raise("evt_show_ui_93");
    EXPECT_TRUE(ctrl().advanceView());
    raise("evt_show_ui_94");
    EXPECT_TRUE(ctrl().transView());
    raise("evt_show_ui_101");
    EXPECT_TRUE(ctrl().upstarView());
    // This window is raised with a level and a number as its payload, unlike the five pages above.
    auto payload = runtime::Value::object();
    payload.set("level", runtime::Value(1));
    payload.set("num", runtime::Value(2));
    raise("evt_show_ui_136", payload);
    ASSERT_TRUE(ctrl().popupView());
    auto tip = ctrl().popupView();
    raise("evt_show_ui_136", payload);
    EXPECT_EQ(ctrl().popupView(), tip) << "the tip is made once and kept";
}

TEST_F(EmblemControllerTest, APageIsHeldWhileOpenAndPooledOnceBack) {
    raise("evt_show_ui_92");
    // The pointer is copied, so first still names the opened page after splitBack has made
    // strongView null, and the last line can compare against it.
    auto first = ctrl().strongView();
    ASSERT_TRUE(first);
    raise("evt_show_ui_92");
    EXPECT_EQ(ctrl().strongView(), first) << "no second page while one is held";
    first->dispatchEventWith(GameBase::WindowMgr::view::SplitBaseView::SPLIT_COMPLETED);  // arrived: kept
    EXPECT_EQ(ctrl().strongView(), first);
    first->splitBack();
    EXPECT_EQ(ctrl().strongView(), nullptr);
    raise("evt_show_ui_92");
    EXPECT_EQ(ctrl().strongView(), first) << "taken from the pool again";
}

// Each frame starts with a two-byte length that counts what follows it, then the id, high byte
// first. For the first, 00 06 covers six bytes: 04 C5 is 4 x 256 + 197 = 1221, and 00 01 E2 40 is
// 123456. The third call uses an id with four different bytes, so a wrong byte order would show.
TEST_F(EmblemControllerTest, RequestsGoOnTheWireAsTheServerReadsThem) {
    ctrl().do_qh(123456);
    ctrl().do_advance(77, 0, 1);
    ctrl().do_upstar(0x01020304, 1);
    EXPECT_EQ(frames(), (std::vector<std::string>{
                            "00 06 04 C5 00 01 E2 40",        // 1221: the bare world id
                            "00 08 04 C6 00 00 00 4D 00 01",  // 1222: id, no protection, buy
                            "00 07 04 C8 01 02 03 04 01",     // 1224: id, buy
                        }));
}

// The answer 2 is the telling case: a test for non-zero would pass it as true, while the
// controller has to compare with 1.
TEST_F(EmblemControllerTest, TheAdvanceAnswerIsTrueOnlyForOne) {
    answer1222(1);
    answer1222(0);
    answer1222(2);
    EXPECT_EQ(events(), (std::vector<std::string>{"EMBLEM_ITEM_ADVANCE_RESULT true", "EMBLEM_ITEM_ADVANCE_RESULT false",
                                                  "EMBLEM_ITEM_ADVANCE_RESULT false"}));
}

}  // namespace
}  // namespace emblemtest
