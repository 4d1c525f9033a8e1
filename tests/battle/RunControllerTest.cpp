// The run controller against the loopback test peer: the entry's refusals and
// preload, the scene's units, walks and their continuations, cached and awaited
// battles, hand-battle turns, results by dungeon type, sweeps and leaving. A
// stand-in for the scene's playback answers every presented event with
// "STEP_COMPLETE".
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/MainScreenSteps.h"
#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/controller/MinorControllerArenaAsks.h"
#include "battle/GameBase/MinorFight/controller/MinorControllerBossAsks.h"
#include "battle/GameBase/MinorFight/controller/MinorControllerCopyAsks.h"
#include "battle/GameBase/MinorFight/controller/MinorControllerGuildBossAsks.h"
#include "battle/GameBase/MinorFight/controller/MinorControllerPreloadAsks.h"
#include "battle/GameBase/MinorFight/controller/MinorControllerRankAsks.h"
#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/event/StepEvent.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/StepManager.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenter.h"
#include "core/Config/AccountInfo.h"
#include "core/GameBase/GameMain/Model/GameMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "display/animation/Juggler.h"
#include "display/display/Sprite.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/controller/LoginMainScreenAsks.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/GameBase/GameMain/Model/EnergyBuyMgr.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/bosstest/CCMD2009.h"
#include "net/Socket/minorFightCmd/CCMD20000.h"
#include "net/Socket/minorFightCmd/CCMD2003.h"
#include "net/Socket/minorFightCmd/CCMD2008.h"
#include "net/Socket/minorFightCmd/CCMD2100.h"
#include "net/Socket/minorFightCmd/CCMD2101.h"
#include "net/Socket/minorFightCmd/CCMD2101Info.h"
#include "net/Socket/minorFightCmd/SCMD20000.h"
#include "net/Socket/minorFightCmd/SCMD2003.h"
#include "net/Socket/minorFightCmd/SCMD2100.h"
#include "net/Socket/minorFightCmd/SCMD2100Init.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/MVCBase/ISocket.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Seams/Seam.h"
#include "tests/battle/support/SceneEnv.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ProtocolPeer.h"
#include "tests/support/ScopedTexts.h"
#include "ui/GameBase/WindowMgr/controller/PopEffectCtr.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace battletest {
namespace {

using common::uiComponents::manager::TipsManager;
using GameBase::MinorFight::controller::MinorController;
using GameBase::MinorFight::controller::StepHandOut;
using GameBase::MinorFight::event::MinorDispatcher;
using GameBase::MinorFight::event::SceneEvent;
using GameBase::MinorFight::event::StepEvent;
using GameBase::MinorFight::model::BattleConditionMgr;
using GameBase::MinorFight::model::MSSceneManger;
using GameBase::MinorFight::model::StepManager;
using GameBase::MinorFight::view::MinorScene;
using runtime::Value;
using testsupport::runLoopUntil;
namespace mf = Socket::minorFightCmd;
using Bytes = std::vector<uint8_t>;
using Ids = std::vector<uint16_t>;

// Dungeons by type.
constexpr int32_t kCopy = 101;  // type 1, stamina 5
constexpr int32_t kBossTest = 102;
constexpr int32_t kStory = 103;
constexpr int32_t kPvp = 104;
constexpr int32_t kBossAttack = 105;
constexpr int32_t kWorldBoss = 106;
constexpr int32_t kKeyMaze = 107;  // type 7, stamina 5
constexpr int32_t kHzCopy = 109;
constexpr int32_t kGuildBoss = 113;
constexpr int32_t kCave = 115;
constexpr int32_t kOpening1 = 10000;
constexpr int32_t kOpening2 = 10001;
constexpr int32_t kNoRecord = 999;

constexpr int32_t kWalker = 5001;  // the hero of the walk

class TipStandIn : public engine::display::Sprite {
public:
    void setData(const Value& value) { data = value; }
    Value data;
};

Value copyRow(int32_t id, int32_t type, int32_t power = 0) {
    return Value::object({{"id", id},
                          {"name", "Copy " + std::to_string(id)},
                          {"areaId", 1},
                          {"type", type},
                          {"power", power},
                          {"roleStartX", 3},
                          {"roleStartY", 4},
                          {"bgRes", 70 + id % 10},
                          {"music", 0},
                          {"weather", 0}});
}

Value placement(int32_t copy, int32_t group, int32_t x) {
    return Value::object({{"id", copy}, {"mgId", group}, {"x", x}, {"y", 1}});
}

std::shared_ptr<mf::SCMD20000Event> walkEvent(int step, int type, uint32_t key) {
    auto event = std::make_shared<mf::SCMD20000Event>();
    event->a_stepNum = Socket::Int16(step);
    event->b_type = Socket::Int8(type);
    event->c_key = key;
    event->d_gain.clear();
    event->e_goods.clear();
    event->g_bloods.clear();
    event->f_useStep = Socket::Int8(0);
    return event;
}

// A walk of `steps` empty steps with the given events; with the walker as its
// party unless it is a continuation.
std::shared_ptr<mf::SCMD20000> walk(int firstStep, int steps, std::vector<std::shared_ptr<mf::SCMD20000Event>> events,
                                    bool party = true, int walkerHp = 900) {
    auto message = std::make_shared<mf::SCMD20000>();
    message->a_attenders.clear();
    if (party) {
        auto init = std::make_shared<mf::SCMD20000Init>();
        init->a_Id = kWalker;
        init->b_cfgId = Socket::Int16(kAyla);
        init->c_hp = walkerHp;
        init->d_lev = Socket::Int16(3);
        init->e_maxHp = 1000;
        init->g_skills.clear();
        message->a_attenders.push_back(init);
    }
    message->b_steps.clear();
    for (int i = 0; i < steps; ++i) {
        auto step = std::make_shared<mf::SCMD20000Step>();
        step->a_stepNum = Socket::Int16(firstStep + i);
        step->b_monMove.clear();
        step->c_playerMove.clear();
        message->b_steps.push_back(step);
    }
    message->c_events.assign(events.begin(), events.end());
    message->d_exAttends.clear();
    return message;
}

// A battle record with the walker at `hp` (what the walk said: 900).
std::shared_ptr<mf::SCMD2100> record(int32_t id, int type, int turn = 1, int nextTurn = -1, int hp = 900) {
    auto r = std::make_shared<mf::SCMD2100>();
    r->a_battleId = id;
    r->b_inits.clear();
    auto unit = std::make_shared<mf::SCMD2100Init>();
    unit->a_timestamp = Socket::Int16(0);
    unit->b_battleId = kWalker;
    unit->c_cfgId = Socket::Int16(kAyla);
    unit->d_hp = hp;
    unit->e_accountId = kAccount;
    unit->f_lev = Socket::Int16(3);
    unit->g_maxHp = 1000;
    unit->i_skills.clear();
    r->b_inits.push_back(unit);
    r->c_actions.clear();
    r->d_buffDamages.clear();
    r->e_isWin = Socket::Int8(1);
    r->f_names.clear();
    r->g_otherNotice.clear();
    r->h_auras.clear();
    r->i_type = Socket::Int8(type);
    r->j_turn = Socket::Int16(turn);
    r->k_next_turn = Socket::Int16(nextTurn);
    r->l_skill_cd.clear();
    return r;
}

Bytes be(std::initializer_list<int> bytes) { return Bytes(bytes.begin(), bytes.end()); }

namespace ctl = GameBase::MinorFight::controller;

// Records which owner an end of a walk or a logout reached.
struct Owners : ctl::MinorControllerArenaAsks,
                ctl::MinorControllerBossAsks,
                ctl::MinorControllerGuildBossAsks,
                ctl::MinorControllerCopyAsks,
                ctl::MinorControllerRankAsks {
    explicit Owners(std::vector<std::string>& called) : called(called) {}
    void pvpResult() override { called.push_back("pvp"); }
    void bossAttackAward() override { called.push_back("boss attack"); }
    void airBossResult() override { called.push_back("world boss"); }
    void guildBossResult() override { called.push_back("guild boss"); }
    void copyContentLogout() override { called.push_back("copy"); }
    void chongBangLogout() override { called.push_back("rank"); }
    std::vector<std::string>& called;
};

class RunController : public SceneEnv {
    // Keeps the files of each preload and the progress to report.
    struct Preloads : ctl::MinorControllerPreloadAsks {
        explicit Preloads(RunController& test) : test(test) {}
        void preload(const std::vector<std::string>& files, std::function<void(double)> progress) override {
            test.preloadLists.push_back(files);
            test.pendingProgress = std::move(progress);
        }
        RunController& test;
    };

protected:
    void SetUp() override {
        SceneEnv::SetUp();
        writeBinTable(MSSceneManger::COPY_FILE,
                      {copyRow(kCopy, 1, 5), copyRow(kBossTest, 2, 50), copyRow(kStory, 3), copyRow(kPvp, 4),
                       copyRow(kBossAttack, 5), copyRow(kWorldBoss, 6), copyRow(kKeyMaze, 7, 5), copyRow(kHzCopy, 9),
                       copyRow(kGuildBoss, 13), copyRow(kCave, 15), copyRow(kOpening1, 11), copyRow(kOpening2, 11)});
        writeBinTable(MSSceneManger::SPECIAL_MG_FILE,
                      {placement(kCopy, 2, 1), placement(kCopy, 1, 2), placement(kBossTest, 2, 1),
                       placement(kBossTest, 1, 2), placement(kBossTest, 2, 3)});
        texts = std::make_unique<testsupport::ScopedTexts>(
            std::initializer_list<std::pair<int32_t, std::string>>{{992, "busy"}, {993, "no team"}, {994, "old"}});
        TipsManager::clear();
        GameBase::LayerMgr::LayerMgr::TipsLayer = std::make_shared<engine::display::Sprite>();
        TipsManager::regist<TipStandIn>("WarnTip");

        Socket::CustomSocket::installForControllers();
        socket = std::make_unique<Socket::CustomSocket>();
        for (auto [id, info] : std::initializer_list<std::pair<uint16_t, const Socket::ClassInfo*>>{
                 {2000, &mf::CCMD20000::describe()},
                 {2003, &mf::CCMD2003::describe()},
                 {2008, &mf::CCMD2008::describe()},
                 {2009, &Socket::bosstest::CCMD2009::describe()},
                 {2100, &mf::CCMD2100::describe()},
                 {2101, &mf::CCMD2101::describe()}})
            peer.knowClientMessage(id, *info);
        socket->start("127.0.0.1", peer.port());
        ASSERT_TRUE(runLoopUntil([this] { return socket->mainSocket().connected() && peer.clientConnected(); }));

        team(1);
        Module::Economy::EconomyManager::getInstance().economy().power = 100;
        Config::AccountInfo::level = 20;
        StepHandOut::useJuggler(&juggler);
        ::common::Seams::Seam<ctl::MinorControllerPreloadAsks>::provide(std::make_shared<Preloads>(*this));
        mSubs += MinorDispatcher::getInstance()->addEventListener(StepEvent::BATTLE,
                                                                  runtime::Listener([this] { ++battles; }));
        for (const char* type :
             {MinorController::EXIT_SCENE, MinorController::CAVE_BATTLE_FINISH, MinorController::SHOW_COPY_FLAG})
            mSubs += common::Events::GameDispatcher::addNotify(
                type, runtime::Listener([this](runtime::Event* e) { bus.push_back(e->type()); }));
        controller = MinorController::getInstance();
        // Every entry shows the one scene view.
        quickWindow(*MinorScene::getInstance());
    }

