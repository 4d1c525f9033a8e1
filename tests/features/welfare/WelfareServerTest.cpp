// The welfare requests and answers against the loopback peer: the first
// requests byte for byte, the first-data answers filling the model with their
// events in order, the reward list's take request, the award boxes with a
// take-all answered and refused, the code exchange's award text, the sparse
// prize list, and answers that name what the client lacks.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/welfare/Module/Welfare/controller/WelfareController.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"
#include "features/welfare/Module/Welfare/module/WelfareAwardVo.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/vo/QFCfg.h"
#include "features/welfare/Module/welfareBox/WelfareBoxManager.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/welfareCmd/SCMD4000.h"
#include "net/Socket/welfareCmd/SCMD4011.h"
#include "net/Socket/welfareCmd/SCMD4011Info.h"
#include "net/Socket/welfareCmd/SCMD4012.h"
#include "net/Socket/welfareCmd/SCMD4014.h"
#include "net/Socket/welfareCmd/SCMD4014Info.h"
#include "net/Socket/welfareCmd/SCMD4015.h"
#include "net/Socket/welfareCmd/SCMD4100.h"
#include "net/Socket/welfareCmd/SCMD4100Info.h"
#include "net/Socket/welfareCmd/SCMD4101.h"
#include "net/Socket/welfareCmd/SCMD4200.h"
#include "net/Socket/welfareCmd/SCMD4203.h"
#include "net/Socket/welfareCmd/SCMD4210.h"
#include "net/Socket/welfareCmd/SCMD42Activity.h"
#include "net/Socket/welfareCmd/WelfareInfo.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/welfare/support/WelfareEnv.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ServerSession.h"

using namespace welfaretest;
using Module::Welfare::controller::WelfareController;
using Module::Welfare::controller::WelfareRequest;
using Module::Welfare::module::WelfareManager;
using Module::welfareBox::WelfareBoxManager;
using testsupport::runLoopUntil;
namespace msg = Socket::welfareCmd;
using Bytes = std::vector<uint8_t>;
using Events = std::vector<std::string>;
using Ids = std::vector<int32_t>;

namespace {

// One reward entry, used in two places: as an element of the lists in answer 4000 and as the whole
// body of answer 4001. The id is narrowed to an Int16, the progress and state to an Int8, so test
// values have to fit those widths.
std::shared_ptr<msg::WelfareInfo> info(int32_t id, int32_t progress, int32_t state) {
    auto e = std::make_shared<msg::WelfareInfo>();
    e->a_id = Socket::Int16(id);
    e->b_process = Socket::Int8(progress);
    e->c_state = Socket::Int8(state);
    return e;
}

// A 4100 answer with one box per id, in the order given. The boxes differ only in their id, so
// tests can tell them apart by that alone; an empty id list gives an answer without boxes.
std::shared_ptr<msg::SCMD4100> boxes(Ids ids) {
    auto m = std::make_shared<msg::SCMD4100>();
    m->a.clear();
    for (int32_t id : ids) {
        auto box = std::make_shared<msg::SCMD4100Info>();
        box->a_id = id;
        box->b_type = Socket::Int8(8);
        box->c_cfgId = Socket::Int16(POTION);
        box->d_num = 3;
        box->e_from = std::string("arena");
        m->a.push_back(box);
    }
    return m;
}

// Joins the welfare environment to a loopback session. Tests push answers in with serverSends,
// then look at the model, the drained events or the frames the peer received.
class WelfareServer : public WelfareEnv {
protected:
    void SetUp() override {
        WelfareEnv::SetUp();
        systemValues();
        // A failed connection is fatal here: gtest then skips the test body but still runs
        // TearDown. The controller is created after the connection stands and before any test
        // sends a message; its return value is not needed.
        ASSERT_TRUE(session.connect());
        WelfareController::getInstance();
    }
    // Both singletons would outlive the test, so they are reset while the base environment still
    // stands. Without this the next test would start with the request object of the previous one.
    void TearDown() override {
        WelfareController::resetInstance();
        WelfareRequest::resetInstance();
        WelfareEnv::TearDown();
    }
    // The server's message, once the client has handled it.
    void serverSends(uint16_t id, const Socket::MessageBody& body) { ASSERT_TRUE(session.serverSends(id, body)) << id; }
    // The frames the peer got since the last call, once `count` have come.
    std::vector<Bytes> framesSent(size_t count) { return WelfareEnv::framesSent(session, count); }
    // The ids in the order the manager holds them, so comparisons check the sequence as well as
    // the content.
    static Ids boxIds() {
        Ids ids;
        for (const auto& box : WelfareBoxManager::getInstance()->getAward()) ids.push_back(box->a_id);
        return ids;
    }
    WelfareManager& model() { return *WelfareManager::getInstance(); }

