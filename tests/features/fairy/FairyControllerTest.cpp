// The fairy controller: the five window events and their pooled pages, the
// three requests as they go on the wire, the two server answers into the model
// and onto the bus, and the preview.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"
#include "features/fairy/Module/Fairy/manager/FairyMgr.h"
#include "features/fairy/Module/Fairy/view/change/FairyChangeView.h"
#include "features/fairy/Module/Fairy/view/getFairy/FairyGetView.h"
#include "features/fairy/Module/Fairy/view/preview/FairyPreviewView.h"
#include "features/fairy/Module/Fairy/view/upLv/FairyUpView.h"
#include "features/fairy/Module/Fairy/view/wear/FairyWearView.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/fairyCmd/SCMD4500.h"
#include "net/Socket/fairyCmd/SCMD4501.h"
#include "tests/features/fairy/support/FairyEnv.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"

namespace fairytest {
namespace {

using Module::Fairy::controller::FairyCtrl;
using Module::Fairy::manager::FairyMgr;

// Drives the controller singleton from both sides: window events raised on the bus and server
// messages pushed through the session, with the results read back from its page getters, the
// model, the sent frames and the recorded events. The base fixture has to be up before the session
// is connected, and an event name has to be listened to before anything raises it, or events() has
// nothing to compare. The two answer helpers build a reply and hand it in as the server would, so
// decoded values travel through the controller into FairyMgr before a test looks at them.
class FairyControllerTest : public FairyEnv {
protected:
    void SetUp() override {
        FairyEnv::SetUp();
        if (!ready()) return;
        connect();
        listen("FAIRY_GET_ITEM_CHANGE");
        listen("FAIRY_GET_POS_CHANGE");
        listen("evt_show_content_56");
    }
    static FairyCtrl& ctrl() { return *FairyCtrl::getInstance(); }
    void answer4500(int32_t pos) {
        auto msg = std::make_shared<Socket::fairyCmd::SCMD4500>();
        msg->a_pos = Socket::Int8(pos);
        // A fatal assertion in a helper returns from the helper alone, so after a failure here the
        // test body still runs on.
        ASSERT_TRUE(session.serverSends(4500, msg));
    }
    void answer4501(const std::vector<std::pair<int32_t, int32_t>>& draws) {
        auto msg = std::make_shared<Socket::fairyCmd::SCMD4501>();
        msg->a_list.clear();  // the message starts with its template record
        for (auto [cfg, pos] : draws) {
            auto info = std::make_shared<Socket::fairyCmd::SCMD4501Info>();
            info->a_cfg = Socket::Int16(cfg);
            info->b_pos = Socket::Int8(pos);
            msg->a_list.push_back(info);
        }
        ASSERT_TRUE(session.serverSends(4501, msg));
    }
};

TEST_F(FairyControllerTest, EveryWindowEventOpensItsPageUnderItsKey) {
    // Each page slides the one before it out, which goes back to the pool.
    raise("evt_show_ui_107");
    ASSERT_TRUE(ctrl().getView());
    EXPECT_EQ(ctrl().getView()->key(), 107);
    raise("evt_show_ui_108");
    ASSERT_TRUE(ctrl().wearView());
    EXPECT_EQ(ctrl().wearView()->key(), 108);
    raise("evt_show_ui_109");
    ASSERT_TRUE(ctrl().changeView());
    EXPECT_EQ(ctrl().changeView()->key(), 109);
    // Type 2 is the one for which the model's getTypePoint returns fairy_point.
    EXPECT_EQ(ctrl().changeView()->TYPE, 2) << "fairy points";
    raise("evt_show_ui_110");
    ASSERT_TRUE(ctrl().upView());
    EXPECT_EQ(ctrl().upView()->key(), 110);
    raise("evt_show_ui_116");
    ASSERT_TRUE(ctrl().previewView());
    EXPECT_EQ(ctrl().previewView()->key(), 116);
}

// Follows one page through its life by comparing handles: raised twice it stays the same object,
// SPLIT_COMPLETED leaves it held, and splitBack makes the controller let go. The local handle
// keeps the page reachable for the checks after that.
TEST_F(FairyControllerTest, APageIsHeldWhileOpenAndPooledOnceBack) {
    using GameBase::WindowMgr::view::SplitBaseView;
    raise("evt_show_ui_107");
    auto first = ctrl().getView();
    ASSERT_TRUE(first);
    raise("evt_show_ui_107");
    EXPECT_EQ(ctrl().getView(), first) << "shown again, not made again";
    first->dispatchEventWith(SplitBaseView::SPLIT_COMPLETED);  // slid in: status 0, kept
    EXPECT_EQ(ctrl().getView(), first);
    first->splitBack();
    EXPECT_EQ(ctrl().getView(), nullptr);
    EXPECT_FALSE(first->hasEventListener(SplitBaseView::SPLIT_COMPLETED)) << "the one listener went with it";
    // Equality with the old handle is what shows reuse; a newly built page would have another
    // address.
    raise("evt_show_ui_107");
    EXPECT_EQ(ctrl().getView(), first) << "taken from the pool again";
}

// A frame is a two-byte big-endian length, which does not count itself, then the two-byte command
// and the body. 4502 is 11 96, and its length 00 10 is 16: command 2, id 4, count 2, two ids of 4.
TEST_F(FairyControllerTest, RequestsGoOnTheWireAsTheServerReadsThem) {
    ctrl().get_fairy_info();
    ctrl().run(1, 12);
    ctrl().run(2, 1);
    // The four bytes of this id all differ, so a swapped byte order would show in the frame.
    ctrl().eat(0x01020304, {5, 6});
    EXPECT_EQ(frames(), (std::vector<std::string>{
                            "00 02 11 94",                                            // 4500: no body
                            "00 04 11 95 01 0C",                                      // 4501: gold, twelve
                            "00 04 11 95 02 01",                                      // 4501: diamonds, one
                            "00 10 11 96 01 02 03 04 00 02 00 00 00 05 00 00 00 06",  // 4502: id, two eaten
                        }));
}

TEST_F(FairyControllerTest, ServerAnswersReachTheModelAndTheBus) {
    answer4500(4);
    // The same position again must raise its event again; storing is not skipped for an unchanged
    // value.
    answer4500(4);
    EXPECT_EQ(FairyMgr::getInstance()->_endPos, 4);
    answer4501({{7001, 3}, {7002, 5}});
    // No draw page is open in this test, so both results stay in the list; an open page would take
    // the first one off at once.
    ASSERT_EQ(FairyMgr::getInstance()->resultArr().size(), 2u);
    EXPECT_EQ(FairyMgr::getInstance()->resultArr()[1]->a_cfg->value, 7002);
    EXPECT_EQ(FairyMgr::getInstance()->resultArr()[1]->b_pos->value, 5);
    // An empty reply replaces the two earlier results instead of being ignored, and it still
    // raises the item event.
    answer4501({});
    EXPECT_TRUE(FairyMgr::getInstance()->resultArr().empty());
    EXPECT_EQ(events(), (std::vector<std::string>{"FAIRY_GET_POS_CHANGE", "FAIRY_GET_POS_CHANGE",
                                                  "FAIRY_GET_ITEM_CHANGE", "FAIRY_GET_ITEM_CHANGE"}));
}

TEST_F(FairyControllerTest, APreviewNeedsAnItem) {
    auto fairy = own(21, SPRITE);
    ctrl().showPreview(fairy);
    EXPECT_EQ(FairyMgr::getInstance()->_previewItem, fairy);
    // A null item must neither clear the stored preview nor open the page, hence the single event
    // below, with the preview page's key 116 as its payload.
    ctrl().showPreview(nullptr);
    EXPECT_EQ(FairyMgr::getInstance()->_previewItem, fairy);
    EXPECT_EQ(events(), (std::vector<std::string>{"evt_show_content_56 116"}));
}

}  // namespace
}  // namespace fairytest
