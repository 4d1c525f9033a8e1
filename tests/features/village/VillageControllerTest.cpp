// The village controller against the loopback peer: the first opening's
// requests, every request byte for byte, every reply into the model and onto
// the bus, and the local moves and crew changes with their undoing on a refusal.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/village/Module/village/controller/VillageCtrl.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/VillageBuildInfoView.h"
#include "features/village/Module/village/view/VillageBuildSelectView.h"
#include "features/village/Module/village/view/VillageDunAwardView.h"
#include "features/village/Module/village/view/VillageDunChooseView.h"
#include "features/village/Module/village/view/VillageMainView.h"
#include "features/village/Module/village/vo/VillageInstance.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/villageCmd/SCMD5000.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"
#include "net/Socket/villageCmd/SCMD5000Role.h"
#include "net/Socket/villageCmd/SCMD5004.h"
#include "net/Socket/villageCmd/SCMD5006.h"
#include "net/Socket/villageCmd/SCMD5020.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "net/Socket/villageCmd/SCMD5021.h"
#include "net/Socket/villageCmd/SCMD5021Info.h"
#include "net/Socket/villageCmd/SCMD5027.h"
#include "net/Socket/villageCmd/SCMD5028.h"
#include "net/Socket/villageCmd/SCMD5030.h"
#include "platform/runtime/net/SocketPump.h"
#include "platform/runtime/system/EventLoop.h"
#include "tests/support/FeatureStage.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/village/support/VillageEnv.h"

