// The activity registry and the welfare red dots: the running window at its
// edges, open-ended and unannounced windows, an unknown server time, the
// activity values, the counts per notice, the recount's records with
// invitations open and closed, and what the first-data reset and a logout keep.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/welfare/Module/InviteSystem/Model/InviteModel.h"
#include "features/welfare/Module/Welfare/module/WelfareAwardVo.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareManagerAsks.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "features/welfare/Module/Welfare/module/WelfareXmlMgr.h"
#include "features/welfare/Module/Welfare/vo/WelfareCfg.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "net/Socket/welfareCmd/SCMD4015.h"
#include "net/Socket/welfareCmd/SCMD4210.h"
#include "net/Socket/welfareCmd/SCMD4210Info.h"
#include "services/common/Seams/Seam.h"
#include "services/common/Singleton/Singleton.h"
#include "tests/features/welfare/support/WelfareEnv.h"

using namespace welfaretest;
using Module::Welfare::module::WelfareManager;
using Module::Welfare::module::WelfareXmlMgr;
using Ids = std::vector<int32_t>;
using Events = std::vector<std::string>;

namespace {

// Answers the manager's questions about rewards. The fields are returned as they are and the
// object is shared with the seam, so a test that changes one alters the next count without
// providing it again.
struct Rewards : Module::Welfare::module::WelfareManagerRewardsAsks {
    int32_t loginRewardsLeft() override { return left; }
    bool loginRewardsNotShow() override { return notShow; }
    int32_t activeChestsCanGet() override { return chests; }
    int32_t achievementsCanGet() override { return 0; }
    int32_t left = 0;
    // Despite the name, true keeps the login rewards on the FL tab and false takes them off it.
    bool notShow = true;
    int32_t chests = 0;
};

// Base of the registry tests: they call the model's methods directly, set the clock with
// serverTimeAt, and read with takeEvents the bus events sent since the last call.
class ActivityRegistry : public WelfareEnv {
protected:
    void SetUp() override {
        WelfareEnv::SetUp();
        systemValues();  // a test may write others before the first read
        common::Seams::Seam<Module::Welfare::module::WelfareManagerRewardsAsks>::provide(rewards);
    }
    // Asked anew at each use and not kept, because a logout ends the account's singletons and a
    // held reference would then point at a dead manager.
    WelfareManager& model() { return *WelfareManager::getInstance(); }
    static Ids idsOf(const WelfareManager::Notices& notices) {
        Ids ids;
        for (const auto& n : notices) ids.push_back(n->id);
        return ids;
    }
    // Delivers (type, value) pairs as one 4210 message; the type travels as Int8 and the value as
    // Int16.
    static void values(std::initializer_list<std::pair<int32_t, int32_t>> list) {
        Socket::welfareCmd::SCMD4210 m;
        for (auto [type, value] : list) {
            auto info = std::make_shared<Socket::welfareCmd::SCMD4210Info>();
            info->a_type = Socket::Int8(type);
            info->b_value = Socket::Int16(value);
            m.a_list.push_back(info);
        }
        WelfareManager::getInstance()->updateHdValue(m);
    }

    // The argument goes to systemValues; the tests pass -1 for invitations open and 0 for closed.
    Events recountWithInvitations(int invite);

    std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>();
};

}  // namespace