    void TearDown() override {
        // Loads the scene started finish before the next test's scene asks for files.
        settle();
        mSubs.clear();
        controller.reset();
        MinorController::resetInstance();
        ::common::Seams::Seam<ctl::MinorControllerPreloadAsks>::withdraw();
        GameBase::MinorFight::view::MinorViewEventCenter::disposeStatic();
        StepHandOut::disposeStatic();
        StepHandOut::useJuggler(nullptr);
        StepManager::getInstance()->clearSteps();
        StepManager::disposeStatic();
        GameBase::GameMain::Model::GameMgr::reset();
        GameBase::Login::controller::LoginController::resetInstance();
        GameBase::GameMain::Model::EnergyBuyMgr::resetInstance();
        Module::Economy::EconomyManager::resetInstance();
        Config::AccountInfo::level = 0;
        socket.reset();
        runtime::EventLoop::instance().runPending();
        common::Seams::Seam<MVCBase::ConnectionAsks>::withdraw();
        TipsManager::clear();
        GameBase::LayerMgr::LayerMgr::TipsLayer.reset();
        texts.reset();
        SceneEnv::TearDown();
    }

    // Heroes in line-up 1 (0: none).
    void team(int count) {
        auto& heroes = Module::YingLingNew::Start::model::YLStartManager::getInstance()->baseMercDic();
        heroes.clear();
        for (int i = 0; i < count; ++i) {
            auto hero = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
            hero->mercId = Socket::MercId(10 + i);
            hero->mercCfgId = i == 0 ? kAyla : kBrann;
            hero->isChuZhan = 1;
            heroes[hero->mercId] = hero;
        }
    }

