// The guild boss controller against the loopback peer: the first-data slot
// and boss requests, the slot's get and refused set, the fight from the
// attack reply to the result alert closed by its own timer, leaving the scene
// and the automatic CD check 3000 ms later, the automatic attack on every
// 11th qualifying call, the automatic clearing's diamond gate, and the screen
// sending a picked slot only when it changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "core/Config/AccountInfo.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guildbattle/Module/guildBoss/controller/GuildBossController.h"
#include "features/guildbattle/Module/guildBoss/controller/GuildBossTimeCtrl.h"
#include "features/guildbattle/Module/guildBoss/model/GuildBossManager.h"
#include "features/guildbattle/Module/guildBoss/view/GuildBossView.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/GameBase/Main/view/MainViewGuildBossAsks.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildBossCmd/SCMD1156.h"
#include "net/Socket/guildBossCmd/SCMD1157.h"
#include "net/Socket/guildBossCmd/SCMD1158.h"
#include "net/Socket/guildBossCmd/SCMD1161.h"
#include "net/Socket/guildBossCmd/SCMD1163.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Seams/Seam.h"
#include "tests/features/guildbattle/support/GuildEnv.h"
#include "ui/common/uiComponents/Alert.h"

namespace guildtest {
namespace {

using ::common::uiComponents::Alert;
using Module::guildBoss::controller::GuildBossController;
using Module::guildBoss::controller::GuildBossTimeCtrl;
using Module::guildBoss::model::GuildBossManager;
using Strings = std::vector<std::string>;
namespace bmsg = Socket::guildBossCmd;

// Looks the manager up at each use, as the tests change its flags directly to set the scene.
GuildBossManager& boss() { return *GuildBossManager::getInstance(); }

class GuildBossControl : public GuildEnv {
protected:
    void SetUp() override {
        GuildEnv::SetUp();
        if (!ready()) return;
        connect();
        ctrl = GuildBossController::getInstance();
        frames();
        events();
    }
    // Alerts live in static state and would carry over into the next test, so they are reset while
    // the world still stands.
    void TearDown() override {
        Alert::resetStatics();
        ctrl.reset();
        GuildEnv::TearDown();
    }
    // Plays the server's 1163 message. Type 1 answers a get and stores the slot, type 2 answers a
    // set and leaves it alone; the index is the activity id, such as 85.
    void slot(int32_t type, int32_t index, int32_t hasFight) {
        auto m = std::make_shared<bmsg::SCMD1163>();
        m->a_type = Socket::Int8(type);
        m->b_index = Socket::Int8(index);
        m->c_hasFight = Socket::Int8(hasFight);
        push(1163, m);
    }
    // A current value of 0 means a defeated boss, which the automatic attack has to leave alone.
    void bossState(int32_t current, int32_t total) {
        auto m = std::make_shared<bmsg::SCMD1156>();
        m->a_bossId = Socket::Int32(BOSS);
        m->b_curBlood = Socket::Int32(current);
        m->c_totalBlood = Socket::Int32(total);
        push(1156, m);
    }
    // The slot 85 running, the boss alive, no CD, the screen active.
    void fightRunning() {
        // The slot and the notice have to name the same activity, 85. The notice spans from 60
        // seconds before NOW to 600 after, which puts NOW inside the fight.
        slot(1, 85, 0);
        notice(85, NOW - 60, NOW + 600);
        bossState(500, 1000);
        boss().isInAriBossView = true;
        // Drops what the preparation caused, so a test compares its own frames and events from
        // zero.
        frames();
        events();
    }
    std::shared_ptr<GuildBossController> ctrl;
};

TEST_F(GuildBossControl, TheFirstDataAsksTheSlotAndTheBossAndForgetsALostScene) {
    using GameBase::Main::controller::MainHooks;
    // Pretends that the connection was lost in the middle of a fight; the first requests have to
    // clear this flag.
    boss().isInScene = true;
    MainHooks::run(MainHooks::List::FirstRequests);
    MainHooks::run(MainHooks::List::DefaultRequests);
    // Other modules may send requests from the same hooks, so just the two guild boss ids are
    // kept, in the order they went out.
    Strings mine;
    for (const auto& f : frames())
        if (f.rfind("1163:", 0) == 0 || f.rfind("1156:", 0) == 0) mine.push_back(f);
    EXPECT_EQ(mine, (Strings{"1163:1 0", "1156:"}));
    EXPECT_FALSE(boss().isInScene) << "a reconnection ends any guild boss scene";
}

// After a reconnection the membership may come after the activities: its arrival has
// the home page look again, and the guild boss marker then shows.
TEST_F(GuildBossControl, TheMembershipComingLateHasTheHomePageShowTheGuildBossMarker) {
    fightRunning();
    auto& guild = *Module::Guild::model::GuildManager::getInstance();
    // Takes the membership away while the fight keeps running, which is the state when the
    // activities arrive first.
    guild.setHelpInfo(nullptr);
    ASSERT_FALSE(boss().isHasBossFight()) << "no guild yet";
    std::vector<bool> marker;  // what the home page reads at each refresh
    // Reads the marker inside the listener and not afterwards. This proves that the membership is
    // stored before the event goes out; with the order turned round, the home page would read
    // false.
    auto sub = ::common::Events::GameDispatcher::addNotify(::common::Events::MGEvents::MAINPAGE_OPEN_CHANGE,
                                                           runtime::Listener([&] { marker.push_back(boss().isHasBossFight()); }));
    auto member = std::make_shared<Socket::guildCmd::SCMD1100>();
    member->a_guildId = Socket::Int16(7);
    guild.setHelpInfo(member);
    // One entry means one refresh, and it must already read true.
    EXPECT_EQ(marker, std::vector<bool>{true});
}

TEST_F(GuildBossControl, AGetStoresTheSlotAndASetReplyOnlyWarns) {
    slot(1, 84, 0);
    EXPECT_EQ(GuildBossManager::activityType, 84);
    EXPECT_EQ(events(), Strings{"GUILDBOSS_SELECT_TIME_CHANGE"});
    auto bare = std::make_shared<bmsg::SCMD1163>();
    bare->a_type = Socket::Int8(1);
    bare->b_index = Socket::Int8(85);
    // A null field stands for a value absent from the message. It has to read as 0 and must not
    // stop the slot from being stored, which the check for 85 below confirms.
    bare->c_hasFight = nullptr;
    push(1163, bare);
    EXPECT_EQ(GuildBossManager::isHasFight, 0) << "an absent flag reads 0";
    // The set reply names 83, yet the stored slot stays 85. The player gets the warning, and a new
    // slot is taken over from a get reply.
    slot(2, 83, 1);
    EXPECT_EQ(GuildBossManager::activityType, 85);
    EXPECT_EQ(tip(), "WarnTip: T1792");
}

TEST_F(GuildBossControl, AFightRunsFromItsSceneToTheResultAlertClosedByItsOwnTimer) {
    fightRunning();
    ctrl->toFight(boss().bossId());
    // The reply's copy id is what takes the player into the scene; the attack request was sent
    // before it.
    auto reply = std::make_shared<bmsg::SCMD1157>();
    reply->a_copyId = Socket::Int32(BOSS_SCENE);
    push(1157, reply);
    EXPECT_TRUE(boss().isInScene);
    EXPECT_EQ(GameBase::MinorFight::model::MSSceneManger::getInstance()->sceneId, BOSS_SCENE);
    EXPECT_TRUE(::common::Seams::Seam<GameBase::Main::view::MainViewGuildBossAsks>::ask().guildBossInScene());
    // Asked before the result is pushed, so the request appears in the frame list checked below.
    ctrl->toGetBossResult();
    // Another alert stands over the result: the timer must not close it.
    auto result = std::make_shared<bmsg::SCMD1158>();
    result->a_gongxun = Socket::Int32(321);
    push(1158, result);
    // The result alone ends the scene flag, while its alert is still open and the scene itself is
    // left later.
    EXPECT_FALSE(boss().isInScene);
    // Opened after the result, so it is the latest alert. A timer that closed the latest one, and
    // not its own, would be caught here.
    auto other = Alert::show("someone else's question", Alert::YES | Alert::NO);
    ASSERT_TRUE(ctrl->resultAlert());
    // The text T1791 followed by the 321 from the message.
    EXPECT_EQ(ctrl->resultAlert()->text(), "T1791321");
    EXPECT_EQ(frames(), (Strings{"1157:0 0 3 132", "1158:0 0 3 132", "1159:", "1161:"}));
    // Prepares the automatic clearing: switched on, a CD that ends 300 seconds ahead, and 50
    // diamonds, more than the 10 it needs. All of it has to be in place before the scene is left.
    boss().isAutoCd = true;
    boss().setCdTime(static_cast<int32_t>(NOW + 300));
    Config::AccountInfo::diamond = 50;
    events();
    // The alert closes after 2000 ms: still there at 1999, gone one later.
    step(1999);
    EXPECT_TRUE(ctrl->resultAlert());
    step(1);
    EXPECT_FALSE(ctrl->resultAlert());
    EXPECT_EQ(events(), Strings{"EXIT_SCENE"}) << "the scene is left once";
    EXPECT_TRUE(boss().isNowComfromAriBoss);
    const auto& open = Alert::openAlerts();
    EXPECT_NE(std::find(open.begin(), open.end(), other), open.end()) << "the other alert stays";
    // A second delay starts on leaving: nothing at 2999 ms, the clearing request at 3000.
    step(2999);
    EXPECT_TRUE(frames().empty());
    step(1);
    EXPECT_EQ(frames(), Strings{"1162:"}) << "the automatic clearing 3000 ms after leaving";
    // A long further wait shows that the clearing is asked for once and does not repeat.
    step(10000);
    EXPECT_TRUE(frames().empty());
}

TEST_F(GuildBossControl, LeavingTheSceneByAnyRoadUnlocksTheMainButtons) {
    fightRunning();
    auto reply = std::make_shared<bmsg::SCMD1157>();
    reply->a_copyId = Socket::Int32(BOSS_SCENE);
    // Enters the scene through the reply alone, so no result or alert can be what clears the flag
    // afterwards.
    push(1157, reply);
    ASSERT_TRUE(boss().isInScene);
    ::common::Events::GameDispatcher::sendNotify("EXIT_SCENE");
    EXPECT_FALSE(boss().isInScene);
}

TEST_F(GuildBossControl, TheAutomaticAttackGoesOutOnTheEleventhQualifyingCall) {
    fightRunning();
    boss().isAutoFight = true;
    // Ten qualifying calls bring the count to the edge without an attack.
    for (int i = 0; i < 10; ++i) ctrl->autoFight();
    // One call with the screen inactive comes in between. It must not raise the count, or the
    // attack would already go out here.
    boss().isInAriBossView = false;
    ctrl->autoFight();  // does not qualify and does not count
    boss().isInAriBossView = true;
    EXPECT_TRUE(frames().empty());
    ctrl->autoFight();
    EXPECT_EQ(frames(), Strings{"1157:0 0 3 132"});
    // The count starts again from 0 after an attack, so the next one needs eleven further calls.
    EXPECT_EQ(ctrl->autoCount(), 0u);
    bossState(0, 1000);
    frames();
    // With a living boss, 30 calls would send two attacks, at the 11th and the 22nd; at 0 blood
    // there are none.
    for (int i = 0; i < 30; ++i) ctrl->autoFight();
    EXPECT_TRUE(frames().empty()) << "a defeated boss is never attacked";
}

TEST_F(GuildBossControl, TheAutomaticClearingNeedsTenDiamondsElseOneAlertAtATime) {
    fightRunning();
    boss().isAutoCd = true;
    boss().setCdTime(static_cast<int32_t>(NOW + 300));
    // One short of the price: the first call opens an alert in place of the request, and the
    // second finds it open and adds no other.
    Config::AccountInfo::diamond = 9;
    ctrl->autoClearCD();
    ctrl->autoClearCD();
    EXPECT_TRUE(frames().empty());
    ASSERT_TRUE(ctrl->cdAlert());
    EXPECT_EQ(Alert::openAlerts().size(), 1u);
    // Exactly 10 is enough, so the limit itself counts as affordable.
    Config::AccountInfo::diamond = 10;
    ctrl->autoClearCD();
    EXPECT_EQ(frames(), Strings{"1162:"});
}

TEST_F(GuildBossControl, TheCdListenerAndTheWiringFollowTheScreen) {
    fightRunning();
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_1120");
    auto screen = ctrl->guildBossView();
    ASSERT_TRUE(screen);
    auto clock = GuildBossTimeCtrl::getInstance();
    EXPECT_EQ(clock->workerCount(), 3u);
    EXPECT_EQ(clock->listenerCount(), 1u);
    EXPECT_TRUE(clock->running());
    // Opening the screen asks for the slot and the boss again, as the first data does, and then
    // sends 1159 and 1161.
    EXPECT_EQ(frames(), (Strings{"1163:1 0", "1156:", "1159:", "1161:"}));
    auto cd = std::make_shared<bmsg::SCMD1161>();
    // A CD ending 30 seconds ahead adds a second listener to the clock, next to the one present
    // since opening.
    cd->a_cdtime = static_cast<uint32_t>(NOW + 30);
    push(1161, cd);
    EXPECT_EQ(clock->listenerCount(), 2u);
    ::common::Events::GameDispatcher::sendNotify("welfare_gg_change");
    EXPECT_EQ(clock->workerCount(), 3u) << "re-adding replaces";
    // Picking the slot already chosen sends nothing; another one is sent once.
    screen->_N_btn_bosstime_TouchHandler("_N_btn_bosstime_3");
    // Button 3 stands for slot 85, which fightRunning already chose, so no request goes out.
    EXPECT_TRUE(frames().empty());
    screen->_N_btn_bosstime_TouchHandler("_N_btn_bosstime_1");
    // Type 2 with index 83 is the set request for the newly picked slot.
    EXPECT_EQ(frames(), Strings{"1163:2 83"});
    screen->OnPutIntoPool();
    EXPECT_EQ(clock->listenerCount(), 0u) << "a pooled screen leaves the clock";
    // Taking the screen out again and adding the listeners gives one listener, not the two from
    // before pooling.
    screen->OnGetFromPool();
    ctrl->addTimeListeners();
    EXPECT_EQ(clock->listenerCount(), 1u);
    // Disposing has to remove the listener as pooling does, since here the screen is dropped
    // without going back to the pool first.
    screen->dispose();
    EXPECT_EQ(clock->listenerCount(), 0u) << "a disposed screen leaves the clock";
}

}  // namespace
}  // namespace guildtest