    testsupport::ServerSession session;
};

}  // namespace

TEST_F(WelfareServer, FirstRequestsByteForByte) {
    WelfareRequest::getInstance()->init();
    // A frame is a two-byte length, a two-byte command id and the body, high byte first. The
    // length counts what follows it: 00 03 0F A0 00 has length 3, two bytes of id (0x0FA0 = 4000)
    // and one of body. Comparing whole vectors also fixes the order of the twelve requests, in
    // which 4000 goes out twice, with and without a body.
    EXPECT_EQ(framesSent(12), (std::vector<Bytes>{
                                  {0x00, 0x03, 0x0F, 0xA0, 0x00},  // 4000, one byte
                                  {0x00, 0x03, 0x0F, 0xA6, 0x00},  // 4006
                                  {0x00, 0x03, 0x0F, 0xA2, 0x00},  // 4002
                                  {0x00, 0x03, 0x0F, 0xAF, 0x01},  // 4015, draw kind 1
                                  {0x00, 0x03, 0x0F, 0xA4, 0x00},  // 4004
                                  {0x00, 0x02, 0x0F, 0xA0},        // 4000, no body
                                  {0x00, 0x02, 0x10, 0x68},        // 4200
                                  {0x00, 0x02, 0x0F, 0xAA},        // 4010
                                  {0x00, 0x02, 0x0F, 0xAC},        // 4012
                                  {0x00, 0x02, 0x10, 0x6B},        // 4203
                                  {0x00, 0x03, 0x10, 0x04, 0x00},  // 4100
                                  {0x00, 0x02, 0x10, 0x72},        // 4210
                              }));
    // The request object made above still exists, so constructing another directly has to throw.
    // If nothing is thrown, ADD_FAILURE marks the test as failed.
    try {
        WelfareRequest second;
        ADD_FAILURE() << "a second request object was made";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("single instance error ! WelfareRequest"), std::string::npos) << e.what();
    }
}

TEST_F(WelfareServer, RequestBodiesOfTheOtherOperations) {
    auto& request = *WelfareRequest::getInstance();
    // Running and taking the award send the same frame: command 4005 with the id 7 in two bytes.
    request.runSW(7);
    request.getSWAward(7);
    request.takeBox(5);
    request.runNewQF(1, 10);
    // The number travels in four bytes: 600 is 0x0258, hence 00 00 02 58.
    request.getPayCode(600);
    request.reqCZAwardInfo();
    // Goes through the dispatcher instead of a method of the request object, so it also proves
    // that a listener turns this event into a 4001 frame carrying id 12.
    common::Events::GameDispatcher::sendNotify(Module::Welfare::controller::WelfareEvent::WELFARE_JL_GET, 12);
    EXPECT_EQ(framesSent(7), (std::vector<Bytes>{
                                 {0x00, 0x04, 0x0F, 0xA5, 0x00, 0x07},
                                 {0x00, 0x04, 0x0F, 0xA5, 0x00, 0x07},
                                 {0x00, 0x06, 0x10, 0x05, 0x00, 0x00, 0x00, 0x05},
                                 {0x00, 0x04, 0x0F, 0xB0, 0x01, 0x0A},
                                 {0x00, 0x06, 0x10, 0x6C, 0x00, 0x00, 0x02, 0x58},
                                 {0x00, 0x02, 0x10, 0x09},
                                 {0x00, 0x04, 0x0F, 0xA1, 0x00, 0x0C},  // the reward list's take: 4001
                             }));
    // None of the calls above leaves a goods value behind on the request object.
    EXPECT_TRUE(request.goods().isNull());
}

