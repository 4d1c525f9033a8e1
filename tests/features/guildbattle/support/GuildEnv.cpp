/*
 * Builds the world the guild fight tests run in and gives them the means to drive it. SetUp writes
 * small tables into the bundle, replaces the battle preloader, stores one hero and only then
 * installs the feature module. A test that needs the server calls connect() first; push() then
 * delivers a server message and returns once it has been handled, while the listeners entered by
 * connect() note the events it raised. Time has two sides: setNow() moves the server's second,
 * step() and play() the session's clock.
 */
#include "tests/features/guildbattle/support/GuildEnv.h"

#include "battle/GameBase/MinorFight/controller/MinorControllerPreloadAsks.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/guildbattle/Module/GuildBattle/GuildBattleInstance.h"
#include "features/guildbattle/Module/guildBoss/model/GuildBossEventDefine.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "net/Socket/CustomSocket.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

// Stands outside the namespace below and makes known the installer that SetUp calls at its end.
VELMORA_FEATURE_MODULE_DECLARATION(guildbattle)

namespace guildtest {

using runtime::Value;

GuildEnv::World GuildEnv::world() const {
    World w;
    w.uiLayer = Layer::OffStage;
    w.topLayer = Layer::OffStage;
    w.tipsLayer = Layer::OnStage;
    w.tips = {"WarnTip"};
    // Each text is its own id with a T in front, such as T566, so an expected string shows which
    // id the code asked for.
    for (int32_t id :
         {566,  567,  568,  569,  570,  571,  572,  573,  574,  575,  576,  577,  578,  579,  580,  1138, 1139,
          1140, 1197, 1198, 1199, 1791, 1792, 1797, 1798, 1799, 1800, 1802, 1803, 1804, 1807, 1809, 1834})
        w.texts.emplace_back(id, "T" + std::to_string(id));
    // These two carry a placeholder, so the value put in can be seen: with 5 the text reads
    // T1801<5>.
    w.texts.emplace_back(1801, "T1801<{0}>");
    w.texts.emplace_back(1805, "T1805<{0}>");
    return w;
}

// Wraps the rows in the root element. An empty string therefore gives a valid table without rows,
// not a missing file.
void GuildEnv::writeTable(const std::string& file, const std::string& rows) {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
}

void GuildEnv::SetUp() {
    FeatureStage::SetUp();
    // Stops when the base could not get ready, so that nothing below works on a half-built world.
    if (!ready()) return;
    setNow(NOW);
    Config::AccountInfo::id = PLAYER;
    // Written directly and not through writeTable, because its outer element is sys and not root.
    // The value of item 107 includes the quotation marks themselves.
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml",
                 R"(<sys><item id="86" value="100"/><item id="87" value="50"/><item id="88" value="20"/>)"
                 R"(<item id="107" value="&quot;Sat 20:00&quot;"/><item id="176" value="5"/>)"
                 R"(<item id="177" value="4"/><item id="180" value="20"/></sys>)");
    writeTable("sys_open.xml", "");
    writeTable("main_role_index.xml", "");
    writeTable("welfare_gg.xml", R"(<item id="31" title="Guild battle" time="Sat 20:00"/>
                                    <item id="83" title="Boss I" time="12:00-12:30"/>
                                    <item id="84" title="Boss II" time="18:00-18:30"/>
                                    <item id="85" title="Boss III" time="21:00-21:30"/>)");
    // The ids stand out of order and boss 900 has two rows. The tests of sorting and of lookup by
    // boss rest on both, so keep them when adding rows.
    writeTable("guild_boss_config.xml", R"(<item id="30" bossId="901" num1="1"/><item id="20" bossId="900" num1="2"/>
                                          <item id="40" bossId="900" num1="3"/>)");
    // Id 2 stands before id 1, which lets a test see that the awards keep the order of the file.
    writeTable("guild_boss_award.xml", R"(<item id="2" requirement="2-10" goodsId="7" description="Pack" num="1"/>
                                         <item id="1" requirement="1" goodsId="7" description="Chest" num="2"/>)");
    std::vector<Value> scenes;
    for (auto [id, type] : {std::pair{BATTLE_SCENE, 6}, {TOWER_SCENE, 12}, {HALL_SCENE, 16}, {BOSS_SCENE, 13}})
        scenes.push_back(Value::object(
            {{"id", id}, {"name", "S" + std::to_string(id)}, {"areaId", 1}, {"type", type}, {"power", 0}}));
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + GameBase::MinorFight::model::MSSceneManger::COPY_FILE,
                 amf3Table(scenes));
    // Loads nothing and never calls the callback, so whatever waits for a preload to report does
    // not go on in these tests.
    struct NoPreload : GameBase::MinorFight::controller::MinorControllerPreloadAsks {
        void preload(const std::vector<std::string>&, std::function<void(double)>) override {}
    };
    ::common::Seams::Seam<GameBase::MinorFight::controller::MinorControllerPreloadAsks>::provide(
        std::make_shared<NoPreload>());
    using Module::YingLingNew::Start::model::YLStartManager;
    auto store = YLStartManager::getInstance();
    // A copy of the store's map: the hero added to it reaches the store only through
    // setBaseMercDic below.
    auto dic = store->baseMercDic();
    auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
    merc->mercId = 1;
    merc->mercCfgId = 1;
    merc->isChuZhan = 1;
    merc->pos = 1;
    dic[1] = merc;
    store->setBaseMercDic(std::move(dic));
    // Comes last, so that the tables, the replaced preloader and the hero are in place whatever
    // the module reads while it is installed.
    velmora::features::install_guildbattle();
}