    void serverSends(uint16_t id, const Socket::MessageBody& body) {
        int handled = 0;
        runtime::Subscriptions subs;
        subs += socket->addCmdListener(id, Socket::CustomSocket::CmdHandler([&handled] { ++handled; }));
        peer.send(id, body);
        ASSERT_TRUE(runLoopUntil([&] { return handled == 1; })) << id;
    }
    // The requests since the last call, after the loop has delivered them.
    std::vector<testsupport::ProtocolPeer::Received> requests(size_t expected) {
        runLoopUntil([&] { return peer.received().size() >= expected; }, 2000);
        // Anything sent after the expected ones would show here too.
        for (int i = 0; i < 5; ++i) runtime::EventLoop::instance().runPending();
        auto got = peer.received();
        peer.clearReceived();
        return got;
    }
    static Ids idsOf(const std::vector<testsupport::ProtocolPeer::Received>& got) {
        Ids ids;
        for (const auto& r : got) ids.push_back(r.id);
        return ids;
    }
    // Enters a dungeon through the preload; true when a preload was asked for.
    bool enter(int32_t id) {
        const size_t before = preloadLists.size();
        controller->switchScene(id);
        if (preloadLists.size() == before) return false;
        auto progress = std::move(pendingProgress);
        progress(0.5);
        progress(1);
        return true;
    }
    // The playback stand-in: every event answered at once, in place of the real one.
    void answerEvents(bool battlesToo = true) {
        GameBase::MinorFight::view::MinorViewEventCenter::disposeStatic();
        auto dispatcher = MinorDispatcher::getInstance();
        std::vector<const char*> types = {StepEvent::CAIJI, StepEvent::END_IS_MOVE};
        if (battlesToo) types.push_back(StepEvent::BATTLE);
        for (const char* type : types)
            mSubs += dispatcher->addEventListener(
                type,
                runtime::Listener([] { MinorDispatcher::getInstance()->simpleDispatch(StepEvent::STEP_COMPLETE); }));
    }
    void play(int ticks) {
        for (int i = 0; i < ticks; ++i) juggler.advanceTime(0.25);
    }

