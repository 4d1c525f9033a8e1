// The guild battle controller and its pages against the loopback peer: the
// requests byte for byte, the rankings refilled by position, the progress log
// reversed and appended, the scene hand-off by copy type, entering a scene
// once (and not at all when the switch is refused), the result window waiting
// for the end of a battle, and the information page's status periods.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "features/guildbattle/Module/GuildBattle/GuildBattleInstance.h"
#include "features/guildbattle/Module/GuildBattle/controller/GuildBattleCtrl.h"
#include "features/guildbattle/Module/GuildBattle/controller/GuildBattleCtrlTowerAsks.h"
#include "features/guildbattle/Module/GuildBattle/manager/GuildBattleMgr.h"
#include "features/guildbattle/Module/GuildBattle/view/GuildBattleEndView.h"
#include "features/guildbattle/Module/GuildBattle/view/GuildBattleInfoView.h"
#include "features/guildbattle/Module/GuildBattle/view/list/GuildBattleEndItem.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "net/Socket/guildCmd/SCMD1142.h"
#include "net/Socket/guildCmd/SCMD1142Info.h"
#include "net/Socket/guildCmd/SCMD1143.h"
#include "net/Socket/guildCmd/SCMD1143Info.h"
#include "net/Socket/guildCmd/SCMD1144.h"
#include "net/Socket/guildCmd/SCMD1145.h"
#include "net/Socket/guildCmd/SCMD1146.h"
#include "net/Socket/guildCmd/SCMD1147.h"
#include "net/Socket/guildCmd/SCMD1148.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/guildbattle/support/GuildEnv.h"

