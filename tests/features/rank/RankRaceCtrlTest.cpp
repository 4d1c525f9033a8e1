// The ranking and race controllers against the test peer: each window event's
// frame on every opening, where the replies go, the race's tabs by notice
// times, its claims and badge count, and its reset at logout.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/rank/Module/Rank/Controller/RankCtrl.h"
#include "features/rank/Module/Rank/Manager/RankMgr.h"
#include "features/rank/Module/Rank/view/yingling/RankYLView.h"
#include "features/rank/Module/chongBang/controller/ChongBangCtrl.h"
#include "features/rank/Module/chongBang/model/ChongBangConst.h"
#include "features/rank/Module/chongBang/model/ChongBangVo.h"
#include "features/rank/Module/chongBang/view/ChongBangCell.h"
#include "features/rank/Module/chongBang/view/ChongBangView.h"
#include "net/Socket/chongbangCmd/SCMD4601.h"
#include "net/Socket/chongbangCmd/SCMD4603.h"
#include "net/Socket/chongbangCmd/SCMD4603Info.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/rankCmd/SCMD1304.h"
#include "net/Socket/rankCmd/SCMD1305.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/rank/RankEnv.h"

using namespace ranktest;
using common::Events::GameDispatcher;
using Module::chongBang::controller::ChongBangCtrl;
using Module::Rank::Controller::RankCtrl;
using Module::Rank::Manager::RankMgr;
using Bytes = std::vector<uint8_t>;

