/*
 * Prepares the world the arena and plunder tests run in: game files written into a test bundle, a
 * fixed time, account and hero, and a client connected to a test peer. SetUp writes the files
 * first and installs the arena feature afterwards, and the screens' SetUp adds the layouts and the
 * connection. Tests then push messages from the peer and read back the frames, tab events and tips
 * that follow. The small builders make messages with predictable values. Reading frames or events
 * also empties them, so each call reports what came since the last.
 */
#include "tests/features/arena/support/ArenaEnv.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/arena/Module/arena/controller/ArenaCtl.h"
#include "features/arena/Module/arena/model/ArenaManager.h"
#include "features/arena/Module/arena/model/LocalZone.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/arena/SCMD5100.h"
#include "net/Socket/arena/SCMD5102Node.h"
#include "net/Socket/arena/SCMD5103NodeServerItem.h"
#include "net/Socket/arena/SCMD5104Node.h"
#include "net/Socket/pvpCmd/SCMD1904Node.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/LayoutStyles.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

VELMORA_FEATURE_MODULE_DECLARATION(arena)

namespace arenatest {

using Module::arena::model::ArenaManager;
using Module::YingLingNew::Start::model::YLStartManager;
using runtime::Value;
namespace msg = Socket::arena;

ArenaManager& model() { return *ArenaManager::instance(); }

// Turns a plain description into the standing message, narrowing each number to the width its
// field has in the protocol. The server ids become one node each, in the given order.
std::shared_ptr<msg::SCMD5100> standing(const Standing& s) {
    auto info = std::make_shared<msg::SCMD5100>();
    info->a_rank = Socket::Int32(s.rank);
    info->b_rankServer = Socket::Int16(s.serverRank);
    info->c_rewardTime = Socket::Int32(s.rewardTime);
    info->d_cd = Socket::Int32(s.cd);
    info->e_has_support_nums = Socket::Int16(s.given);
    info->f_been_supported_nums = Socket::Int32(s.received);
    info->g_start_time = Socket::Int32(s.start);
    info->h_serverList.clear();
    for (int32_t id : s.servers) {
        auto server = std::make_shared<msg::SCMD5103NodeServerItem>();
        server->a_serverID = Socket::Int16(id);
        info->h_serverList.push_back(server);
    }
    return info;
}

// Fills one ranking row. The battle points come from the rank, so rank 3 has 1003 and rows can be
// told apart; hero and level are the same for all rows.
std::shared_ptr<msg::SCMD5102Node> person(int32_t rank, int32_t player, const std::string& name, int32_t server,
                                          int32_t cheers) {
    auto row = std::make_shared<msg::SCMD5102Node>();
    row->a_rank = Socket::Int32(rank);
    row->b_playerID = Socket::Int32(player);
    row->c_playerName = name;
    row->d_ylCfgID = Socket::Int16(HERO);
    row->e_battlePoint = Socket::Int32(1000 + rank);
    row->f_level = Socket::Int16(30);
    row->g_serverID = Socket::Int16(server);
    row->h_been_supported_nums = Socket::Int32(cheers);
    return row;
}

// Names are made from the ids, so attacker 7 is called P7. The attacker belongs to the local
// server and the defender to server 5.
std::shared_ptr<msg::SCMD5104Node> record(int32_t attacker, int32_t defender, bool attackerWon, int32_t time) {
    auto r = std::make_shared<msg::SCMD5104Node>();
    r->a_challengerID = Socket::Int32(attacker);
    r->b_challengerName = "P" + std::to_string(attacker);
    r->c_challengerServerID = Socket::Int16(SERVER);
    r->d_challengeID = Socket::Int32(defender);
    r->e_challengeName = "P" + std::to_string(defender);
    r->f_challengeServerID = Socket::Int16(5);
    r->g_isSucc = Socket::Int8(attackerWon ? 1 : 0);
    r->h_challengeTime = Socket::Int32(time);
    return r;
}

// Sets the four fields that listing and marking need. A test that looks at result, trophies or
// guild has to set those itself.
std::shared_ptr<Socket::pvpCmd::SCMD1904Node> plunderReport(int32_t id, int32_t type, int32_t isNew) {
    auto r = std::make_shared<Socket::pvpCmd::SCMD1904Node>();
    r->a_reportId = id;
    r->b_type = Socket::Int8(type);
    r->c_name = "R" + std::to_string(id);
    r->i_isNew = Socket::Int8(isNew);
    return r;
}

// Keeps the order of the list, so comparing the ids also checks sorting.
std::vector<int32_t> reportIds(const std::vector<std::shared_ptr<Socket::pvpCmd::SCMD1904Node>>& list) {
    std::vector<int32_t> out;
    for (const auto& r : list) out.push_back(r->a_reportId);
    return out;
}

// Gives each text its own number as content, so an expectation like T374 names the text that was
// used and not its wording.
ArenaEnv::World ArenaEnv::world() const {
    World w;
    w.tipsLayer = Layer::OffStage;
    w.tips = {Module::sysTips::tips::WarnTip::NAME, Module::sysTips::tips::SaleTip::NAME};
    for (int32_t n : {388, 389, 390, 811}) w.texts.emplace_back(n, "T" + std::to_string(n));
    // Texts with placeholders keep them between angle brackets. The arguments and their order then
    // show in the result, as in T380<T377,T378> for text 380.
    w.texts.emplace_back(1289, "T1289<{0},{1}>");
    for (int32_t n : {216,  264,  265,  266,  993,  1005, 1772, 1773, 1774, 1775, 1776, 1777, 1778, 1779, 1780, 1781,
                      1782, 1784, 1787, 1788, 1789, 1810, 1811, 1812, 1813, 1835, 1838, 1839, 1841, 1846, 1849, 1850})
        w.texts.emplace_back(n, "T" + std::to_string(n));
    w.texts.emplace_back(1771, "T1771<{0}>");
    w.texts.emplace_back(1783, "T1783<{0}/{1}>");
    w.texts.emplace_back(1840, "T1840<{0},{1}>");
    // Plunder's windows.
    for (int32_t n :
         {248,  373,  374,  376,  377,  378,  379,  381,  382,  383,  384,  385,  386,  387,  411,  813,  1003, 1010,
          1290, 1292, 1410, 1422, 1423, 1424, 1425, 1426, 1427, 1428, 1429, 1430, 1431, 1432, 1433, 1434, 1435})
        w.texts.emplace_back(n, "T" + std::to_string(n));
    w.texts.emplace_back(380, "T380<{0},{1}>");
    w.texts.emplace_back(1843, "T1843<{0},{1},{2}>");
    w.css = testsupport::SAMPLE_LAYOUT_CSS;
    return w;
}

// Wraps the rows in a root element, so an empty string still makes a well-formed table without
// entries. It does not clear a copy that was already loaded.
void ArenaEnv::writeTable(const std::string& file, const std::string& rows) {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
}

// Rewrites the system table during a test. The given values replace or extend the defaults, and
// "-" leaves an entry out: {173, "-"} gives a table without id 173.
void ArenaEnv::sys(const std::map<int32_t, std::string>& changed) {
    std::map<int32_t, std::string> values = {{169, "50"}, {170, "[21,0,0]"}, {183, "[21,30,0]"},
                                             {173, "2"},  {174, "20"},       {175, "5"}};
    for (const auto& [id, value] : changed) values[id] = value;
    std::string text = "<sys>";
    for (const auto& [id, value] : values)
        if (value != "-") text += R"(<item id=")" + std::to_string(id) + R"(" value=")" + value + R"("/>)";
    const std::string file = Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml";
    bundle.write(file, text + "</sys>");
    // A changed file alone has no effect once it was read. The stored copy is dropped first and
    // the manager that read it is reset after that, so the next use loads the new values.
    GameBase::LoadMgr::FileLoader::getInstance()->clearFileStorage(file);
    GameBase::GameMain::Model::EntryMgr::resetInstance();
}

// Reads the sample layouts from the source tree and writes them to the paths the client loads
// from, converted to its layout file format on the way.
void ArenaEnv::writeLayouts() {
    const std::string source = testsupport::sourceDir() + "/features/arena/sample/ui/arena/";
    for (const char* name :
         {"arena_main", "arena_main_headitem", "arena_main_resultlist", "arena_selfrank", "arena_selfrank_item",
          "arena_serverrank", "arena_serverrank_item", "arena_zan", "arena_zan_item"})
        bundle.write(Config::ConfigManager::UI_FILE_PATH + "arena/" + name + ".ui",
                     uiFile(fileText(source + name + ".xml")));
    const std::string rob = testsupport::sourceDir() + "/features/arena/sample/ui/rob/";
    for (const char* name : {"rob_main", "rob_mainenemy", "rob_defencereportenemy", "rob_result", "rob_weekprize"})
        bundle.write(Config::ConfigManager::UI_FILE_PATH + "rob/" + name + ".ui",
                     uiFile(fileText(rob + name + ".xml")));
}

// Order matters: the tables must lie in the bundle before the feature is installed and the
// managers first read them, and the hero comes last.
void ArenaEnv::SetUp() {
    FeatureStage::SetUp();
    if (!ready()) return;
    Config::AccountInfo::id = PLAYER;
    Config::AccountInfo::serverId = SERVER;
    setNow(NOON);
    // The same six values that sys() starts from. Nothing has been loaded at this point, so no
    // stored copy needs clearing.
    bundle.write(
        Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml",
        R"(<sys><item id="169" value="50"/><item id="170" value="[21,0,0]"/><item id="183" value="[21,30,0]"/>)"
        R"(<item id="173" value="2"/><item id="174" value="20"/><item id="175" value="5"/></sys>)");
    writeTable("sys_open.xml", "");
    writeTable("main_role_index.xml", "");
    writeTable(YLStartManager::TUPO_FILE, "");
    // The hero and item tables are read as binary tables, so they are encoded as AMF3 and not
    // written as XML. One hero and one item are enough for names to be looked up.
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + YLStartManager::INIT_FILE,
                 amf3Table({Value::object({{"id", HERO},
                                           {"name", "Ayla"},
                                           {"star", 3},
                                           {"mainId", 5},
                                           {"resId", 3},
                                           {"career", 2},
                                           {"cost", 1},
                                           {"initLv", 1}})}));
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + Module::Item::Main::ItemManager::ITEM_FILE,
                 amf3Table({Value::object({{"id", SWORD}, {"name", "Sword"}, {"quality", 2}, {"item_icon", 7}})}));
    // Person rows 1-3 and 2-5 overlap, 11-20 after a gap; server rows 1-1 and 2-10.
    writeTable(ArenaManager::REWARD_FILE,
               R"(<item type="1" rank_min_limit="1" rank_max_limit="3" reward_id="501" reward_num="30"/>
                  <item type="1" rank_min_limit="2" rank_max_limit="5" reward_id="501" reward_num="20"/>
                  <item type="2" rank_min_limit="1" rank_max_limit="1" reward_id="501" reward_num="90"/>
                  <item type="1" rank_min_limit="11" rank_max_limit="20" reward_id="999" reward_num="5"/>
                  <item type="2" rank_min_limit="2" rank_max_limit="x" reward_id="501" reward_num="60"/>)");
    // The second and third rows overlap: a place from 5 to 10 fits both the 300 and the 100
    // points.
    writeTable(ArenaManager::POINT_FILE,
               R"(<item rank_min_limit="1" rank_max_limit="1" point="500"/>
                  <item rank_min_limit="2" rank_max_limit="10" point="300"/>
                  <item rank_min_limit="5" rank_max_limit="50" point="100"/>)");
    velmora::features::install_arena();
    // A fixed zone makes local hours independent of the machine the tests run on, which localTime
    // relies on.
    model().setZone(Module::arena::model::LocalZone::fixed(ZONE));
    lineUp(true);
}