void GuildEnv::TearDown() {
    // The listeners hold this object's pointer and write into mSeen, so they go before the base
    // takes the world down.
    mBus.clear();
    FeatureStage::TearDown();
}

// Takes seconds and passes milliseconds on. Fractions are kept, so NOW + 99.999 is one millisecond
// before NOW + 100.
void GuildEnv::setNow(double seconds) { GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(seconds * 1000.0); }

void GuildEnv::notice(int32_t id, int64_t prepare, int64_t end) {
    // The end goes before the start here, the reverse of this helper's own parameters. Both are
    // cut to unsigned 32 bits, so a negative time would turn into a far future one.
    Module::Welfare::module::WelfareManager::getInstance()->addHDNotice(id, static_cast<uint32_t>(end),
                                                                        static_cast<uint32_t>(prepare), false, false);
}

void GuildEnv::noNotice(int32_t id) { Module::Welfare::module::WelfareManager::getInstance()->removeHDNotice(id); }

void GuildEnv::connect() {
    // A failed assertion leaves only this method, not the test that called it, which runs on
    // without the listeners below.
    ASSERT_TRUE(session.connect());
    // Counts the marker messages that push() sends behind each message of its own.
    session.socket().addCmdListener(MARKER, Socket::CustomSocket::CmdHandler([this] { ++mMarkers; }));
    using Module::GuildBattle::GuildBattleInstance;
    for (const char* name :
         {GuildBattleInstance::GUILD_BATTLE_RANK_CHANGE, GuildBattleInstance::GUILD_BATTLE_MY_RANK_CHANGE,
          GuildBattleInstance::GUILD_BATTLE_INFO_CHANGE, GuildBattleInstance::GUILD_BATTLE_PROGRESS_CHANGE,
          GuildBattleInstance::GUILD_BATTLE_START,
          Module::guildBoss::model::GuildBossEventDefine::GUILDBOSS_SELECT_TIME_CHANGE, "EXIT_SCENE",
          "evt_show_content_5"}) {
        // A string of its own for each listener, captured by value, since the callback runs long
        // after this loop has ended.
        const std::string type = name;
        mBus += ::common::Events::GameDispatcher::addNotify(
            type, runtime::Listener([this, type](::common::Events::ParamEvent*) { mSeen.push_back(type); }));
    }
}

std::vector<std::string> GuildEnv::frames() { return session.takeSentText(); }

void GuildEnv::push(uint16_t id, const Socket::MessageBody& body) {
    session.peer().send(id, body);
    const int before = mMarkers;
    // The connection keeps the order of messages, so once the marker is counted, the message sent
    // before it has been handled. Without connect() nothing counts markers and the wait fails.
    session.peer().send(MARKER);
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return mMarkers > before; }));
}

// Moves the clock in a single jump and runs what has become due, without an engine frame.
// Animations need play().
void GuildEnv::step(double ms) {
    session.clock().advance(ms);
    runtime::EventLoop::instance().runPending();
}

void GuildEnv::play(double seconds) {
    // Goes in whole frames and rounds up: 0.05 s takes two frames, about 67 ms, and 0 takes none.
    // The clock moves before the engine, and callbacks that came due run after both.
    for (double t = 0; t < seconds; t += 1.0 / 30) {
        session.clock().advance(1000.0 / 30);
        engine().advanceTime(1.0 / 30);
        runtime::EventLoop::instance().runPending();
    }
}

std::vector<std::string> GuildEnv::events() {
    auto list = std::move(mSeen);
    // A moved-from vector has no promised content, so it is emptied explicitly. The next call then
    // returns only what was raised since this one.
    mSeen.clear();
    return list;
}

std::string GuildEnv::tip() {
    const auto& shown = ::common::uiComponents::manager::TipsManager::showing();
    // Gives "" when no tip is showing, otherwise the kind and the text, such as "WarnTip: T566".
    return shown.kind.empty() ? "" : shown.kind + ": " + shown.content.toString();
}

}  // namespace guildtest