namespace guildtest {
namespace {

using ::common::Events::GameDispatcher;
using Module::GuildBattle::GuildBattleInstance;
using Module::GuildBattle::controller::GuildBattleCtrl;
using Module::GuildBattle::manager::GuildBattleMgr;
using Strings = std::vector<std::string>;
namespace msg = Socket::guildCmd;

// Looks the instance up at each use, so no test holds on to a manager that an earlier one used.
GuildBattleMgr& mgr() { return *GuildBattleMgr::getInstance(); }

// Rows get ids from 10 upwards in the order given, so three rows carry 10, 11 and 12. The number
// paired with a name is the guild's remaining count.
std::shared_ptr<msg::SCMD1142> guilds(int32_t myRank, std::vector<std::pair<std::string, int32_t>> rows) {
    auto m = std::make_shared<msg::SCMD1142>();
    // The player's guild is 12 whatever myRank says, which makes it the third row; a list of two
    // rows does not contain it.
    m->a_my_guild_id = Socket::Int16(12);
    m->b_my_rank = myRank;
    m->c_list.clear();
    int16_t id = 10;
    for (const auto& [name, left] : rows) {
        auto row = std::make_shared<msg::SCMD1142Info>();
        row->a_id = Socket::Int16(id++);
        row->b_name = name;
        // The id was already raised two lines above, so the first row, id 10, gets 1100 points,
        // the second 1200 and the third 1300.
        row->c_point = 100 * id;
        row->d_res = Socket::Int16(left);
        m->c_list.push_back(row);
    }
    return m;
}

// One progress entry, used both inside a 1146 list and alone as a 1147 message. The tests tell
// entries apart by name.
std::shared_ptr<msg::SCMD1147> line(const std::string& name, int32_t state) {
    auto m = std::make_shared<msg::SCMD1147>();
    m->a_name = name;
    m->b_guild_name = "G";
    m->c_state = Socket::Int8(state);
    return m;
}

// Reduces the log to its names in stored order. The name is dereferenced, so each entry needs one.
Strings names(const GuildBattleMgr::Progress& log) {
    Strings out;
    for (const auto& l : log) out.push_back(*l->a_name);
    return out;
}

std::shared_ptr<msg::SCMD1148> scene(int32_t id) {
    auto m = std::make_shared<msg::SCMD1148>();
    m->a_scene = id;
    m->b_playerName = "x";
    return m;
}

// Gives each test a connected client, the controller, and empty records of frames and events.
class GuildBattleControl : public GuildEnv {
protected:
    void SetUp() override {
        GuildEnv::SetUp();
        if (!ready()) return;
        connect();
        ctrl = GuildBattleCtrl::getInstance();
        // Drains what connecting and creating the controller caused, so a test's exact comparisons
        // cover its own actions alone.
        frames();
        events();
    }
    void TearDown() override {
        // Lets go of the controller before the base tears the world down, so this pointer does not
        // keep it alive past that.
        ctrl.reset();
        GuildEnv::TearDown();
    }
    // The view can be null, so that is checked before asking whether it is popped up.
    bool endShown() const { return ctrl->endView() && ctrl->endView()->isPop(); }
    std::shared_ptr<GuildBattleCtrl> ctrl;
};

TEST_F(GuildBattleControl, RequestsGoOutByteForByte) {
    ctrl->send_state(GuildBattleCtrl::STATE_WATCHING);
    ctrl->send_state(GuildBattleCtrl::STATE_LEFT);
    ctrl->request_rank();
    ctrl->request_info();
    // Set by hand, as no scene was entered; the call below has to clear it at once, without a
    // reply from the server.
    mgr()._is_in_battle = true;
    ctrl->send_leave_battle();
    EXPECT_FALSE(mgr()._is_in_battle);
    // The two states travel as 1 and 2. The rank and information requests together account for
    // 1142 to 1146, with empty bodies, and leaving sends 1141. Order counts here, since the whole
    // list is compared.
    EXPECT_EQ(frames(), (Strings{"1140:1", "1140:2", "1142:", "1143:", "1144:", "1145:", "1146:", "1141:"}));
}

TEST_F(GuildBattleControl, RankingsRefillTheirRecordsByPosition) {
    push(1142, guilds(2, {{"Ash", 3}, {"Birch", 0}, {"Cedar", 1}}));
    ASSERT_EQ(mgr().RankArr().size(), 3u);
    // Keeps a pointer to the first record, so that the second push can be seen to refill this
    // object instead of replacing it. Anyone holding a record therefore sees its values change.
    auto first = mgr().RankArr()[0];
    push(1142, guilds(1, {{"Dune", 2}, {"Elm", 5}}));
    ASSERT_EQ(mgr().RankArr().size(), 2u) << "rows beyond the new list drop out";
    EXPECT_EQ(mgr().RankArr()[0].get(), first.get()) << "the same record, refilled";
    EXPECT_EQ(first->name, "Dune");
    EXPECT_EQ(first->num, 2);
    // The id restarts at 10 with each built message, so the refilled record has the same id as
    // before under a new name.
    EXPECT_EQ(first->id, 10);
    EXPECT_EQ(mgr()._my_guild_rank, 1);
    EXPECT_EQ(mgr()._my_guild_id, 12);
    auto members = std::make_shared<msg::SCMD1143>();
    members->a_my_rank = 4;
    members->b_list.clear();
    auto row = std::make_shared<msg::SCMD1143Info>();
    row->a_id = PLAYER;
    row->b_name = "Me";
    row->c_point = 70;
    row->d_guild_name = "Ash";
    // A negative value checks that the byte is read as signed: it has to arrive as -1 and not as
    // 255.
    row->e_lives = Socket::Int8(-1);
    members->b_list.push_back(row);
    push(1143, members);
    ASSERT_EQ(mgr().MyRankArr().size(), 1u);
    EXPECT_EQ(mgr().MyRankArr()[0]->lives, -1);
    EXPECT_EQ(mgr()._my_rank, 4);
    auto lives = std::make_shared<msg::SCMD1144>();
    lives->a_times = Socket::Int8(3);
    push(1144, lives);
    auto count = std::make_shared<msg::SCMD1145>();
    count->a_num = Socket::Int16(77);
    push(1145, count);
    EXPECT_EQ(mgr()._life, 3);
    EXPECT_EQ(mgr()._num, 77);
    // Five pushes give five events in order. Lives and the count share one event name, so a
    // listener cannot tell from the name which of them changed.
    EXPECT_EQ(events(),
              (Strings{GuildBattleInstance::GUILD_BATTLE_RANK_CHANGE, GuildBattleInstance::GUILD_BATTLE_RANK_CHANGE,
                       GuildBattleInstance::GUILD_BATTLE_MY_RANK_CHANGE, GuildBattleInstance::GUILD_BATTLE_INFO_CHANGE,
                       GuildBattleInstance::GUILD_BATTLE_INFO_CHANGE}));
    // Disposing empties the ranking and sets the lives back to 0, so a later battle does not start
    // from old values.
    mgr().dispose();
    EXPECT_TRUE(mgr().RankArr().empty());
    EXPECT_EQ(mgr()._life, 0);
}

TEST_F(GuildBattleControl, TheProgressLogKeepsTheOldestFirstAndGrowsAtTheEnd) {
    auto log = std::make_shared<msg::SCMD1146>();
    // The server lists the newest entry first, while the model keeps the oldest first and so has
    // to reverse the list.
    log->a_list = {line("newest", 1), line("middle", 2), line("oldest", 1)};
    push(1146, log);
    EXPECT_EQ(names(mgr().ProgressArr()), (Strings{"oldest", "middle", "newest"}));
    // A single pushed entry is the latest one and goes to the end without reversing, which fits
    // the order already stored.
    push(1147, line("pushed", 2));
    EXPECT_EQ(names(mgr().ProgressArr()), (Strings{"oldest", "middle", "newest", "pushed"}));
    // An empty list is a valid answer that clears the log; it is not treated as no change.
    auto empty = std::make_shared<msg::SCMD1146>();
    empty->a_list.clear();
    push(1146, empty);
    EXPECT_TRUE(mgr().ProgressArr().empty());
    // Each of the three messages notifies once, the emptying one included.
    EXPECT_EQ(events().size(), 3u);
}

TEST_F(GuildBattleControl, AnnouncedScenesOfTheTowerModesGoToTheTower) {
    // Stands in for the tower behind the seam and keeps the scene ids it is given in order.
    struct Tower : Module::GuildBattle::controller::GuildBattleCtrlTowerAsks {
        std::vector<int32_t> scenes;
        void setSceneID(int32_t scene) override { scenes.push_back(scene); }
    };
    // Has to be provided before the first scene is pushed, since the controller reaches the tower
    // through this seam.
    auto tower = std::make_shared<Tower>();
    ::common::Seams::Seam<Module::GuildBattle::controller::GuildBattleCtrlTowerAsks>::provide(tower);
    for (int32_t id : {TOWER_SCENE, HALL_SCENE}) {
        push(1148, scene(id));
        EXPECT_EQ(tower->scenes.back(), id);
        // A scene handed to the tower must not be stored here as well, or the guild battle would
        // take it for its own.
        EXPECT_EQ(mgr().SceneID(), 0);
    }
    EXPECT_TRUE(events().empty());
    // The same scene announced twice notifies twice: the model does not filter repeats, and the
    // page has to guard against entering again.
    push(1148, scene(BATTLE_SCENE));
    push(1148, scene(BATTLE_SCENE));
    EXPECT_EQ(mgr().SceneID(), BATTLE_SCENE);
    EXPECT_EQ(events(), (Strings{GuildBattleInstance::GUILD_BATTLE_START, GuildBattleInstance::GUILD_BATTLE_START}));
}

TEST_F(GuildBattleControl, TheInformationPageEntersAnAnnouncedSceneOnceAndNotAfterARefusal) {
    auto page = std::make_shared<Module::GuildBattle::view::GuildBattleInfoView>();
    // The page is built directly and not by a pool, so the test makes the pool's calls itself. The
    // page reacts to announcements from here on.
    page->OnGetFromPool();
    push(1148, scene(BATTLE_SCENE));
    EXPECT_TRUE(mgr()._is_in_battle);
    EXPECT_EQ(GameBase::MinorFight::model::MSSceneManger::getInstance()->sceneId, BATTLE_SCENE);
    // Reset by hand so that a second switch would show; left at BATTLE_SCENE, an unwanted one
    // could not be noticed.
    GameBase::MinorFight::model::MSSceneManger::getInstance()->sceneId = 0;
    push(1148, scene(BATTLE_SCENE));
    EXPECT_EQ(GameBase::MinorFight::model::MSSceneManger::getInstance()->sceneId, 0) << "no second switch";
    // Clears the battle flag, so the next announcement is taken up again and gets as far as the
    // refusal.
    ctrl->send_leave_battle();
    // A refused switch (no line-up) leaves no battle to wait for.
    Module::YingLingNew::Start::model::YLStartManager::getInstance()->setBaseMercDic({});
    push(1148, scene(BATTLE_SCENE));
    EXPECT_FALSE(mgr()._is_in_battle);
    page->OnPutIntoPool();
    push(1148, scene(BATTLE_SCENE));
    EXPECT_FALSE(mgr()._is_in_battle) << "a pooled page does not listen";
    page->dispose();
}

TEST_F(GuildBattleControl, AResultAskedForDuringABattleWaitsUntilThePlayerHasLeftIt) {
    mgr()._is_in_battle = true;
    GameDispatcher::sendNotify(GuildBattleInstance::SHOW_GUILD_BATTLE_END);
    EXPECT_FALSE(endShown());
    EXPECT_TRUE(ctrl->lateResultPending());
    // The wait runs in rounds of 4000 ms. Both rounds end while the battle is still on, so the
    // timer is armed again each time and the window stays closed.
    step(4000);
    step(4000);
    EXPECT_FALSE(endShown());
    EXPECT_TRUE(ctrl->lateResultPending()) << "one timer, re-armed";
    ctrl->send_leave_battle();
    // Leaving does not open the window by itself; the running round has to end first. Two rounds
    // have passed, so it opens at 12000 ms after the request: not after 3999 more, but after one
    // more.
    step(3999);
    EXPECT_FALSE(endShown());
    step(1);
    EXPECT_TRUE(endShown());
    EXPECT_FALSE(ctrl->lateResultPending());
    EXPECT_TRUE(mgr()._hasViewResult);
    play(1.0);
    // The request works as a toggle: the window is shown, then closed, then shown again. Closing
    // is checked after another play(1.0), opening directly after the request.
    GameDispatcher::sendNotify(GuildBattleInstance::SHOW_GUILD_BATTLE_END);
    play(1.0);
    EXPECT_FALSE(endShown()) << "a second request closes it";
    GameDispatcher::sendNotify(GuildBattleInstance::SHOW_GUILD_BATTLE_END);
    EXPECT_TRUE(endShown());
}

TEST_F(GuildBattleControl, TheResultRowsNameThePlacesRemainingCountsAndTheOwnRows) {
    push(1142, guilds(2, {{"Ash", 3}, {"Birch", 0}, {"Cedar", 1}}));
    GameDispatcher::sendNotify(GuildBattleInstance::SHOW_GUILD_BATTLE_END);
    auto end = ctrl->endView();
    ASSERT_TRUE(end);
    // Called directly to fill the rows from the ranking pushed above.
    end->updateInfo();
    const auto& rows = end->guildRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->text1, "1.Ash");
    // Adjacent literals join into "T5683T5691100T570". Written apart, they show the 3 remaining
    // and the 1100 points between the numbered texts.
    EXPECT_EQ(rows[0]->text2,
              "T568"
              "3"
              "T569"
              "1100"
              "T570");
    // With nothing remaining, the row drops the count and shows just the points and another text.
    EXPECT_EQ(rows[1]->text2, "1200T571") << "a guild out of the battle";
    // Cedar is third while the pushed rank is 2, so the own row is found by guild id and not by
    // rank.
    EXPECT_EQ(rows[2]->color, 0x00FF00u) << "the player's guild (id 12)";
    EXPECT_EQ(rows[0]->color, 0xFFFFFFu);
}

TEST_F(GuildBattleControl, TheStatusLineRunsThePeriodsUpToTwoSecondsAfterTheEnd) {
    auto page = std::make_shared<Module::GuildBattle::view::GuildBattleInfoView>();
    notice(mgr().FIGHT_ID, NOW + 100, NOW + 200);
    // The period runs from 100 to 200. The page opens exactly at 100, still counts as open at
    // 201.999 and is closed at 202, so the start belongs to the open time and the end of the two
    // extra seconds does not.
    struct Case {
        double now;
        const char* head;  // the white segment's start
        bool open;
    } cases[] = {
        {NOW + 99.999, "T575", false}, {NOW + 100, "T576", true},           {NOW + 200.5, "T576", true},
        {NOW + 201.999, "T576", true}, {NOW + 202, "T577Sat 20:00", false}, {NOW + 300, "T577Sat 20:00", false},
    };
    // The cases run in rising time on one page, so each update starts from the state the last one
    // left. That is what the frame and window checks after the loop rely on.
    for (const auto& c : cases) {
        setNow(c.now);
        page->updateTimeDes();
        // Searching backwards from position 0 can match there alone, so this tests for a prefix;
        // the rest of the line is left open.
        EXPECT_EQ(page->statusLine().rfind(c.head, 0), 0u) << c.now - NOW << " " << page->statusLine();
        EXPECT_EQ(page->isOpen(), c.open) << c.now - NOW;
        EXPECT_EQ(page->effectPlaying(), c.open) << c.now - NOW;
    }
    // At 201 the model already reports the end, although the page's two extra seconds are still
    // running. The two limits differ and must not be merged.
    setNow(NOW + 201);
    EXPECT_FALSE(mgr().IsFightOPen()) << "the home page already calls it over";
    // Watching from the opening on; the end asks for the result window once.
    EXPECT_EQ(frames(), Strings{"1140:1"});
    EXPECT_TRUE(endShown());
    page->dispose();
}

TEST_F(GuildBattleControl, TheHomePageAsksThePeriodAndKeepsItsFlagsInTheModel) {
    using Module::mainpage::controller::MainpageMrg;
    using Module::mainpage::controller::MainpageQuery;
    EXPECT_EQ(MainpageMrg::ask(MainpageQuery::GuildBattleOpen), 0);
    // The period begins ten seconds after NOW, and the answer turns to 1 as soon as the notice is
    // in, without the clock being moved.
    notice(mgr().FIGHT_ID, NOW + 10, NOW + 100);
    EXPECT_EQ(MainpageMrg::ask(MainpageQuery::GuildBattleOpen), 1);
    EXPECT_EQ(MainpageMrg::ask(MainpageQuery::GuildBossFight), 0) << "no guild";
}

}  // namespace
}  // namespace guildtest