void ArenaEnv::TearDown() {
    // The bus listener holds a pointer to this fixture and writes to its event list, so it is
    // removed before the base goes down.
    mBus.clear();
    FeatureStage::TearDown();
}

// Takes seconds, while the time manager counts in milliseconds.
void ArenaEnv::setNow(double seconds) { GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(seconds * 1000.0); }

// Gives the moment of a local clock time on the test day. 21:30:00 is NOON - 43200 + 75600 + 1800,
// which is NOON + 34200, nine and a half hours after noon.
double ArenaEnv::localTime(int32_t h, int32_t m, int32_t s) {
    // NOON is 12:00:00 local; the local day starts twelve hours before.
    return NOON - 12 * 3600 + h * 3600 + m * 60 + s;
}

// Empties the hero list and, if asked, puts in one hero that is set to fight. Clearing first means
// repeated calls do not pile up.
void ArenaEnv::lineUp(bool filled) {
    auto& heroes = YLStartManager::getInstance()->baseMercDic();
    heroes.clear();
    if (!filled) return;
    auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
    merc->mercId = 1;
    merc->mercCfgId = HERO;
    merc->mercLv = 10;
    merc->isChuZhan = 1;
    heroes[1] = merc;
}

void ArenaEnv::connect() {
    // A failed ASSERT leaves this function alone and not the caller, so SetUp would go on after it
    // with the failure recorded.
    ASSERT_TRUE(session.connect());
    // Counts the marker messages that push sends behind each real one.
    session.socket().addCmdListener(MARKER, Socket::CustomSocket::CmdHandler([this] { ++mMarkers; }));
    using ::common::Events::GameDispatcher;
    using ::common::Events::ParamEvent;
    const std::string type = GameBase::Main::event::MainStatusEvent::MAIN_TAB_MSG_CHANGE;
    // Keeps each tab event as text, the event name followed by type, key and number. Adding the
    // listener to mBus ties it to the clear in TearDown.
    mBus += GameDispatcher::addNotify(type, runtime::Listener([this, type](ParamEvent* e) {
                                          mEvents.push_back(type + " " + e->param.get("type").toString() + "/" +
                                                            e->param.get("key").toString() + "/" +
                                                            e->param.get("msgNum").toString());
                                      }));
}