TEST_F(WelfareServer, FirstDataAnswersFillTheModelInOrder) {
    // The clock is set in milliseconds while the activity times are in seconds: 1,500,000 ms is
    // second 1500, between the prepare time 1000 and the end time 2000, so the lucky draw counts
    // as begun.
    serverTimeAt(1'500'000);
    auto activities = std::make_shared<msg::SCMD4200>();
    activities->a_activities.clear();
    for (int32_t id : {LUCKY_DRAW, WITH_ICON}) {
        auto a = std::make_shared<msg::SCMD42Activity>();
        a->a_id = Socket::Int16(id);
        a->b_endTime = 2000;
        a->c_isShow = Socket::Int8(1);
        a->d_isShowTips = Socket::Int8(0);
        a->e_prepareTime = 1000;
        activities->a_activities.push_back(a);
    }
    // Drops what the setup announced, so that the next drain holds the events of answer 4200
    // alone. Each later check relies on the same draining.
    takeEvents();
    serverSends(4200, activities);
    EXPECT_TRUE(model().activityIsBegin(LUCKY_DRAW));
    EXPECT_FALSE(model().getHDByType(WITH_ICON)->isShowTip);
    auto events = takeEvents();
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(events.size(), 8u);  // the change, then the recount's six and the mark
    EXPECT_EQ(events[0], "welfare_gg_change");
    EXPECT_EQ(events[1], "MAIN_TAB_MSG_CHANGE {key:45,msgNum:0,type:6}");

    auto rewards = std::make_shared<msg::SCMD4000>();
    // The normal entry feeds the fixed award, the charge entries the dynamic ones. Reward 6 comes
    // with state 2, already taken, and is still held, so the dynamic count is 2.
    rewards->a_normal = {info(1, 2, 1)};
    rewards->b_charge = {info(5, 1, 1), info(6, 1, 2)};
    serverSends(4000, rewards);
    EXPECT_EQ(model().getFixedAwardVo()->name, "second");
    EXPECT_EQ(model().getDynamicAwards().size(), 2u);
    events = takeEvents();
    EXPECT_EQ(events.front(), "MAIN_TAB_MSG_CHANGE {key:45,msgNum:0,type:6}");
    EXPECT_EQ(events.back(), "welfare_jl_change");  // after the recount

    auto draw = std::make_shared<msg::SCMD4015>();
    draw->a_type = Socket::Int8(1);
    // Two runs left become msgNum 2 on key 45.
    draw->c_run = Socket::Int8(2);
    serverSends(4015, draw);
    EXPECT_EQ(takeEvents().at(1), "MAIN_TAB_MSG_CHANGE {key:45,msgNum:2,type:6}");  // the draw's dots on the HD tab

    auto stamina = std::make_shared<msg::SCMD4012>();
    // Within the time and not yet taken gives the stamina activity a count of 1.
    stamina->a_is_time = Socket::Int8(1);
    stamina->b_is_take = Socket::Int8(0);
    serverSends(4012, stamina);
    EXPECT_EQ(takeEvents().front(), "WELFARE_tili_CHANGE");
    EXPECT_EQ(model().getHDNum(STAMINA), 1);

    auto first = std::make_shared<msg::SCMD4203>();
    first->is_first = Socket::Int8(1);
    serverSends(4203, first);
    EXPECT_TRUE(model()._is_first_charge);
    // The full list is compared here and for 4210 below: each answer announces its one event and
    // no recount follows.
    EXPECT_EQ(takeEvents(), (Events{"WELFARE_first_cz_CHANGE"}));

    serverSends(4210, std::make_shared<msg::SCMD4210>());
    EXPECT_EQ(takeEvents(), (Events{"welfare_gg_change"}));

    // Reward 5 arrived with state 1 in answer 4000; this single entry moves it to 2 in place.
    serverSends(4001, info(5, 1, 2));
    EXPECT_EQ(model().getMyAwards(5)->getStatus, 2);
    EXPECT_EQ(takeEvents().back(), "welfare_jl_change");
    // A reward the model does not hold is skipped, and nothing is announced.
    serverSends(4001, info(42, 1, 2));
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(WelfareServer, AwardBoxesMergeTakeAndTakeAll) {
    serverSends(4100, boxes({1, 2}));
    // A further 4100 answer adds to the list instead of replacing it: {1, 2} and then {3} give {1,
    // 2, 3}.
    serverSends(4100, boxes({3}));
    EXPECT_EQ(boxIds(), (Ids{1, 2, 3}));
    auto events = takeEvents();
    // The drain covers both answers, so just the leading pair of events is compared.
    EXPECT_EQ(Events(events.begin(), events.begin() + 2), (Events{"welfare_box_change", "mainpage_open_change"}));

    auto taken = std::make_shared<msg::SCMD4101>();
    taken->id = 2;
    serverSends(4101, taken);
    // The answer's id picks out one box and the rest keep their order. Boxes remain, so the flag
    // event below still says open.
    EXPECT_EQ(boxIds(), (Ids{1, 3}));
    events = takeEvents();
    EXPECT_EQ(Events(events.begin(), events.begin() + 2),
              (Events{"welfare_box_change", "EVENT_FLAG_UPDATE {open:true,type:14}"}));

    // Take-all empties the list before the frame goes out; a refusal brings the boxes back.
    WelfareRequest::getInstance()->takeBox(0);
    EXPECT_EQ(boxIds(), Ids{});
    EXPECT_EQ(takeEvents(), (Events{"welfare_box_change", "mainpage_open_change"}));
    // Id 0 stands for all boxes and goes out as four zero bytes under command 4101.
    EXPECT_EQ(framesSent(1), (std::vector<Bytes>{{0x00, 0x06, 0x10, 0x05, 0x00, 0x00, 0x00, 0x00}}));
    auto refusal = std::make_shared<Socket::sysCmd::SCMD9002>();
    // The refusal arrives as the general error message 9002, and the code it carries is 4100,
    // while the request went out as 4101.
    refusal->a_ErrCode = Socket::Int16(4100);
    serverSends(9002, refusal);
    EXPECT_EQ(boxIds(), (Ids{1, 3}));
    EXPECT_EQ(takeEvents(), (Events{"welfare_box_change", "mainpage_open_change"}));

    // Answered: the boxes kept aside go for good.
    WelfareRequest::getInstance()->takeBox(0);
    // An answer with id 0 confirms the take-all. The refusal sent after it finds no boxes kept
    // aside, so the list stays empty.
    taken->id = 0;
    serverSends(4101, taken);
    serverSends(9002, refusal);
    EXPECT_EQ(boxIds(), Ids{});
    events = takeEvents();
    // Events 0 and 1 come from takeBox, 2 and 3 from the answer. With no box left the flag now
    // says closed.
    EXPECT_EQ(events.at(3), "EVENT_FLAG_UPDATE {open:false,type:14}");
    // One change from takeBox and one from the answer; a third would mean that the late refusal
    // had restored something.
    EXPECT_EQ(std::count(events.begin(), events.end(), "welfare_box_change"), 2);
}

TEST_F(WelfareServer, CodeExchangeAwardText) {
    auto award = [](int32_t cfg, int32_t num) {
        auto e = std::make_shared<msg::SCMD4011Info>();
        e->a_cfg = Socket::Int16(cfg);
        e->b_num = num;
        return e;
    };
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<msg::SCMD4011Info>> awards;
        std::string text;
    };
    // Entries are joined by a semicolon and closed by a full stop, which stands alone when there
    // are no awards. Goods without a definition are skipped before joining: 999, the scroll and
    // 998 give "Scroll×1。" with no stray separator.
    const Case cases[] = {
        {"none", {}, "。"},
        {"one", {award(POTION, 2)}, "Potion×2。"},
        {"two", {award(POTION, 2), award(SCROLL, 15)}, "Potion×2;Scroll×15。"},
        {"without a definition", {award(999, 1), award(SCROLL, 1), award(998, 1)}, "Scroll×1。"},
    };
    for (const Case& c : cases) {
        msg::SCMD4011 m;
        m.b_awards = c.awards;
        EXPECT_EQ(WelfareController::awardText(m), c.text) << c.name;
    }
    useTexts({{250, "Code exchanged"}});
    auto m = std::make_shared<msg::SCMD4011>();
    // The award has no definition, yet the answer still has to be handled through to the recount:
    // six tab counts and the tip mark, all at zero.
    m->b_awards = {award(999, 1)};
    serverSends(4011, m);
    EXPECT_EQ(takeEvents(),
              (Events{"MAIN_TAB_MSG_CHANGE {key:45,msgNum:0,type:6}", "MAIN_TAB_MSG_CHANGE {key:61,msgNum:0,type:6}",
                      "MAIN_TAB_MSG_CHANGE {key:66,msgNum:0,type:6}", "MAIN_TAB_MSG_CHANGE {key:67,msgNum:0,type:6}",
                      "MAIN_TAB_MSG_CHANGE {key:320,msgNum:0,type:6}", "MAIN_TAB_MSG_CHANGE {key:300,msgNum:0,type:6}",
                      "NEW_TIP_STATUS_CHANGE {show:0,type:6}"}));
}