namespace {

// Hands back the frames sent since the last call and drops those with id 0. Calling takeSent
// empties the session's record, so two calls in a row never report the same frame twice.
std::vector<Bytes> raceFrames(testsupport::ServerSession& session) {
    std::vector<Bytes> out;
    for (const auto& f : session.takeSent())
        if (f.id != 0) out.push_back(f.frame);
    return out;
}

// Builds a 4603 reply from pairs of row id and tab. The goal text is made from the id, so a test
// can tell which row it got back, while goods, prize and activity are the same in all rows.
std::shared_ptr<Socket::chongbangCmd::SCMD4603> raceTable(const std::vector<std::pair<int32_t, int32_t>>& rows) {
    auto m = std::make_shared<Socket::chongbangCmd::SCMD4603>();
    m->a_chongbangArr.clear();
    for (auto [id, tab] : rows) {
        auto info = std::make_shared<Socket::chongbangCmd::SCMD4603Info>();
        info->a_id = Socket::Int32(id);
        info->b_biaoQianId = Socket::Int8(tab);
        info->c_goodsId = Socket::Int32(532);
        info->d_tiaoJianStr = "goal " + std::to_string(id);
        info->e_prizeStr = "prize";
        info->g_activityId = Socket::Int16(43);
        m->a_chongbangArr.push_back(info);
    }
    return m;
}

class RankRaceCtrl : public RankEnv {
protected:
    // The views go first, while the environment they were made in still stands; RankEnv::TearDown
    // then takes that down.
    void TearDown() override {
        if (auto ctrl = RankCtrl::getInstance()) ctrl->disposeViewResource();
        RankEnv::TearDown();
    }
};

TEST_F(RankRaceCtrl, EveryRankingEventSendsItsFrameOnEveryOpening) {
    auto ctrl = RankCtrl::getInstance();
    // Event 82 puts the guild's id into its request, and that id comes from this record. Without
    // it the fourth case would send no frame.
    auto record = std::make_shared<Socket::guildCmd::SCMD1100>();
    record->a_guildId = Socket::Int16(GUILD);
    Module::Guild::model::GuildManager::getInstance()->setHelpInfo(record);
    struct Case {
        const char* event;
        Bytes frame;
    };
    // A frame starts with a two-byte length that counts what follows it, then the two-byte
    // command, high byte first. So {0, 4, 0x05, 0x18, 0, 0} is four bytes of command 1304, and
    // event 82 needs length 6 because the guild id takes two more. GUILD is written as a single
    // low byte, so it has to stay below 256.
    const Case cases[] = {{"evt_show_ui_80", {0, 4, 0x05, 0x18, 0, 0}},
                          {"evt_show_ui_81", {0, 4, 0x05, 0x17, 0, 0}},
                          {"evt_show_ui_82", {0, 6, 0x05, 0x15, 0, GUILD, 0, 0}},
                          {"evt_show_ui_83", {0, 4, 0x05, 0x16, 0, 0}},
                          {"evt_show_ui_90", {0, 4, 0x05, 0x19, 0, 0}}};
    // Drops what was sent during set-up, so the first comparison sees the frame of its own event
    // alone.
    session.takeSent();
    for (const auto& c : cases)
        for (int opening = 0; opening < 2; ++opening) {
            // The second round runs with the page already made, and it has to ask the server again
            // instead of relying on the first answer.
            GameDispatcher::sendNotify(c.event);
            EXPECT_EQ(raceFrames(session), (std::vector<Bytes>{c.frame})) << c.event << " opening " << opening;
        }
    // The page held while shown is the one shown again.
    auto page = ctrl->heroPage();
    ASSERT_TRUE(page);
    GameDispatcher::sendNotify("evt_show_ui_80");
    EXPECT_EQ(ctrl->heroPage(), page);
}

// With no guild record there is no id to ask with, so the request is left out, but the page is
// still made and can be shown.
TEST_F(RankRaceCtrl, TheGuildsMemberRankingWithoutAGuildRecordAsksNothing) {
    auto ctrl = RankCtrl::getInstance();
    session.takeSent();
    GameDispatcher::sendNotify("evt_show_ui_82");
    EXPECT_TRUE(raceFrames(session).empty());
    EXPECT_TRUE(ctrl->guildInterPage());
}

TEST_F(RankRaceCtrl, HeroAndFightPointRepliesGoToTheModelAndAreAnnounced) {
    auto ctrl = RankCtrl::getInstance();
    std::vector<std::string> events;
    // Declared after `events`, so it is destroyed before the vector that its listeners write to by
    // reference.
    runtime::Subscriptions subs;
    for (const char* name : {"RANK_YL_CHANGE", "RANK_FP_CHANGE"})
        subs += GameDispatcher::addNotify(name, runtime::Listener([&events, name] { events.push_back(name); }));
    auto heroes = std::make_shared<Socket::rankCmd::SCMD1304>();
    heroes->c_myRank = 4;
    auto players = std::make_shared<Socket::rankCmd::SCMD1305>();
    players->c_myRank = 9;
    ASSERT_TRUE(session.serverSends(1304, heroes));
    ASSERT_TRUE(session.serverSends(1305, players));
    // One announcement per reply, in the order the replies arrived. A doubled or swapped event
    // fails here.
    EXPECT_EQ(events, (std::vector<std::string>{"RANK_YL_CHANGE", "RANK_FP_CHANGE"}));
    ASSERT_TRUE(RankMgr::getInstance()->rank_yl_info);
    ASSERT_TRUE(RankMgr::getInstance()->rank_fp_info);
    EXPECT_EQ(RankMgr::getInstance()->rank_yl_info->c_myRank, 4);
    EXPECT_EQ(RankMgr::getInstance()->rank_fp_info->c_myRank, 9);
    // The guild model keeps only its own lists.
    auto& guild = *Module::Guild::model::GuildManager::getInstance();
    // 1304 and 1305 share the command range with the guild's 1301 to 1303, so this checks that
    // neither reply ended up in one of those lists.
    EXPECT_FALSE(guild.rank1301() || guild.rank1302() || guild.rank1303());
}

TEST_F(RankRaceCtrl, TabsFollowTheirNoticesEnds) {
    // The server clock stands at second 1: an end of 1 has passed, 2 has not.
    struct Case {
        // Pairs of activity id and the second at which its notice ends.
        std::vector<std::pair<int32_t, uint32_t>> running;
        int32_t defaultKey;
        bool any;
    };
    // The end must lie after the current second. Activity 75 ending at 2 gives key 334, while
    // ending at 1 it gives key 0 and no race, the same as no notice at all. With several races
    // running one key is still chosen: 330 for 43, 74 and 75 together.
    const Case cases[] = {{{}, 0, false},
                          {{{75, 2}}, 334, true},
                          {{{75, 1}}, 0, false},
                          {{{77, 2}, {74, 2}}, 336, true},
                          {{{43, 2}, {74, 2}, {75, 2}}, 330, true}};
    for (const auto& c : cases) {
        runActivities(c.running);
        EXPECT_EQ(ChongBangCtrl::getDefaultPopKey(), c.defaultKey) << c.defaultKey;
        EXPECT_EQ(ChongBangCtrl::isHasChongBangActivity(), c.any) << c.defaultKey;
    }
    // Replaces the notices of the cases above instead of adding to them: 77 ran in the fourth
    // case, yet its end now reads 0, the value for an activity without a notice.
    runActivities({{76, 5}});
    EXPECT_EQ(ChongBangCtrl::getEndTimestampById(76), 5);
    EXPECT_EQ(ChongBangCtrl::getEndTimestampById(77), 0);
    // Activity 76 still has time left here, so a running notice alone does not make isActivityOpen
    // true.
    EXPECT_FALSE(ChongBangCtrl::isActivityOpen());
}

TEST_F(RankRaceCtrl, OpeningATabAsksItsStatesExceptForTabsFiveToSeven) {
    auto ctrl = ChongBangCtrl::Instance();
    // The table has to be there before the tabs are queried. Tab 1 gets rows 1 and 3, with a row
    // of tab 3 between them, and tab 5 gets none.
    ASSERT_TRUE(session.serverSends(4603, raceTable({{1, 1}, {2, 3}, {3, 1}, {4, 8}})));
    session.takeSent();
    // The keys do not simply follow the tab numbers: tab 3 opens with 333 and tab 4 with 332.
    const std::pair<int32_t, int32_t> keys[] = {{1, 330}, {2, 331}, {3, 333}, {4, 332},
                                                {5, 334}, {6, 335}, {7, 336}, {8, 337}};
    for (auto [tab, key] : keys) {
        GameDispatcher::sendNotify("evt_show_ui_" + std::to_string(key));
        const bool asks = tab <= 4 || tab == 8;
        std::vector<Bytes> expected;
        // Command 4600 (0x11F8) with the tab as its one-byte body, hence length 3. For tabs 5 to 7
        // the list stays empty, so any frame at all fails the comparison.
        if (asks) expected.push_back({0, 3, 0x11, 0xF8, static_cast<uint8_t>(tab)});
        EXPECT_EQ(raceFrames(session), expected) << tab;
        ASSERT_TRUE(ctrl->chongBangView());
        EXPECT_EQ(ctrl->chongBangView()->key(), key);
        // Tabs count from 1 and the array from 0.
        EXPECT_EQ(ctrl->currentSelecteActivityId, Module::chongBang::model::ChongBangConst::ACTIVITYID_ARRAY[tab - 1]);
    }
    // Rows of a tab in table order, fresh records on every call.
    auto first = ctrl->getCfgDataByBiaoQianId(1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->id, 1);
    EXPECT_EQ(first[1]->id, 3);
    EXPECT_EQ(first[1]->tiaoJianStr, "goal 3");
    // Writing to a returned record must not reach the stored table; the next call still reads
    // state 0.
    first[0]->prizeState = 2;
    EXPECT_EQ(ctrl->getCfgDataByBiaoQianId(1)[0]->prizeState, 0);
    EXPECT_TRUE(ctrl->getCfgDataByBiaoQianId(5).empty());
}

// The link is read from the controller's selected activity, not passed in. The result is the
// number in a ranking's open event, so activity 75 gives 83 and leads to evt_show_ui_83.
// Activities without a ranking, such as 43, give 0.
TEST_F(RankRaceCtrl, RankTabsLinkToTheirRanking) {
    auto ctrl = ChongBangCtrl::Instance();
    const std::pair<int32_t, int32_t> links[] = {{75, 83}, {76, 80}, {74, 90}, {77, 81}, {43, 0}, {0, 0}};
    for (auto [activity, key] : links) {
        ctrl->currentSelecteActivityId = activity;
        EXPECT_EQ(Module::chongBang::view::ChongBangCell::getRankPopKey(), key) << activity;
    }
}

TEST_F(RankRaceCtrl, ClaimsFitTheirFieldAndTheCountIsAnnounced) {
    auto ctrl = ChongBangCtrl::Instance();
    session.takeSent();
    // The id travels as a signed 16-bit field: 258 is 0x0102 and becomes the bytes 1, 2. 32768 is
    // one past the largest value and -1 is negative, so both are refused and a single frame of
    // command 4602 remains.
    ctrl->request4602(258);
    ctrl->request4602(32768);
    ctrl->request4602(-1);
    EXPECT_EQ(raceFrames(session), (std::vector<Bytes>{{0, 4, 0x11, 0xFA, 1, 2}}));

    int raised = 0;
    runtime::Subscriptions subs;
    subs += GameDispatcher::addNotify("chongbangPrizedNumChange", runtime::Listener([&raised] { ++raised; }));
    auto count = std::make_shared<Socket::chongbangCmd::SCMD4601>();
    count->a_prizedNum = Socket::Int16(12);
    ASSERT_TRUE(session.serverSends(4601, count));
    EXPECT_EQ(ctrl->PrizedNum(), 12);
    EXPECT_EQ(raised, 1);
}

TEST_F(RankRaceCtrl, LogoutLeavesAFreshControllerThatAloneHearsLateReplies) {
    auto old = ChongBangCtrl::Instance();
    auto count = std::make_shared<Socket::chongbangCmd::SCMD4601>();
    count->a_prizedNum = Socket::Int16(3);
    ASSERT_TRUE(session.serverSends(4601, count));
    // After this call Instance() makes a new controller, and the count of 3 must not carry over.
    // `old` is still read below, to show that the late table did not reach it.
    old->disposeWhenLogout();
    auto fresh = ChongBangCtrl::Instance();
    EXPECT_NE(fresh, old);
    EXPECT_EQ(fresh->PrizedNum(), 0);
    ASSERT_TRUE(session.serverSends(4603, raceTable({{1, 1}})));
    EXPECT_TRUE(fresh->table());
    EXPECT_FALSE(old->table());
    session.takeSent();
    GameDispatcher::sendNotify("evt_show_ui_330");
    // Two frames here would mean that the old controller still listens to the open event.
    EXPECT_EQ(raceFrames(session).size(), 1u);
}

}  // namespace