std::vector<std::string> ArenaEnv::frames() {
    return session.takeSentText();
}

// Sends a message and waits until the client has dealt with it. The marker goes out behind it on
// the same connection, so once the marker is counted the message has been read.
void ArenaEnv::push(uint16_t id, const Socket::MessageBody& body) {
    session.peer().send(id, body);
    // Read before the marker is sent, so the wait looks for a new one and is not met by markers
    // from earlier pushes.
    const int before = mMarkers;
    session.peer().send(MARKER);
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return mMarkers > before; }));
}

std::vector<std::string> ArenaEnv::events() {
    auto list = std::move(mEvents);
    // Leaves the list empty for certain after the move, so the next call reports new events alone.
    mEvents.clear();
    return list;
}

// Gives the kind and the text of the tip, as in "WarnTip: T811", or an empty string when none is
// showing.
std::string ArenaEnv::tip() {
    const auto& shown = ::common::uiComponents::manager::TipsManager::showing();
    return shown.kind.empty() ? "" : shown.kind + ": " + shown.content.toString();
}

void ArenaEnv::clearTip() { ::common::uiComponents::manager::TipsManager::hide(); }

// Adds layouts, connection and controller to the base world. The early return keeps the rest from
// running on a stage that did not start.
void ArenaScreens::SetUp() {
    ArenaEnv::SetUp();
    if (!ready()) return;
    writeLayouts();
    connect();
    ctl = Module::arena::controller::ArenaCtl::instance();
    // Equals NOON, since 12:00 local is what NOON stands for. Tests can count on from it in whole
    // seconds.
    now = static_cast<int32_t>(localTime(12, 0, 0));
    setNow(now);
}

void ArenaScreens::TearDown() {
    // Released before the base removes its listeners and the stage.
    ctl.reset();
    ArenaEnv::TearDown();
}

// Opens a screen the way the game does, by its notification: key 1902 sends evt_show_ui_1902.
void ArenaScreens::open(int32_t key) {
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_" + std::to_string(key));
}

// Runs the loop until the condition holds, and returns false if it does not come true. The
// condition is called again and again, so it may also do work such as moving a clock.
bool ArenaScreens::settles(const std::function<bool()>& done) { return testsupport::runLoopUntil(done); }

}  // namespace arenatest
