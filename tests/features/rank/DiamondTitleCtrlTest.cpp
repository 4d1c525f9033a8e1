// The diamond and title controllers against the test peer: their frames byte
// for byte, which 1306 answers they keep, and the window events they answer.
#include <gtest/gtest.h>

#include "features/rank/Module/diamondRankReward/controller/DiamondRankRewardController.h"
#include "features/rank/Module/diamondRankReward/model/DiamondRankRewardManager.h"
#include "features/rank/Module/title/controller/TitleCtrl.h"
#include "features/rank/Module/title/manager/TitleMgr.h"
#include "features/rank/Module/title/vo/TitleEvent.h"
#include "net/Socket/rankCmd/SCMD1306.h"
#include "net/Socket/title/SCMD4800.h"
#include "net/Socket/title/SCMD4803.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/rank/RankEnv.h"

using namespace ranktest;
using common::Events::GameDispatcher;
using Module::diamondRankReward::controller::DiamondRankRewardController;
using Module::diamondRankReward::model::DiamondRankRewardManager;
using Module::title::controller::TitleCtrl;
using Module::title::manager::TitleMgr;
using Bytes = std::vector<uint8_t>;

namespace {

// Takes the frames out of the session, so a second call reports just what was sent in between and
// the tests can check one step at a time.
std::vector<Bytes> framesOf(testsupport::ServerSession& session) {
    std::vector<Bytes> out;
    for (const auto& f : session.takeSent()) out.push_back(f.frame);
    return out;
}

// A frame opens with its length in two bytes, high byte first and not counting those two, then the
// command number: 0x12C0 is 4800. A request without fields has length 2.
const Bytes ASK_4800{0, 2, 0x12, 0xC0};
const Bytes ASK_4803{0, 2, 0x12, 0xC3};

class Ctrls : public RankEnv {};

TEST_F(Ctrls, TitleRequestsOnStartAndOnEachOpening) {
    session.takeSent();
    auto ctrl = TitleCtrl::getInstance();
    EXPECT_EQ(framesOf(session), (std::vector<Bytes>{ASK_4800}));
    for (int opening = 0; opening < 2; ++opening) {
        // The second pass shows that a later opening asks again, although the first one already
        // did.
        GameDispatcher::sendNotify("evt_show_ui_324");
        EXPECT_EQ(framesOf(session), (std::vector<Bytes>{ASK_4800, ASK_4803})) << opening;
    }
}

TEST_F(Ctrls, TitleRepliesAreStoredAndAnnounced) {
    auto ctrl = TitleCtrl::getInstance();
    std::vector<std::string> events;
    runtime::Subscriptions subs;
    for (const char* name :
         {Module::title::vo::TitleEvent::TITLE_MY_CHANGE, Module::title::vo::TitleEvent::TITLE_RANK_CHANGE})
        subs += GameDispatcher::addNotify(name, runtime::Listener([&events, name] { events.push_back(name); }));
    // Type 1 with id 2 occurs twice in the title table, as Mighty and as Mightiest; the text
    // expected below shows that the later row wins.
    ASSERT_TRUE(session.serverSends(4800, ownTitles({{1, 2}, {3, 9}})));
    ASSERT_TRUE(session.serverSends(4803, holders({{2, 4, 1, 99, "Bo"}})));
    EXPECT_EQ(events, (std::vector<std::string>{"TITLE_MY_CHANGE", "TITLE_RANK_CHANGE"}));
    // The bytes C2 B7 are a middle dot in UTF-8. It separates a title from the next one, so the
    // last text goes without it.
    EXPECT_EQ(textsOf(TitleMgr::getInstance()->getMyTitle()), (std::vector<std::string>{"Mightiest\xC2\xB7 ", "Rich"}));
    ASSERT_TRUE(TitleMgr::getInstance()->getShowItemInfos());
    EXPECT_EQ(TitleMgr::getInstance()->getShowItemInfos()->front()->e_playerName, "Bo");
}

TEST_F(Ctrls, DiamondKeysAndTypes) {
    struct Case {
        int32_t activity, type, rewardKey, rankKey;
    };
    // Activities 86 to 90 map to type id - 75, reward key id + 38 and ranking key id + 45, so 89
    // gives 14, 127 and 134. The neighbours 85 and 91 mark both ends of the range and give 0
    // throughout.
    const Case cases[] = {{86, 11, 124, 131}, {87, 12, 125, 132}, {88, 13, 126, 133}, {89, 14, 127, 134},
                          {90, 15, 128, 135}, {85, 0, 0, 0},      {91, 0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DiamondRankRewardController::getTypeByActivityId(c.activity), c.type) << c.activity;
        EXPECT_EQ(DiamondRankRewardController::getPopKey(c.activity, 1), c.rewardKey) << c.activity;
        EXPECT_EQ(DiamondRankRewardController::getPopKey(c.activity, 2), c.rankKey) << c.activity;
        EXPECT_EQ(DiamondRankRewardController::getPopKey(c.activity, 7), c.rankKey) << c.activity;
    }
}

TEST_F(Ctrls, DiamondWindowEventsAskForTheirRanking) {
    auto ctrl = DiamondRankRewardController::getInstance();
    session.takeSent();
    // 127 is the reward key of activity 89: it selects the activity without sending a request.
    GameDispatcher::sendNotify("evt_show_ui_127");
    EXPECT_EQ(DiamondRankRewardManager::getInstance()->currentSelectActivityId, 89);
    EXPECT_TRUE(framesOf(session).empty());
    GameDispatcher::sendNotify("evt_show_ui_134");
    GameDispatcher::sendNotify("evt_show_ui_131");
    // 134 and 131 are the ranking keys of types 14 and 11. The frame is length 4, command 0x051A
    // (1306) and the type in two bytes.
    EXPECT_EQ(framesOf(session), (std::vector<Bytes>{{0, 4, 0x05, 0x1A, 0, 14}, {0, 4, 0x05, 0x1A, 0, 11}}));
    // The ranking page leaves the chosen activity alone.
    EXPECT_EQ(DiamondRankRewardManager::getInstance()->currentSelectActivityId, 89);
    // Neither an activity outside 86 to 90 nor type 0 may lead to a request.
    ctrl->openRankView(5);
    ctrl->toGetDiamondRank(0);
    EXPECT_TRUE(framesOf(session).empty());
}

TEST_F(Ctrls, OnlyDiamondRankingsAreKept) {
    auto ctrl = DiamondRankRewardController::getInstance();
    auto& mgr = *DiamondRankRewardManager::getInstance();
    ASSERT_TRUE(session.serverSends(1306, ranking(3, {{1, 20, "A"}})));
    EXPECT_EQ(mgr._rankInfo, nullptr);
    ASSERT_TRUE(session.serverSends(1306, ranking(14, {{1, 20, "A"}, {2, 21, "B"}})));
    ASSERT_TRUE(mgr._rankInfo);
    EXPECT_EQ(mgr._rankInfo->a_type->value, 14);
    EXPECT_EQ(mgr._rankInfo->c_rankList.size(), 2u);
    // Another kind arriving after a diamond ranking must neither replace nor clear the one held.
    ASSERT_TRUE(session.serverSends(1306, ranking(9, {})));
    EXPECT_EQ(mgr._rankInfo->a_type->value, 14);
}

}  // namespace