TEST_F(ActivityRegistry, RunningWindowIsStrictOnBothEdges) {
    // The end comes before the start in this call: the window runs from second 1000 to second
    // 2000.
    model().addHDNotice(LUCKY_DRAW, 2000, 1000, true, true);
    struct Case {
        double ms;
        bool running;
    };
    // The cases are in milliseconds and step over the edges by one: 1'000'000 is exactly second
    // 1000 and does not count yet, 1'000'001 does.
    for (const Case& c : {Case{999'999, false}, Case{1'000'000, false}, Case{1'000'001, true}, Case{1'999'999, true},
                          Case{2'000'000, false}}) {
        serverTimeAt(c.ms);
        EXPECT_EQ(model().activityIsBegin(LUCKY_DRAW), c.running) << c.ms;
        EXPECT_EQ(model().activeIdList(), c.running ? Ids{LUCKY_DRAW} : Ids{}) << c.ms;
    }
    // Beyond the signed range of the wire the window still counts in unsigned seconds.
    model().addHDNotice(LUCKY_DRAW, 4'000'000'000u, 3'000'000'000u, true, true);
    // 3.5e12 ms is second 3'500'000'000, above the signed 32-bit limit of 2'147'483'647 and inside
    // the new window.
    serverTimeAt(3'500'000'000'000.0);
    EXPECT_TRUE(model().activityIsBegin(LUCKY_DRAW));
}

TEST_F(ActivityRegistry, OpenListsAgainstRunningOnes) {
    serverTimeAt(5'000'000);
    model().addHDNotice(WITH_ICON, 0, 0, true, true);         // open-ended: never runs, always open
    model().addHDNotice(LUCKY_DRAW, 9000, 6000, true, true);  // announced, not started
    model().addHDNotice(STAMINA, 4000, 1000, true, true);     // ended
    model().addHDNotice(JL_AWARDS, 9000, 1000, false, true);  // running, not listed on the tab
    model().addHDNotice(NOT_IN_TABLE, 9000, 1000, true, true);

    struct Case {
        const char* name;
        bool known;  // the server time has been set
        Ids running, open, mainpage, tab;
    };
    // Open means not yet ended: at second 5000 LUCKY_DRAW counts before its start at 6000, while
    // STAMINA, over at 4000, does not. The tab list ignores the time and goes by the first flag,
    // which leaves STAMINA in and JL_AWARDS out.
    for (const Case& c :
         {Case{"known time",
               true,
               {JL_AWARDS},
               {WITH_ICON, LUCKY_DRAW, JL_AWARDS},
               {WITH_ICON},
               {WITH_ICON, LUCKY_DRAW, STAMINA}},
          Case{"unknown time", false, {}, {WITH_ICON}, {WITH_ICON}, {WITH_ICON, LUCKY_DRAW, STAMINA}}}) {
        // This case has to stay last: the reset drops the time set above, and nothing sets it
        // again.
        if (!c.known) {
            GameBase::TimeMgr::TimeMgr::resetInstance();
            ASSERT_TRUE(std::isnan(GameBase::TimeMgr::TimeMgr::getInstance()->serverTime()));
        }
        EXPECT_EQ(model().activeIdList(), c.running) << c.name;
        EXPECT_EQ(model().getHDOpenType(), c.open) << c.name;
        EXPECT_EQ(idsOf(model().getMainpageHD()), c.mainpage) << c.name;
        EXPECT_EQ(idsOf(model().getHDNotices()), c.tab) << c.name;
    }
    EXPECT_EQ(model().getHDByType(JL_AWARDS)->endTime, 9000u);
    EXPECT_EQ(model().getHDByType(NOT_IN_TABLE), nullptr);
}

TEST_F(ActivityRegistry, AddingTwiceKeepsThePlaceAndTakesTheNewWindow) {
    model().addHDNotice(LUCKY_DRAW, 10, 1, true, true);
    model().addHDNotice(STAMINA, 10, 1, true, true);
    // The repeated id must not add a second entry: the list stays at two, LUCKY_DRAW stays first,
    // and the window and both flags are overwritten.
    model().addHDNotice(LUCKY_DRAW, 20, 2, false, false);
    EXPECT_EQ(idsOf(model().hdNotices()), (Ids{LUCKY_DRAW, STAMINA}));
    // The window is written into the table's own row, which is why the row held here still has it
    // once the notice is gone.
    auto row = WelfareXmlMgr::getInstance()->getNoticeVo(LUCKY_DRAW);
    EXPECT_EQ(std::make_tuple(row->endTime, row->prepareTime, row->isShow, row->isShowTip),
              std::make_tuple(20u, 2u, false, false));
    model().removeHDNotice(JL_AWARDS);  // in the table, not live
    model().removeHDNotice(NOT_IN_TABLE);
    EXPECT_EQ(idsOf(model().hdNotices()), (Ids{LUCKY_DRAW, STAMINA}));
    model().removeHDNotice(LUCKY_DRAW);
    EXPECT_EQ(idsOf(model().hdNotices()), (Ids{STAMINA}));
    EXPECT_EQ(row->endTime, 20u);  // the row keeps its last window
    model().removeAllHDNotic();
    EXPECT_TRUE(model().hdNotices().empty());
}

TEST_F(ActivityRegistry, ActivityValuesAreFactors) {
    // A value is a percentage: 150 gives 1.5. A 0 and a type never sent both give 1.0, a factor
    // that changes nothing.
    values({{1, 150}, {2, 50}, {3, 0}});
    // The second message changes only what it names: type 2 goes from 0.5 to 0.75 and type 1 keeps
    // 1.5.
    values({{2, 75}});
    struct Case {
        int32_t type;
        double factor;
    };
    for (const Case& c : {Case{1, 1.5}, Case{2, 0.75}, Case{3, 1.0}, Case{4, 1.0}})
        EXPECT_DOUBLE_EQ(model().getHDValue(c.type), c.factor) << c.type;
}

TEST_F(ActivityRegistry, RedDotCountsPerNotice) {
    auto info = std::make_shared<Socket::welfareCmd::SCMD4015>();
    EXPECT_EQ(model().getHDNum(LUCKY_DRAW), 0);  // no draw state yet
    info->c_run = Socket::Int8(3);
    model().setQfTimes(1, info);
    model().setWelfareState(200, 1, 0);
    model().setWelfareState(300, 1, 0);
    model().setWelfareState(300, 1, 5);  // no such row: ignored
    model().setFixedAward(1, 1, 1);
    // The arguments are award id, progress and status. Award 5 with status 1 is counted, award 6
    // with status 2 adds nothing, so JL_AWARDS comes to 1.
    model().addDynamicAwards(5, 1, 1);
    model().addDynamicAwards(6, 1, 2);
    model().addDynamicAwards(6, 9, 1);  // a progress the table lacks enters nothing
    rewards->left = 4;
    struct Case {
        int32_t id;
        bool isTime, isTake;
        int32_t num;
    };
    // STAMINA counts only with isTime set and isTake clear: of its three flag pairs only (true,
    // false) gives 1.
    for (const Case& c : {Case{LOGIN_REWARDS, false, false, 4}, Case{SW_GOALS, false, false, 2},
                          Case{LUCKY_DRAW, false, false, 3}, Case{STAMINA, true, false, 1},
                          Case{STAMINA, true, true, 0}, Case{STAMINA, false, false, 0}, Case{13, false, false, 3},
                          Case{JL_AWARDS, false, false, 1}, Case{44, false, false, 0}, Case{99, false, false, 0}}) {
        model().setTiliInfo(c.isTime, c.isTake);
        EXPECT_EQ(model().getHDNum(c.id), c.num) << c.id << " " << c.isTime << c.isTake;
    }
    EXPECT_EQ(model().getDynamicAwards().size(), 2u);
}

TEST_F(ActivityRegistry, AwardFollowsItsProgress) {
    model().addDynamicAwards(6, 1, 1);
    model().addDynamicAwards(1, 1, 1);
    model().addDynamicAwards(5, 1, 1);
    // Award 1 moves to progress 3 with status 2. It sits between two others, so taking it out and
    // appending it again would show as a changed index.
    model().updateMyAward(1, 3, 2);
    ASSERT_EQ(model().getDynamicAwards().size(), 3u);
    EXPECT_EQ(model().getDynamicAwards()[1]->name, "third");  // same place, the step's row
    EXPECT_EQ(model().getDynamicAwards()[1]->getStatus, 2);
    model().setFixedAward(1, 2, 1);
    model().updateMyAward(1, 1, 0);
    EXPECT_EQ(model().getFixedAwardVo()->name, "first");
    EXPECT_EQ(model().getMyAwards(1)->name, "first");
    model().updateMyAward(42, 1, 1);  // no such award: nothing
    EXPECT_EQ(model().getMyAwards(42), nullptr);
}

// The recount over: stamina 1 on the FL tab, JL 1 on the HD tab, login rewards 4
// on the FL tab, two own invitations and one invited-by, two chests.
Events ActivityRegistry::recountWithInvitations(int invite) {
    systemValues(invite);
    rewards->left = 4;
    rewards->chests = 2;
    model().setTiliInfo(true, false);
    model().addHDNotice(STAMINA, 0, 0, false, true);
    model().addHDNotice(LOGIN_REWARDS, 0, 0, false, true);
    model().addHDNotice(JL_AWARDS, 0, 0, true, true);
    model().addDynamicAwards(5, 1, 1);
    auto data = std::make_shared<Socket::loginCmd::SCMD107>();
    data->k_awardList = {std::make_shared<Socket::loginCmd::SCMDAwardVo>()};
    // State 2 waits to be claimed and 3 is already taken. Own invitations: this state plus the one
    // entry in the award list make 2. Invited-by: the recharge state counts and the code state
    // does not, which makes 1.
    data->e_inviteAwardState = Socket::Int8(2);
    data->i_chongZhiAwardState = Socket::Int8(2);
    data->j_inviteCodeAwardState = Socket::Int8(3);
    Module::InviteSystem::Model::InviteModel::GetInstance()->awardData = data;
    // Throws away the events of the preparation, so the result holds the recount's own.
    takeEvents();
    model().refreshHDTips();
    return takeEvents();
}

TEST_F(ActivityRegistry, RecountWithInvitationsOpen) {
    // The total is the sum of the records: 1 + 5 + 2 + 1 + 2 + 0 = 11. Key 61 joins stamina's 1
    // and the 4 login rewards, and a count of 0 is still sent.
    EXPECT_EQ(recountWithInvitations(-1),
              (Events{"MAIN_TAB_MSG_CHANGE {key:45,msgNum:1,type:6}", "MAIN_TAB_MSG_CHANGE {key:61,msgNum:5,type:6}",
                      "MAIN_TAB_MSG_CHANGE {key:66,msgNum:2,type:6}", "MAIN_TAB_MSG_CHANGE {key:67,msgNum:1,type:6}",
                      "MAIN_TAB_MSG_CHANGE {key:320,msgNum:2,type:6}", "MAIN_TAB_MSG_CHANGE {key:300,msgNum:0,type:6}",
                      "NEW_TIP_STATUS_CHANGE {show:11,type:6}"}));
}

TEST_F(ActivityRegistry, RecountWithInvitationsClosedStillCountsThem) {
    // The records for 66 and 67 are left out, but the total stays 11: the 8 listed plus the 3
    // invitations that have no record here.
    EXPECT_EQ(recountWithInvitations(0),
              (Events{"MAIN_TAB_MSG_CHANGE {key:45,msgNum:1,type:6}", "MAIN_TAB_MSG_CHANGE {key:61,msgNum:5,type:6}",
                      "MAIN_TAB_MSG_CHANGE {key:320,msgNum:2,type:6}", "MAIN_TAB_MSG_CHANGE {key:300,msgNum:0,type:6}",
                      "NEW_TIP_STATUS_CHANGE {show:11,type:6}"}));
}

TEST_F(ActivityRegistry, NothingToCountAndLoginRewardsAllTaken) {
    // Four rewards are left, yet the total below is 0: a row off the tab is not counted.
    rewards->left = 4;
    rewards->notShow = false;  // every reward of the turn taken: the row leaves the FL tab
    EXPECT_EQ(idsOf(model().getFLNotices()), (Ids{SW_GOALS, STAMINA}));
    takeEvents();
    model().refreshHDTips();
    EXPECT_EQ(takeEvents().back(), "NEW_TIP_STATUS_CHANGE {show:0,type:6}");
}

TEST_F(ActivityRegistry, FirstDataResetAndLogoutKeepDifferentThings) {
    // Second 1500 lies inside the window, so the false after dispose comes from the dropped notice
    // and not from the clock.
    serverTimeAt(1'500'000);
    model().addHDNotice(LUCKY_DRAW, 2000, 1000, true, true);
    values({{1, 150}});
    model().setWelfareState(200, 1, 0);
    model().addDynamicAwards(5, 1, 1);
    model().addFZInfo(3);
    model().setMjInfo(2, 40);
    // The first-data reset drops the live notice, the goal state and the turn reward ids; the
    // activity value, the award and the diamond count stay.
    model().dispose();
    EXPECT_FALSE(model().activityIsBegin(LUCKY_DRAW));
    EXPECT_DOUBLE_EQ(model().getHDValue(1), 1.5);
    EXPECT_EQ(model().getSWCfgs().front()->state, 0);
    EXPECT_TRUE(model()._zf_ids.empty());
    EXPECT_EQ(model().getDynamicAwards().size(), 1u);
    EXPECT_EQ(model()._mj_diamond, 40);

    // A logout goes further: it ends the account's singletons, so model() gives a new manager, and
    // the window and award status written into the table rows are back at 0.
    common::SingletonRegistry::endAll(common::Lifetime::Account);
    auto row = WelfareXmlMgr::getInstance()->getNoticeVo(LUCKY_DRAW);
    EXPECT_EQ(std::make_tuple(row->endTime, row->prepareTime), std::make_tuple(0u, 0u));
    EXPECT_DOUBLE_EQ(model().getHDValue(1), 1.0);
    EXPECT_TRUE(model().getDynamicAwards().empty());
    EXPECT_EQ(WelfareXmlMgr::getInstance()->getAwardVo(5, 1)->getStatus, 0);
    EXPECT_EQ(model()._mj_diamond, 0);
}

TEST_F(ActivityRegistry, TurnRewardIdsAndTheirEvents) {
    // 0 is no reward id: it sends no event and does not enter the list, which ends up with only
    // the 4.
    model().addFZInfo(0);
    EXPECT_TRUE(takeEvents().empty());
    model().addFZInfo(4);
    EXPECT_EQ(takeEvents(), (Events{"welfare_zf_got 4"}));
    EXPECT_EQ(model()._zf_ids, (Ids{4}));
}