namespace villagetest {
namespace {

using ::common::Events::GameDispatcher;
using Module::village::controller::VillageCtrl;
using Module::village::manager::VillageMgr;
using Module::village::vo::VillageInstance;
namespace msg = Socket::villageCmd;
using Bytes = std::vector<uint8_t>;

// The fixture feeds server replies through the loopback connection and reads back what the
// controller did. The inherited frames() and events() hand over what has gathered since the last
// call and start afresh, so a bare call to either drops the noise of a test's preparation before
// the part under check.
class VillageControl : public VillageEnv {
protected:
    void SetUp() override {
        VillageEnv::SetUp();
        // When the base environment is not ready, ctrl stays null and no connection is made.
        if (!ready()) return;
        connect();
        ctrl = VillageCtrl::getInstance();
    }
    void pushBuildings(const std::vector<Building>& list) {
        auto m = std::make_shared<msg::SCMD5020>();
        // Emptying the list first leaves exactly the given buildings in the reply, whatever a
        // newly made message starts with.
        m->a_list.clear();
        for (const auto& b : list) m->a_list.push_back(building(b));
        push(5020, m);
    }
    void pushMines(const std::vector<Mine>& list) {
        auto m = std::make_shared<msg::SCMD5000>();
        m->a_dun_list.clear();
        for (const auto& d : list) m->a_dun_list.push_back(mine(d));
        push(5000, m);
    }
    // Nothing set here names the refused request. What is asked again therefore depends on what
    // the controller still has waiting: the buildings after a move, the mines after a crew change.
    void pushRefusal() {
        auto m = std::make_shared<Socket::sysCmd::SCMD9002>();
        m->a_ErrCode = Socket::Int16(7);
        m->b_Content = std::string("no");
        push(9002, m);
    }
    // Writes each building as id@position with a trailing space, in the model's own order. A swap
    // must therefore change the positions and not the order of the records: "1@1 2@2 " becomes
    // "1@2 2@1 ".
    static std::string positions() {
        std::string out;
        for (const auto& b : model().getBuildings())
            out += std::to_string(b->a_id) + "@" + std::to_string(b->c_pos->value) + " ";
        return out;
    }
    // The record is used without a check, so the mine must already be in the model.
    static std::vector<int32_t> crew(int32_t dun) {
        std::vector<int32_t> out;
        for (const auto& r : model().getDunInfoById(dun)->e_roles) out.push_back(r->a_id->value);
        return out;
    }
    std::shared_ptr<VillageCtrl> ctrl;
};

// The comparison includes the order: buildings with their limits and rates first, then the tools,
// then the mines and the miner count. An empty body leaves nothing after the colon.
const std::vector<std::string> kBurst = {"5020:", "5027:", "5028:", "5030:", "5000:0 0", "5004:"};

// The same event opens and closes the window, so the raises alternate the pop state, while only
// the first one may send anything.
TEST_F(VillageControl, TheFirstOpeningAsksForTheVillageOnce) {
    raise(VillageInstance::VILLAGE_VIEW_OPEN);
    EXPECT_EQ(frames(), kBurst);
    ASSERT_NE(ctrl->mainView(), nullptr);
    EXPECT_TRUE(ctrl->mainView()->isPop());
    EXPECT_TRUE(model()._hasReqMine);
    raise(VillageInstance::VILLAGE_VIEW_OPEN);
    EXPECT_FALSE(ctrl->mainView()->isPop());
    raise(VillageInstance::VILLAGE_VIEW_OPEN);
    EXPECT_TRUE(ctrl->mainView()->isPop());
    // One call covers both later raises, because the burst was already taken by the check above.
    EXPECT_TRUE(frames().empty());
    // The controller is the same object throughout, so the memory of having asked must lie in what
    // the model's dispose() clears. Only the frames are checked after it, not whether the window
    // is up.
    model().dispose();
    raise(VillageInstance::VILLAGE_VIEW_OPEN);
    EXPECT_EQ(frames(), kBurst) << "after a reset";
}

// A frame reads as the command id, a colon and the body's bytes in decimal. Numbers go out with
// the high byte first, so 258 in two bytes is 1 2, and 501 in four bytes is 0 0 1 245.
TEST_F(VillageControl, EveryRequestGoesOutByteForByte) {
    struct Case {
        std::function<void(VillageCtrl&)> call;
        std::vector<std::string> frames;
    };
    // The widths matter as much as the values: startBuild sends one byte and then two (300 is 1 *
    // 256 + 44), while lvup sends four. finishDun takes a loose runtime value and accepts the
    // whole number 3, but 2.5 and the string "4" both become 0, which gives the same bytes as the
    // first request of reqDunInfo.
    const std::vector<Case> cases = {
        {[](auto& c) { c.reqDunInfo(); }, {"5000:0 0", "5004:"}},
        {[](auto& c) { c.reqBuildInfo(); }, {"5020:", "5027:", "5028:"}},
        {[](auto& c) { c.reqToolInfo(); }, {"5030:"}},
        {[](auto& c) { c.finishDun(runtime::Value(3)); }, {"5000:0 3"}},
        {[](auto& c) { c.finishDun(runtime::Value(2.5)); }, {"5000:0 0"}},
        {[](auto& c) { c.finishDun(runtime::Value("4")); }, {"5000:0 0"}},
        {[](auto& c) { c.takeAward(0); }, {"5003:0 0"}},
        {[](auto& c) { c.takeAward(258); }, {"5003:1 2"}},
        {[](auto& c) { c.dunSpeed(2); }, {"5005:0 2"}},
        {[](auto& c) { c.startBuild(7, 300); }, {"5022:7 1 44"}},
        {[](auto& c) { c.lvup(0x01020304); }, {"5023:1 2 3 4"}},
        {[](auto& c) { c.destory(5); }, {"5024:0 0 0 5"}},
        {[](auto& c) { c.clear_cd(6); }, {"5025:0 0 0 6"}},
        {[](auto& c) { c.read_new({}); }, {"5029:0 0"}},
        {[](auto& c) {
             // The body is a two-byte count followed by four bytes for each id; an empty list
             // still sends its count of zero.
             c.read_new({1, 2});
         },
         {"5029:0 2 0 0 0 1 0 0 0 2"}},
        {[](auto& c) { c.useTool(501, 1); }, {"5031:0 0 1 245 1"}},
        {[](auto& c) { c.useTool(501, 0); }, {"5031:0 0 1 245 0"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Taking the frames after every call keeps a surplus request from being blamed on the next
        // case.
        cases[i].call(*ctrl);
        EXPECT_EQ(frames(), cases[i].frames) << "case " << i;
    }
    // The bus event carries the mine id in its parameter and leads to the same request as a direct
    // finishDun call.
    GameDispatcher::sendNotify(VillageInstance::FINISH_DUN, runtime::Value(9));
    EXPECT_EQ(frames(), (std::vector<std::string>{"5000:0 9"}));
    EXPECT_TRUE(events().empty()) << "requests change no model";
}

TEST_F(VillageControl, ServerMessagesFillTheModelAndAnnounceIt) {
    const std::string build = VillageInstance::BUILD_INFO_CHANGE;
    const std::string dun = VillageInstance::DUN_INFO_CHANGE;
    // The farm and the mill together make one combination, so taking the mill away below must also
    // empty the list of combinations, not only drop the building.
    pushBuildings({{1, FARM2, 5}, {2, MILL2, 4}});
    EXPECT_EQ(events(), std::vector<std::string>{build});
    EXPECT_EQ(model()._curCombos.size(), 1u);
    auto gone = std::make_shared<msg::SCMD5021>();
    // A newly made 5021 already holds one entry, so setting its id is enough to name the building
    // that goes.
    gone->a_list.front()->a_id = 2;
    push(5021, gone);
    EXPECT_EQ(events(), std::vector<std::string>{build});
    EXPECT_EQ(positions(), "1@5 ");
    EXPECT_TRUE(model()._curCombos.empty());

    auto limits = std::make_shared<msg::SCMD5027>();
    limits->a_limit = Socket::Int16(2);
    limits->b_next_lv = Socket::Int16(5);
    limits->c_next_limit = Socket::Int16(3);
    push(5027, limits);
    auto rates = std::make_shared<msg::SCMD5028>();
    rates->a_build_wood_des_rate = Socket::Int16(10);
    rates->b_mine_time_des_rate = Socket::Int16(20);
    rates->c_mine_wood_add_rate = Socket::Int16(30);
    push(5028, rates);
    auto tools = std::make_shared<msg::SCMD5030>();
    tools->a_add_time = NOW + 60;
    tools->b_add_rate = Socket::Int16(25);
    tools->c_auto_time = NOW + 120;
    push(5030, tools);
    // The three replies announce one change each, even though they touch only single numbers and
    // no building.
    EXPECT_EQ(events(), (std::vector<std::string>{build, build, build}));
    // The nine values all differ, so two fields filled the wrong way round would show up here.
    const auto& m = model();
    EXPECT_EQ(
        (std::vector<int32_t>{m._curCanBuild, m._nextLv, m._nextCanBuild, m._build_wood_des_rate, m._mine_time_des_rate,
                              m._mine_wood_add_rate, m._tool_add_time, m._tool_add_rate, m._tool_auto_time}),
        (std::vector<int32_t>{2, 5, 3, 10, 20, 30, NOW + 60, 25, NOW + 120}));

    // The values of a mine are its id, its end time, its number of awards and its crew. The crew's
    // hero 7 must also turn up in the model's list of heroes in use.
    pushMines({{1, NOW + 60, 0, {7}}});
    auto miners = std::make_shared<msg::SCMD5004>();
    miners->a_num = Socket::Int16(4);
    push(5004, miners);
    EXPECT_EQ(events(), (std::vector<std::string>{dun, dun}));
    EXPECT_EQ(model()._useRoles, std::vector<int32_t>{7});
    EXPECT_EQ(model()._miner_num, 4);

    // This reply goes to the award window and raises no change event. The single record counted
    // below is the one that a newly made message already contains.
    push(5006, std::make_shared<msg::SCMD5006>());
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(Module::village::view::VillageDunAwardView::getInstance()->heading(), "地下城探索结束，获得:");
    EXPECT_EQ(Module::village::view::VillageDunAwardView::getInstance()->records().size(), 1u);
}

// Whether a mine may be asked about depends on its id, its start and end times and the time since
// its last ask. The steps run in order on one clock, so each builds on the asks before it.
TEST_F(VillageControl, AnExpeditionOverIsAskedAboutOncePerRecordAndAfterTheBackOff) {
    setMines({{1, NOW - 1}, {2, NOW - 1}});
    auto one = model().getDunInfoById(1);
    auto two = model().getDunInfoById(2);
    // The clock moves first, then the change is made, and only then is the controller asked.
    struct Step {
        double advanceMs;
        std::function<void()> change;
        std::shared_ptr<msg::SCMD5000Info> info;
        bool asks;
    };
    // The first ask for mine 1 is at time 0. One millisecond short of the back-off it is still
    // refused, and the next millisecond brings the wait to exactly FINISHED_RETRY_MS, which is
    // enough. A new end or start time makes it another run, which may be asked about at once with
    // no time passing.
    const std::vector<Step> steps = {
        {0, nullptr, one, true},
        {0, nullptr, one, false},  // the same record again
        {0, nullptr, two, true},   // another mine keeps its own count
        {VillageCtrl::FINISHED_RETRY_MS - 1, nullptr, one, false},
        {1, nullptr, one, true},  // the back-off has passed
        {0, [&] { one->c_end_time = NOW - 2; }, one, true},  // the server sent another end
        {0, [&] { one->b_start_time = NOW - 50; }, one, true},
        {0, nullptr, one, false},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto& s = steps[i];
        session.clock().advance(s.advanceMs);
        if (s.change) s.change();
        // Without this reset, the 1 left by an accepted ask would still be there in the next
        // refused step and fail the award check.
        s.info->f_award_num = 0;  // as the server's unsettled answer leaves it
        EXPECT_EQ(ctrl->reqFinishedDun(*s.info), s.asks) << "step " << i;
        // An accepted ask marks the record as having an award before any answer arrives; a refused
        // one must leave the record alone.
        EXPECT_EQ(s.info->f_award_num, s.asks ? 1 : 0) << "step " << i;
        const std::string id = std::to_string(s.info->a_id->value);
        EXPECT_EQ(frames(), s.asks ? std::vector<std::string>{"5000:0 " + id} : std::vector<std::string>{})
            << "step " << i;
    }
}

// Each answer puts the record back to ended and without an award, which undoes the local mark and
// makes the mine look askable at every refresh. Only the controller's back-off then limits the
// requests.
TEST_F(VillageControl, AServerThatKeepsAnExpeditionUnsettledIsAskedABoundedNumberOfTimes) {
    // Every answer holds the run past its end and unsettled.
    session.peer().on(5000, [](testsupport::ProtocolPeer& peer, const testsupport::ProtocolPeer::Received&) {
        auto m = std::make_shared<msg::SCMD5000>();
        m->a_dun_list = {mine({1, NOW - 1})};
        peer.send(5000, m);
    });
    setMines({{1, NOW - 1}});
    // The count below must start from zero, without whatever the connection has sent so far.
    session.peer().clearReceived();
    // Ten seconds of virtual time; the page refreshes its slots once a second, the loop turns every frame.
    for (int f = 0; f < 300; ++f) {
        session.clock().advance(1000.0 / 30);
        // Of the 300 frames every thirtieth refreshes, which gives ten chances to ask. A mine is
        // asked about only while dunShow calls it settling, so the local award mark also holds it
        // back until the answer overwrites it.
        if (f % 30 == 0)
            for (const auto& dun : model().getDunInfo())
                if (VillageMgr::dunShow(*dun, GameBase::TimeMgr::TimeMgr::getInstance()->serverTime()).state == VillageMgr::DunState::Settling)
                    ctrl->reqFinishedDun(*dun);
        // Several turns per frame let a request reach the peer and its answer reach the model
        // before the clock moves on.
        for (int turn = 0; turn < 3; ++turn) {
            runtime::pumpSockets(2);
            runtime::EventLoop::instance().runPending();
        }
    }
    int asks = 0;
    for (uint16_t id : session.peer().receivedIds()) asks += id == 5000;
    // Two asks at least show that the back-off ends; a controller that asked once and gave up
    // would pass the upper limit alone.
    EXPECT_GE(asks, 2);
    // One first ask plus one for each full back-off within ten seconds; the cast drops an
    // unfinished last period.
    EXPECT_LE(asks, 1 + static_cast<int>(10'000 / VillageCtrl::FINISHED_RETRY_MS));
}

TEST_F(VillageControl, MoveChangesTheGridFirst) {
    pushBuildings({{1, FARM1, 1}, {2, MILL1, 2}});
    // Drops the event of the building list itself, so that each move below has exactly one.
    events();
    // The cases share one model. From 1@1 2@2, building 1 goes to 5. It then goes to 2, where
    // building 2 stands, and building 2 receives the 5 that building 1 leaves. The third move
    // changes nothing, yet is still sent and announced.
    const struct {
        int32_t id, pos;
        const char* after;
        const char* frame;
    } cases[] = {
        {1, 5, "1@5 2@2 ", "5026:0 0 0 1 5"},  // onto an empty position
        {1, 2, "1@2 2@5 ", "5026:0 0 0 1 2"},  // onto an occupied one: a swap
        {1, 2, "1@2 2@5 ", "5026:0 0 0 1 2"},  // onto its own
    };
    for (const auto& c : cases) {
        ctrl->move(c.id, c.pos);
        // No reply has been pushed at this point, so the new positions come from the controller
        // alone.
        EXPECT_EQ(positions(), c.after);
        EXPECT_EQ(frames(), std::vector<std::string>{c.frame});
        EXPECT_EQ(events(), std::vector<std::string>{VillageInstance::BUILD_INFO_CHANGE});
    }
    ctrl->move(9, 3);
    EXPECT_TRUE(frames().empty()) << "no such building";
    EXPECT_TRUE(events().empty());
}

TEST_F(VillageControl, ARefusedMoveReturnsToTheServersPositions) {
    pushBuildings({{1, FARM1, 1}, {2, MILL1, 2}});
    ctrl->move(1, 2);
    // Takes the move's own 5026 away, so the next check sees only what the refusal causes.
    frames();
    pushRefusal();
    // The controller does not move the buildings back by itself; it asks for the whole list, and
    // the answer restores the positions.
    EXPECT_EQ(frames(), std::vector<std::string>{"5020:"});
    pushBuildings({{1, FARM1, 1}, {2, MILL1, 2}});
    EXPECT_EQ(positions(), "1@1 2@2 ");
    pushRefusal();
    EXPECT_TRUE(frames().empty()) << "nothing waits any more";
}

TEST_F(VillageControl, CrewChangesShowAtOnceAndARefusalAsksAgain) {
    pushMines({{1, NOW + 60, 0, {7}}});
    // add_miner and sub_miner take only a hero id; the mine they act on is the one in _curDun.
    model()._curDun = 1;
    events();
    // Hero 7 is already there and is listed a second time; removing it then takes out both
    // entries. The request names the mine and the hero in two bytes each.
    ctrl->add_miner(7);
    EXPECT_EQ(crew(1), (std::vector<int32_t>{7, 7}));
    EXPECT_EQ(frames(), std::vector<std::string>{"5001:0 1 0 7"});
    ctrl->sub_miner(7);
    EXPECT_TRUE(crew(1).empty());
    EXPECT_EQ(frames(), std::vector<std::string>{"5002:0 1 0 7"});
    EXPECT_EQ(events(), (std::vector<std::string>{VillageInstance::DUN_INFO_CHANGE, VillageInstance::DUN_INFO_CHANGE}));
    pushRefusal();
    // A refused crew change asks for all mines (id 0), not only for the one that was changed.
    EXPECT_EQ(frames(), std::vector<std::string>{"5000:0 0"});
    model()._curDun = 2;
    ctrl->add_miner(8);
    ctrl->sub_miner(7);
    EXPECT_TRUE(frames().empty()) << "no record for the mine";
}

TEST_F(VillageControl, WindowsToggleOnTheirEvents) {
    // Closing a window that was never opened must not create it.
    raise(VillageInstance::VILLAGE_CHOOSE_BUILD_VIEW_CLOSE);
    EXPECT_EQ(ctrl->selectBuildView(), nullptr);
    raise(VillageInstance::VILLAGE_CHOOSE_YL_VIEW_OPEN);
    ASSERT_NE(ctrl->chooseYLView(), nullptr);
    EXPECT_TRUE(ctrl->chooseYLView()->isPop());
    raise(VillageInstance::VILLAGE_BUILDING_INFO_OPEN);
    ASSERT_NE(ctrl->buildInfoView(), nullptr);
    EXPECT_TRUE(ctrl->buildInfoView()->isPop());
    raise(VillageInstance::VILLAGE_BUILDING_INFO_OPEN);
    EXPECT_FALSE(ctrl->buildInfoView()->isPop());
    raise(VillageInstance::VILLAGE_CHOOSE_BUILD_VIEW_OPEN);
    ASSERT_NE(ctrl->selectBuildView(), nullptr);
    EXPECT_TRUE(ctrl->selectBuildView()->isPop());
    // Closing only takes the window down; the instance stays until disposeViewResource() drops the
    // views.
    raise(VillageInstance::VILLAGE_CHOOSE_BUILD_VIEW_CLOSE);
    EXPECT_FALSE(ctrl->selectBuildView()->isPop());
    EXPECT_TRUE(frames().empty());
    ctrl->disposeViewResource();
    EXPECT_EQ(ctrl->chooseYLView(), nullptr);
}

// The query counts mines, not awards. Mine 1 ends exactly now and counts, mine 2 counts once
// although it holds three awards, and mine 3 still has five seconds to run, which makes 2.
TEST_F(VillageControl, TheHomePageAsksForReadyAwards) {
    using Module::mainpage::controller::MainpageMrg;
    using Module::mainpage::controller::MainpageQuery;
    EXPECT_EQ(MainpageMrg::ask(MainpageQuery::VillageDunAwards), 0);
    pushMines({{1, NOW}, {2, 0, 3}, {3, NOW + 5}});
    EXPECT_EQ(MainpageMrg::ask(MainpageQuery::VillageDunAwards), 2);
}

}  // namespace
}  // namespace villagetest