TEST_F(WelfareServer, SparsePrizeList) {
    auto prize = [](int32_t slot, int32_t cfg) {
        auto e = std::make_shared<msg::SCMD4014Info>();
        e->a_id = Socket::Int8(slot);
        e->b_type = Socket::Int8(8);
        e->c_cfg = Socket::Int16(cfg);
        e->d_num = 4;
        e->f_blick = Socket::Int8(1);
        return e;
    };
    auto m = std::make_shared<msg::SCMD4014>();
    m->a_type = Socket::Int8(1);
    // Slots count from 1 and land at index slot minus 1. Slots 0 and -4 are dropped, 1 goes to
    // index 0, and 3 goes to index 2, where 33 replaces 30. The highest slot sets the size of 3,
    // and slot 2, never sent, stays null at index 1.
    m->b_list = {prize(3, 30), prize(0, 99), prize(1, 10), prize(-4, 98), prize(3, 33)};
    serverSends(4014, m);
    auto items = model().getQfItems(1);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->value, 10);
    EXPECT_EQ(items[1], nullptr);
    EXPECT_EQ(std::make_tuple(items[2]->id, items[2]->value, items[2]->num, items[2]->blick),
              std::make_tuple(3, 33, 4, 1));  // the later element of a slot wins
    EXPECT_EQ(takeEvents(), (Events{"WELFARE_QF_ITEMS_CHANGE"}));
    // Prizes are kept per draw kind, so a list for kind 1 leaves kind 2 empty.
    EXPECT_TRUE(model().getQfItems(2).empty());
}