    std::unique_ptr<testsupport::ScopedTexts> texts;
    testsupport::ProtocolPeer peer;
    std::unique_ptr<Socket::CustomSocket> socket;
    engine::animation::Juggler juggler;
    std::shared_ptr<MinorController> controller;
    std::vector<std::vector<std::string>> preloadLists;
    std::function<void(double)> pendingProgress;
    std::vector<std::string> bus;
    int battles = 0;
    runtime::Subscriptions mSubs;
};

// ---- entry ----

struct RefusalCase {
    const char* name;
    int32_t copy;
    int heroes;
    bool firstLogin;
    int64_t power;
    bool busy;
    const char* tip;  // "" none
    Ids sent;
    bool entered;
};

TEST_F(RunController, EntryRefusesOrPreloads) {
    const RefusalCase cases[] = {
        {"busy", kCopy, 1, false, 100, true, "busy", {}, false},
        {"empty line-up", kCopy, 0, false, 100, false, "no team", {}, false},
        {"opening battle without heroes", kOpening1, 0, true, 0, false, "", {2002, 2000}, true},
        {"low stamina, first type", kCopy, 1, false, 4, false, "", {2502}, false},
        {"low stamina, key maze", kKeyMaze, 1, false, 4, false, "", {2502}, false},
        {"boss test at any stamina", kBossTest, 1, false, 0, false, "", {2002, 2000}, true},
        {"pvp: no walk request", kPvp, 1, false, 0, false, "", {2002}, true},
        {"no record", kNoRecord, 1, false, 100, false, "", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        team(c.heroes);
        GameBase::Login::controller::LoginController::GetInstance().isFirstLogin = c.firstLogin;
        Module::Economy::EconomyManager::getInstance().economy().power = c.power;
        GameBase::GameMain::Model::EnergyBuyMgr::GetInstance().setClientKnowNotEnoughEnergy(false);
        TipsManager::hide();
        if (c.busy) controller->stepHandler(walk(1, 1, {}));
        MSSceneManger::getInstance()->sceneId = 0;

        EXPECT_EQ(enter(c.copy), c.entered);
        EXPECT_EQ(idsOf(requests(c.sent.size())), c.sent);
        EXPECT_EQ(TipsManager::showing().kind == "WarnTip" ? TipsManager::showing().content.toString() : "",
                  std::string(c.tip));
        EXPECT_EQ(GameBase::GameMain::Model::EnergyBuyMgr::GetInstance().notEnoughEnergy(), c.sent == Ids{2502});
        EXPECT_EQ(MSSceneManger::getInstance()->sceneId, c.entered ? c.copy : 0);
        controller->setFree();
    }
}

TEST_F(RunController, PreloadListsTheSceneFilesAndTheFixedOnesOnce) {
    ASSERT_TRUE(enter(kCopy));
    controller->setFree();
    team(0);
    GameBase::Login::controller::LoginController::GetInstance().isFirstLogin = true;
    ASSERT_TRUE(enter(kHzCopy));
    ASSERT_EQ(preloadLists.size(), 2u);
    const std::string fx = "Assets/Effects/Battle/common/old/";
    std::vector<std::string> effects;
    for (const char* name : {"monster", "door", "collect"})
        for (const char* ext : {".atf", ".xml"}) effects.push_back(fx + name + ext);
    for (const char* name : {"role", "win", "Lv.up", "lose"})
        for (const char* ext : {".atf", ".xml"}) effects.push_back(fx + name + "0" + ext);
    effects.push_back("Assets/GoodsIcon/else/yl_skill_name_bg.png");
    effects.push_back("Assets/GoodsIcon/else/skill_name_bg.png");

    std::vector<std::string> first = {"Assets/scene/resNew/71.jpg", "Assets/ModelPic/Player/Fight/11.png",
                                      "Assets/Ui/minorFight/minorFight.png", "Assets/Ui/minorFight/minorFight.xml"};
    first.insert(first.end(), effects.begin(), effects.end());
    EXPECT_EQ(preloadLists[0], first);
    std::vector<std::string> second = {"Assets/scene/resNew/79.jpg"};
    second.insert(second.end(), effects.begin(), effects.end());
    EXPECT_EQ(preloadLists[1], second);
}

TEST_F(RunController, SetUpPlacesTheDungeonsUnits) {
    struct Want {
        int32_t copy;
        std::vector<std::string> units;
    };
    const Want cases[] = {
        // Collection 5, group 2 (no boss) and group 1 (a boss), the door and the figure.
        {kCopy, {"0_0", "11_0", "1_1", "2_2", "6_5"}},
        // Numbered in list order.
        {kBossTest, {"0_0", "11_0", "1_2", "2_1", "2_3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        ASSERT_TRUE(enter(c.copy));
        auto scene = MinorScene::getInstance();
        EXPECT_TRUE(scene->isPop());
        MinorDispatcher::getInstance()->simpleDispatch(SceneEvent::MAP_LOAD_COMPLETE);
        std::vector<std::string> keys;
        for (const auto& [key, unit] : scene->unitDic()) keys.push_back(key);
        EXPECT_EQ(keys, c.units);
        EXPECT_TRUE(GameBase::GameMain::Model::GameMgr::InStatus(GameBase::GameMain::Model::GameMgr::MINOR_FIGHT));
        EXPECT_EQ(scene->type(), c.copy == kCopy ? 1 : 2);
        controller->exitScene();
        EXPECT_FALSE(GameBase::GameMain::Model::GameMgr::InStatus(GameBase::GameMain::Model::GameMgr::MINOR_FIGHT));
        EXPECT_TRUE(scene->unitDic().empty());
    }
    EXPECT_EQ(bus, (std::vector<std::string>{MinorController::EXIT_SCENE, MinorController::EXIT_SCENE}));
    // A young player sees a first-type dungeon in the second style.
    Config::AccountInfo::level = 4;
    ASSERT_TRUE(enter(kCopy));
    EXPECT_EQ(MinorScene::getInstance()->type(), 2);
}

TEST_F(RunController, WalkRequestsCarryTheDungeon) {
    ASSERT_TRUE(enter(kCopy));
    auto got = requests(2);
    ASSERT_EQ(idsOf(got), (Ids{2002, 2000}));
    EXPECT_EQ(got[0].body, be({0, 101}));
    EXPECT_EQ(got[1].body, be({0, 101, 1}));
}

// ---- walks and battles ----

TEST_F(RunController, WalksAskForTheirBattlesAndContinuationsAppend) {
    serverSends(2000, walk(1, 3, {walkEvent(1, 1, 4001), walkEvent(2, 2, 7), walkEvent(3, 1, 4002)}));
    EXPECT_EQ(controller->stepStatus(), MinorController::STEP);
    auto got = requests(2);
    ASSERT_EQ(idsOf(got), (Ids{2100, 2100}));
    EXPECT_EQ(got[0].body, be({1, 0, 0, 0x0F, 0xA1, 0, 0}));
    EXPECT_EQ(got[1].body, be({1, 0, 0, 0x0F, 0xA2, 0, 0}));
    EXPECT_EQ(BattleConditionMgr::getIntance().getMyYLConditions().size(), 1u);

    // A continuation is appended; another party's walk is not ours while busy.
    serverSends(2000, walk(4, 2, {walkEvent(5, 1, 4003)}, false));
    serverSends(2000, walk(1, 9, {walkEvent(1, 1, 4009)}));
    EXPECT_EQ(idsOf(requests(1)), (Ids{2100}));
    EXPECT_TRUE(StepManager::getInstance()->isEnded(5));
    EXPECT_TRUE(StepManager::getInstance()->getEventInfo(5));
}

// Opening the home page sets a walking battle free.
TEST_F(RunController, TheHomePageSetsTheBattleFree) {
    serverSends(2000, walk(1, 3, {walkEvent(1, 1, 4001)}));
    ASSERT_EQ(controller->stepStatus(), MinorController::STEP);
    GameBase::MinorFight::MainpageBattleAnswers().setBattleFree();
    EXPECT_TRUE(controller->isFree());
}

TEST_F(RunController, CachedBattlesPlayAtOnceAndAwaitedOnesOnArrival) {
    serverSends(2000, walk(1, 2, {walkEvent(1, 1, 4001)}));
    requests(1);
    serverSends(2100, record(4001, 1));
    controller->startBattle(4001);
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(controller->lastBattleId, 4001);
    EXPECT_TRUE(idsOf(requests(0)).empty());

    // Not cached: asked for, and played when it comes.
    controller->startBattle(4005);
    EXPECT_EQ(idsOf(requests(1)), (Ids{2100}));
    EXPECT_TRUE(controller->awaitingBattle());
    // Another battle's record, a hand-battle record and a continuation asking
    // for more records all keep the wait.
    serverSends(2100, record(4006, 1));
    serverSends(2100, record(4005, 2));
    serverSends(2000, walk(3, 1, {walkEvent(3, 1, 4007)}, false));
    EXPECT_EQ(idsOf(requests(1)), (Ids{2100}));
    EXPECT_TRUE(controller->awaitingBattle());
    EXPECT_EQ(battles, 2);  // the hand-battle record plays as a hand battle
    serverSends(2100, record(4005, 1));
    EXPECT_EQ(battles, 3);
    EXPECT_FALSE(controller->awaitingBattle());
    EXPECT_EQ(controller->battleId, 0u);
}

TEST_F(RunController, AnHpMismatchLeavesTheRun) {
    ASSERT_TRUE(enter(kCopy));
    requests(2);
    serverSends(2000, walk(1, 2, {walkEvent(1, 1, 4001)}, true, 850));
    requests(1);
    serverSends(2100, record(4001, 1));
    controller->startBattle(4001);
    EXPECT_EQ(battles, 0);
    EXPECT_TRUE(controller->isFree());
    EXPECT_EQ(bus, (std::vector<std::string>{MinorController::EXIT_SCENE}));
    EXPECT_FALSE(MinorScene::getInstance()->isPop());
}

TEST_F(RunController, HandBattleTurnsSendOneChoiceListEach) {
    // The scene's skill choice hands each turn's list back (manual, then
    // automatic); after the last turn the battle's step is complete.
    const std::vector<std::vector<std::pair<int, int>>> choices = {{{kWalker, 3}}, {{kWalker, 1}, {5002, 2}}};
    size_t turn = 0;
    answerEvents(false);
    mSubs += MinorDispatcher::getInstance()->addEventListener(
        StepEvent::BATTLE, runtime::Listener([&] {
            if (turn == choices.size()) {
                MinorDispatcher::getInstance()->simpleDispatch(StepEvent::STEP_COMPLETE);
                return;
            }
            std::vector<std::shared_ptr<mf::CCMD2101Info>> list;
            for (auto [role, skill] : choices[turn]) {
                auto info = std::make_shared<mf::CCMD2101Info>();
                info->a_role_id = role;
                info->b_skill = skill;
                list.push_back(info);
            }
            ++turn;
            controller->setCmd(list);
        }));
    peer.on(2100, [](testsupport::ProtocolPeer& p, const testsupport::ProtocolPeer::Received& r) {
        auto* ask = dynamic_cast<const mf::CCMD2100*>(r.message.get());
        if (ask && ask->a_type->value == 2) p.send(2100, record(ask->b_id, 2, 1, 2));
    });
    peer.on(2101, [](testsupport::ProtocolPeer& p, const testsupport::ProtocolPeer::Received& r) {
        auto* chosen = dynamic_cast<const mf::CCMD2101*>(r.message.get());
        if (chosen) p.send(2100, record(chosen->a_fight_id, 2, 2, -1));
    });
    serverSends(2000, walk(1, 2, {walkEvent(1, 5, 4002)}));
    StepHandOut::getInstance()->start();
    ASSERT_TRUE(runLoopUntil([&] {
        play(1);
        return !StepManager::getInstance()->inStep();
    }));
    EXPECT_EQ(battles, 3);
    auto got = requests(3);
    ASSERT_EQ(idsOf(got), (Ids{2100, 2101, 2101}));
    EXPECT_EQ(got[0].body, be({2, 0, 0, 0x0F, 0xA2, 0, 0}));
    EXPECT_EQ(got[1].body, be({0, 0, 0x0F, 0xA2, 0, 1, 0, 0, 0x13, 0x89, 0, 0, 0, 3}));
    EXPECT_EQ(got[2].body, be({0, 0, 0x0F, 0xA2, 0, 2, 0, 0, 0x13, 0x89, 0, 0, 0, 1, 0, 0, 0x13, 0x8A, 0, 0, 0, 2}));
    EXPECT_EQ(controller->_FightID, 4002);
}

// ---- results ----

struct ResultCase {
    const char* name;
    int32_t copy;
    bool shown;
    Ids sent;  // after the walk
    const char* owner;
    std::vector<std::string> bus;
    int32_t status;
};

TEST_F(RunController, TheEndOfAWalkGoesToTheOwnerOfItsType) {
    answerEvents();
    std::vector<std::string> called;
    auto owners = std::make_shared<Owners>(called);
    ::common::Seams::ScopedProvider<ctl::MinorControllerArenaAsks> arena(owners);
    ::common::Seams::ScopedProvider<ctl::MinorControllerBossAsks> bosses(owners);
    ::common::Seams::ScopedProvider<ctl::MinorControllerGuildBossAsks> guildBoss(owners);
    struct MainScreen : GameBase::Login::controller::LoginMainScreenAsks {
        explicit MainScreen(bool& opened) : opened(opened) {}
        void openMainView() override { opened = true; }
        bool& opened;
    };
    bool mainView = false;
    ::common::Seams::ScopedProvider<GameBase::Login::controller::LoginMainScreenAsks> mainScreen(
        std::make_shared<MainScreen>(mainView));
    using S = std::vector<std::string>;
    const ResultCase cases[] = {
        {"first type, shown", kCopy, true, {2003}, "", {}, MinorController::FREE},
        {"first type, hidden", kCopy, false, {}, "", {}, MinorController::AWARD},
        {"story", kStory, true, {}, "", S{MinorController::EXIT_SCENE}, MinorController::FREE},
        {"pvp", kPvp, true, {}, "pvp", {}, MinorController::FREE},
        {"cave", kCave, true, {}, "", S{MinorController::CAVE_BATTLE_FINISH}, MinorController::FREE},
        {"boss attack", kBossAttack, true, {}, "boss attack", {}, MinorController::FREE},
        {"world boss", kWorldBoss, true, {}, "world boss", {}, MinorController::FREE},
        {"guild boss", kGuildBoss, true, {}, "guild boss", {}, MinorController::FREE},
        {"opening, first half", kOpening1, true, {2002, 2000}, "", {}, MinorController::FREE},
        {"opening, second half", kOpening2, true, {}, "", S{MinorController::EXIT_SCENE}, MinorController::FREE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(enter(c.copy));
        requests(c.copy == kPvp || c.copy == kBossAttack || c.copy == kWorldBoss || c.copy == kGuildBoss ||
                         c.copy == kCave
                     ? 1
                     : 2);
        bus.clear();
        called.clear();
        const size_t preloads = preloadLists.size();
        GameBase::Login::controller::LoginController::GetInstance().isFirstLogin = true;
        mainView = false;
        if (!c.shown) MinorScene::getInstance()->setIsPop(false);
        serverSends(2000, walk(1, 2, {}));
        StepHandOut::getInstance()->start();
        play(4);
        EXPECT_EQ(controller->resultPending(), c.shown && c.copy != kStory && c.copy != kPvp && c.copy != kCave);
        clock->advance(MinorController::RESULT_DELAY_MS);
        runtime::EventLoop::instance().runPending();
        if (c.copy == kOpening1) {
            ASSERT_EQ(preloadLists.size(), preloads + 1);  // the second half is entered
            pendingProgress(1);
        }
        auto got = requests(c.sent.size());
        EXPECT_EQ(idsOf(got), c.sent);
        if (c.copy == kCopy && c.shown) {
            EXPECT_EQ(got[0].body, be({0, 101}));
        }
        EXPECT_EQ(called, c.owner[0] ? S{c.owner} : S{});
        EXPECT_EQ(bus, c.bus);
        EXPECT_EQ(controller->stepStatus(), c.status);
        EXPECT_EQ(mainView, c.copy == kOpening2);
        EXPECT_EQ(GameBase::Login::controller::LoginController::GetInstance().isFirstLogin, c.copy != kOpening2);
        if (c.copy == kCave) {
            EXPECT_FALSE(MinorScene::getInstance()->isPop());
        }
        if (c.status == MinorController::AWARD) {
            // The award waits: no other run until it is taken.
            TipsManager::hide();
            EXPECT_FALSE(enter(kCopy));
            EXPECT_EQ(TipsManager::showing().content.toString(), "busy");
            MSSceneManger::getInstance()->awardSceneId = kCopy;
            controller->requestGetAwardAndShowUI(false);
            auto award = requests(1);
            ASSERT_EQ(idsOf(award), (Ids{2004}));
            EXPECT_EQ(award[0].body, be({0, 101}));
        }
        controller->setFree();
        controller->exitScene();
        requests(0);
    }
}

// The opening battle has no result screen to take its scene away: the scene
// closes before the main view opens, so the main view has nothing to hide and
// closing a pop-up above it later brings no finished battle back.
TEST_F(RunController, TheOpeningBattlesSceneClosesBeforeTheMainView) {
    using GameBase::WindowMgr::controller::PopEffectCtr;
    using GameBase::WindowMgr::model::PopKey;
    using GameBase::WindowMgr::model::PopManager;
    using GameBase::WindowMgr::view::PopContainer;
    using Windows = std::vector<PopContainer*>;
    answerEvents();
    struct MainScreen : GameBase::Login::controller::LoginMainScreenAsks {
        explicit MainScreen(PopContainer& view) : view(view) {}
        void openMainView() override { view.setIsPop(true); }
        PopContainer& view;
    };
    for (int32_t sceneEffect : {PopEffectCtr::NONE_EFFECT_ID, PopEffectCtr::FADE_EFFECT_ID}) {
        SCOPED_TRACE(sceneEffect);
        auto scene = MinorScene::getInstance();
        scene->popEffectID = sceneEffect;
        auto mainView = std::make_shared<PopContainer>(-1);
        mainView->setKey(PopKey::MAINVIEW);
        mainView->popEffectID = PopEffectCtr::NONE_EFFECT_ID;
        auto reward = std::make_shared<PopContainer>();
        reward->setKey(PopKey::LINGQU_VIEW);
        PopManager::getInstance().registerChildPopcon(PopKey::MAINVIEW, PopKey::LINGQU_VIEW);
        ::common::Seams::ScopedProvider<GameBase::Login::controller::LoginMainScreenAsks> mainScreen(
            std::make_shared<MainScreen>(*mainView));

        ASSERT_TRUE(enter(kOpening2));
        if (sceneEffect == PopEffectCtr::FADE_EFFECT_ID) frame(0.5);
        requests(2);
        ASSERT_EQ(PopManager::getInstance().popupList(), Windows{scene.get()});
        GameBase::Login::controller::LoginController::GetInstance().isFirstLogin = true;
        serverSends(2000, walk(1, 2, {}));
        StepHandOut::getInstance()->start();
        play(4);
        clock->advance(MinorController::RESULT_DELAY_MS);
        runtime::EventLoop::instance().runPending();
        if (sceneEffect == PopEffectCtr::FADE_EFFECT_ID) frame(0.5);
        EXPECT_TRUE(mainView->isPop());
        EXPECT_FALSE(scene->isPop());
        EXPECT_EQ(PopManager::getInstance().popupList(), Windows{mainView.get()});
        EXPECT_TRUE(PopManager::getInstance().popStackList().empty());

        // A pop-up above the main view, closed with its fade.
        reward->setIsPop(true);
        frame(0.5);
        reward->setIsPop(false);
        frame(0.5);
        EXPECT_FALSE(scene->isPop());
        EXPECT_EQ(scene->parent(), nullptr);
        EXPECT_EQ(PopManager::getInstance().popupList(), Windows{mainView.get()});
        EXPECT_TRUE(controller->isFree());

        mainView->setIsPop(false);
        PopManager::getInstance().popBackAll();
        scene->popEffectID = PopEffectCtr::NONE_EFFECT_ID;
    }
}

TEST_F(RunController, TheResultAnswerKeepsTheAwardDungeon) {
    auto result = std::make_shared<mf::SCMD2003>();
    result->j_levUpYl.clear();
    result->j_yl.clear();
    result->k_goods.clear();
    result->n_awardCopyId = Socket::Int16(kHzCopy);
    serverSends(2003, result);
    EXPECT_EQ(MSSceneManger::getInstance()->awardSceneId, kHzCopy);
}

// ---- sweeps, catalogue requests, leaving ----

TEST_F(RunController, SweepsAndCatalogueRequests) {
    Module::Economy::EconomyManager::getInstance().economy().power = 14;
    controller->requestSaoDang(kCopy, 3);  // 15 needed
    EXPECT_EQ(idsOf(requests(1)), (Ids{2502}));
    Module::Economy::EconomyManager::getInstance().economy().power = 15;
    controller->requestSaoDang(kCopy, 3);
    auto got = requests(1);
    ASSERT_EQ(idsOf(got), (Ids{2009}));
    EXPECT_EQ(got[0].body, be({0, 101, 0, 3}));
    EXPECT_EQ(MSSceneManger::getInstance()->saodanTime, 3);

    controller->requestAllCopyInfo();
    controller->requestHideInfo(2);
    got = requests(4);
    EXPECT_EQ(idsOf(got), (Ids{2013, 2001, 2011, 2008}));
    EXPECT_EQ(got[3].body, be({2, 0}));
}

TEST_F(RunController, LeavingDuringAWalkOnlyHidesAndLogoutFrees) {
    ASSERT_TRUE(enter(kCopy));
    MinorDispatcher::getInstance()->simpleDispatch(SceneEvent::MAP_LOAD_COMPLETE);
    serverSends(2000, walk(1, 3, {}));
    controller->exitScene();
    EXPECT_FALSE(MinorScene::getInstance()->isPop());
    EXPECT_FALSE(MinorScene::getInstance()->unitDic().empty());
    EXPECT_TRUE(GameBase::GameMain::Model::GameMgr::InStatus(GameBase::GameMain::Model::GameMgr::MINOR_FIGHT));
    EXPECT_TRUE(bus.empty());

    std::vector<std::string> cleared;
    auto owners = std::make_shared<Owners>(cleared);
    ::common::Seams::ScopedProvider<ctl::MinorControllerCopyAsks> copy(owners);
    ::common::Seams::ScopedProvider<ctl::MinorControllerRankAsks> rank(owners);
    GameBase::Login::controller::LoginController::GetInstance().isFirstLogin = true;
    common::Events::GameDispatcher::sendNotify(MinorController::LOGOUT);
    EXPECT_TRUE(controller->isFree());
    EXPECT_TRUE(MinorScene::getInstance()->unitDic().empty());
    EXPECT_EQ(bus, (std::vector<std::string>{MinorController::EXIT_SCENE}));
    EXPECT_EQ(cleared, (std::vector<std::string>{"copy", "rank"}));
    EXPECT_FALSE(GameBase::Login::controller::LoginController::GetInstance().isFirstLogin);
}

TEST_F(RunController, ThePlayersReturnEndsTheRunAndItsLateAnswersPlayNothing) {
    ASSERT_TRUE(enter(kCopy));
    MinorDispatcher::getInstance()->simpleDispatch(SceneEvent::MAP_LOAD_COMPLETE);
    serverSends(2000, walk(1, 3, {walkEvent(2, 1, 4001)}));
    controller->startFight(4002);
    controller->startBattle(4003);
    EXPECT_EQ(idsOf(requests(5)), (Ids{2002, 2000, 2100, 2100, 2100}));
    ASSERT_TRUE(controller->awaitingBattle());

    MinorScene::getInstance()->_btnReturnTouchHandler();
    EXPECT_TRUE(controller->isFree());
    EXPECT_FALSE(controller->awaitingBattle());
    EXPECT_FALSE(MinorScene::getInstance()->isPop());
    EXPECT_TRUE(MinorScene::getInstance()->unitDic().empty());
    EXPECT_FALSE(GameBase::GameMain::Model::GameMgr::InStatus(GameBase::GameMain::Model::GameMgr::MINOR_FIGHT));
    EXPECT_FALSE(StepManager::getInstance()->inStep());
    EXPECT_EQ(bus, (std::vector<std::string>{MinorController::EXIT_SCENE}));

    // The left run's hand turn, awaited record and continuation come late.
    serverSends(2100, record(4002, 2));
    serverSends(2100, record(4003, 1));
    serverSends(2000, walk(4, 2, {}, false));
    EXPECT_EQ(battles, 0);
    EXPECT_TRUE(controller->isFree());
    controller->setCmd({std::make_shared<mf::CCMD2101Info>()});

    // The next run starts.
    ASSERT_TRUE(enter(kCopy));
    EXPECT_EQ(idsOf(requests(2)), (Ids{2002, 2000}));
    serverSends(2000, walk(1, 3, {}));
    EXPECT_EQ(controller->stepStatus(), MinorController::STEP);
}

// Nothing lies beneath the opening battles' scene (the main view opens when
// they are over): a new role's return ends the opening there and opens the
// main view, from either half, in the middle of a hand battle; a return from
// any other dungeon leaves the main view to what was beneath.
TEST_F(RunController, ReturningFromTheOpeningBattleOpensTheMainView) {
    struct MainScreen : GameBase::Login::controller::LoginMainScreenAsks {
        explicit MainScreen(int& opened) : opened(opened) {}
        void openMainView() override { ++opened; }
        int& opened;
    };
    int mainViews = 0;
    ::common::Seams::ScopedProvider<GameBase::Login::controller::LoginMainScreenAsks> mainScreen(
        std::make_shared<MainScreen>(mainViews));
    auto& login = GameBase::Login::controller::LoginController::GetInstance();
    struct Case {
        int32_t copy;
        bool firstLogin;
        int mainViews;
    };
    for (const Case& c : {Case{kOpening1, true, 1}, Case{kOpening2, true, 1}, Case{kCopy, false, 0}}) {
        SCOPED_TRACE(c.copy);
        mainViews = 0;
        login.isFirstLogin = c.firstLogin;
        team(c.firstLogin ? 0 : 1);
        ASSERT_TRUE(enter(c.copy));
        MinorDispatcher::getInstance()->simpleDispatch(SceneEvent::MAP_LOAD_COMPLETE);
        serverSends(2000, walk(1, 3, {walkEvent(2, 5, 4002)}));
        controller->startFight(4002);
        requests(3);
        const size_t preloads = preloadLists.size();

        MinorScene::getInstance()->_btnReturnTouchHandler();
        EXPECT_EQ(mainViews, c.mainViews);
        EXPECT_FALSE(login.isFirstLogin);
        EXPECT_FALSE(MinorScene::getInstance()->isPop());
        EXPECT_TRUE(controller->isFree());
        EXPECT_EQ(bus, (std::vector<std::string>{MinorController::EXIT_SCENE}));
        // The left hand battle's turn and a late end of the walk enter no second half.
        serverSends(2100, record(4002, 2));
        clock->advance(MinorController::RESULT_DELAY_MS * 2);
        runtime::EventLoop::instance().runPending();
        EXPECT_EQ(preloadLists.size(), preloads);
        EXPECT_EQ(battles, 0);
        EXPECT_EQ(mainViews, c.mainViews);
        EXPECT_TRUE(idsOf(requests(0)).empty());
        bus.clear();
    }
}

TEST_F(RunController, DisposeCancelsThePendingResult) {
    answerEvents();
    ASSERT_TRUE(enter(kCopy));
    requests(2);
    serverSends(2000, walk(1, 1, {}));
    StepHandOut::getInstance()->start();
    play(4);
    ASSERT_TRUE(controller->resultPending());
    MinorController::resetInstance();
    controller.reset();
    clock->advance(MinorController::RESULT_DELAY_MS * 2);
    runtime::EventLoop::instance().runPending();
    EXPECT_TRUE(idsOf(requests(0)).empty());
}

TEST_F(RunController, AResetControllerPlaysToTheSceneChannelsEarlierListeners) {
    // The fixture's battle counter listened before the reset; the new
    // controller's battles must still reach it.
    MinorController::resetInstance();
    controller = MinorController::getInstance();
    serverSends(2000, walk(1, 2, {walkEvent(1, 1, 4001)}));
    requests(1);
    serverSends(2100, record(4001, 1));
    controller->startBattle(4001);
    EXPECT_EQ(battles, 1);
}

TEST_F(RunController, EnemyNameTakesOnlyText) {
    common::Events::GameDispatcher::sendNotify(MinorController::SHOW_ENEMY_NAME, 5);
    EXPECT_EQ(controller->getEnemyName(), "");
    common::Events::GameDispatcher::sendNotify(MinorController::SHOW_ENEMY_NAME, "Ogres");
    EXPECT_EQ(controller->getEnemyName(), "Ogres");
}

}  // namespace
}  // namespace battletest
