/*
 * Builds the fixture for village feature tests: a fixed clock, a small set of XML config tables,
 * and helpers that feed the feature and record its reactions. SetUp writes the tables into the
 * bundle before the village module is installed. State can then reach VillageMgr directly through
 * setBuildings and setMines, or travel as server messages through push once connect has run.
 * Outgoing frames are read back with frames, and change notifications collected since the last
 * call with events.
 */
#include "tests/features/village/support/VillageEnv.h"

#include "core/Config/ConfigManager.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "features/village/Module/village/controller/VillageCtrl.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/vo/VillageInstance.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/villageCmd/SCMD5000.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"
#include "net/Socket/villageCmd/SCMD5000Role.h"
#include "net/Socket/villageCmd/SCMD5020.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/LoopWait.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

VELMORA_FEATURE_MODULE_DECLARATION(village)

namespace villagetest {

using Module::village::manager::VillageMgr;
using Module::village::vo::VillageInstance;
namespace msg = Socket::villageCmd;

VillageMgr& model() { return *VillageMgr::getInstance(); }

// Start time stays 0 and the new flag is off, so a test varies only id, config, position, state
// and finish time. The finish time is passed through as an absolute value, not as an offset from
// NOW.
std::shared_ptr<msg::SCMD5020Info> building(const Building& b) {
    auto info = std::make_shared<msg::SCMD5020Info>();
    info->a_id = b.id;
    info->b_cfg = Socket::Int16(b.cfg);
    info->c_pos = Socket::Int8(b.pos);
    info->d_state = Socket::Int8(b.state);
    info->e_new = Socket::Int8(0);
    info->f_start_time = 0;
    info->g_finish_time = b.finish;
    return info;
}

std::shared_ptr<msg::SCMD5000Info> mine(const Mine& m) {
    auto info = std::make_shared<msg::SCMD5000Info>();
    info->a_id = Socket::Int16(m.id);
    // The run is always 100 seconds old on the fixture clock. With an end of NOW + 50, for
    // example, it spans 150 seconds and has 50 left.
    info->b_start_time = NOW - 100;
    info->c_end_time = m.end;
    info->d_process = 0;
    info->e_roles.clear();
    for (int32_t hero : m.heroes) {
        auto role = std::make_shared<msg::SCMD5000Role>();
        role->a_id = Socket::Int16(hero);
        info->e_roles.push_back(role);
    }
    info->f_award_num = m.awards;
    return info;
}

VillageEnv::World VillageEnv::world() const {
    World w;
    w.uiLayer = Layer::OffStage;
    w.topLayer = Layer::OffStage;
    return w;
}

// Wraps the rows in a single root element, so an empty string still gives a well-formed table with
// no rows.
void VillageEnv::writeTable(const std::string& file, const std::string& rows) {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
}

void VillageEnv::SetUp() {
    FeatureStage::SetUp();
    // The base setup can end without being ready; nothing is then written or installed.
    if (!ready()) return;
    setNow(NOW);
    // Written directly because its root element is sys, whereas writeTable would wrap it in root.
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml",
                 R"(<sys><item id="167" value=")" + std::to_string(FREE_LAND) + R"("/></sys>)");
    writeTable("sys_open.xml", "");
    writeTable("main_role_index.xml", "");
    // Rows are deliberately not in id or level order, and next_id links the levels: 21 to 22 to
    // 23, then 0 at the end. Id 33 occurs twice under different names, so a test can tell by the
    // name which row a lookup returns.
    writeTable(VillageMgr::BUILD_FILE,
               R"(<r id="3" name="HallIII" type="1" level="3" next_id="0" value="9" land="3" pros="30"/>
                  <r id="1" name="HallI" type="1" level="1" next_id="2" value="2" land="1" pros="10"/>
                  <r id="2" name="HallII" type="1" level="2" next_id="3" value="3" land="2" pros="20"/>
                  <r id="21" name="FarmI" type="2" level="1" next_id="22" need_wood="850" max_num="2" pros="1"/>
                  <r id="22" name="FarmII" type="2" level="2" next_id="23" pros="2"/>
                  <r id="23" name="FarmIII" type="2" level="3" next_id="0" pros="3"/>
                  <r id="31" name="MillIII" type="3" level="3" next_id="0" land="1"/>
                  <r id="32" name="MillII" type="3" level="2" next_id="31"/>
                  <r id="33" name="wrong" type="3" level="1" next_id="32"/>
                  <r id="33" name="MillI" type="3" level="1" next_id="32" max_num="1"/>)");
    // Id 1 has three rows in lv order 1, 3, 2, so neither id alone nor file order identifies a
    // level.
    writeTable(VillageMgr::COMBO_FILE,
               R"(<item id="1" lv="1" builds="[2,1,3,1]" title="Pair"/>
                  <item id="1" lv="3" builds="[2,3,3,3]" title="Pair"/>
                  <item id="1" lv="2" builds="[2,2,3,2]" title="Pair"/>
                  <item id="2" lv="1" builds="[2,1,2,1]" title="Twins"/>
                  <item id="3" lv="1" builds="[2,1,3,1,1,1]" title="Trio"/>)");
    // Each row drops an attribute: the second has no wood, the third neither wood nor items.
    writeTable(VillageMgr::DUN_FILE,
               R"(<item id="1" name="Cave" items="[1001,1002]" wood="50"/>
                  <item id="2" name="Pit" items="[7]"/>
                  <item id="3" name="Deep"/>)");
    writeTable(VillageMgr::DUN_MON_FILE, R"(<m id="1" pos="3" icon="5"/><m id="1" pos="7" icon="6"/>)");
    writeTable(VillageMgr::ROLE_FILE, R"(<r id="1" jy="2" not_jy="1"/><r id="5" jy="10" not_jy="6"/>)");
    writeTable(VillageMgr::TOOL_FILE, R"(<t id="501" rate="20" time="60"/><t id="502" rate="50" time="120"/>)");
    // Thresholds run 600, 10, 60 here and 60, 600, 10 in the next table, so neither file is sorted
    // by id.
    writeTable(
        VillageMgr::CD_FILE,
        R"(<item id="600" cost="300" rate="1"/><item id="10" cost="5" rate="2"/><item id="60" cost="30" rate="3"/>)");
    writeTable(
        VillageMgr::DUN_CD_FILE,
        R"(<item id="60" cost="10" rate="1"/><item id="600" cost="100" rate="2"/><item id="10" cost="2" rate="1"/>)");
    // Comes last so that the clock and tables are in place for anything the module reads while
    // installing.
    velmora::features::install_village();
}

void VillageEnv::TearDown() {
    // The listeners capture this, so they are dropped before the base class tears down.
    mBus.clear();
    FeatureStage::TearDown();
}

void VillageEnv::setBuildings(const std::vector<Building>& list) {
    msg::SCMD5020 m;
    m.a_list.clear();
    for (const auto& b : list) m.a_list.push_back(building(b));
    VillageMgr::getInstance()->setBuildInfo(m);
}

void VillageEnv::setMines(const std::vector<Mine>& list) {
    msg::SCMD5000 m;
    m.a_dun_list.clear();
    for (const auto& d : list) m.a_dun_list.push_back(mine(d));
    VillageMgr::getInstance()->setDunInfo(m);
}

// Takes seconds, while the time manager is given milliseconds.
void VillageEnv::setNow(double seconds) { GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(seconds * 1000.0); }

void VillageEnv::connect() {
    // A failed assertion returns from connect only; the calling test carries on unless it checks
    // for the failure.
    ASSERT_TRUE(session.connect());
    session.socket().addCmdListener(MARKER, Socket::CustomSocket::CmdHandler([this] { ++mMarkers; }));
    using ::common::Events::GameDispatcher;
    for (const char* name : {VillageInstance::DUN_INFO_CHANGE, VillageInstance::BUILD_INFO_CHANGE}) {
        // Copied into a string so that each listener holds its own event name after the loop moves
        // on.
        const std::string type = name;
        mBus += GameDispatcher::addNotify(
            type, runtime::Listener([this, type](::common::Events::ParamEvent*) { mEvents.push_back(type); }));
    }
    Module::village::controller::VillageCtrl::getInstance();
}

std::vector<testsupport::ProtocolPeer::Received> VillageEnv::sent() { return session.takeSent(); }

// Renders each frame as its id, a colon and the body values in decimal: id 5000 with body 1, 2
// gives "5000:1 2", and an empty body gives "5000:".
std::vector<std::string> VillageEnv::frames() {
    std::vector<std::string> out;
    for (const auto& f : sent()) {
        std::string text = std::to_string(f.id) + ":";
        for (size_t i = 0; i < f.body.size(); ++i) text += (i ? " " : "") + std::to_string(f.body[i]);
        out.push_back(text);
    }
    return out;
}

void VillageEnv::raise(const char* type) {
    using GameBase::WindowMgr::view::PopContainer;
    ::common::Events::GameDispatcher::sendNotify(type);
    // Steps animation time by 0.1 up to 100 times, about 10 seconds in total, and stops early once
    // the lock is free and no request waits. The cap keeps a stuck popup from hanging the test.
    for (int i = 0; i < 100 && (PopContainer::lock() || PopContainer::waitingRequests() > 0); ++i)
        engine::core::Engine::juggler()->advanceTime(0.1);
    EXPECT_FALSE(PopContainer::lock());
}

// Sends a marker after the message on the same connection. As frames arrive in order, the marker's
// handler running means the message was received first. Needs connect beforehand, since that
// registers the handler which raises mMarkers.
void VillageEnv::push(uint16_t id, const Socket::MessageBody& body) {
    session.peer().send(id, body);
    const int before = mMarkers;
    session.peer().send(MARKER);
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return mMarkers > before; }));
}

std::vector<std::string> VillageEnv::events() {
    auto list = std::move(mEvents);
    // A moved-from vector has unspecified contents, so clearing it guarantees the next call starts
    // empty.
    mEvents.clear();
    return list;
}

}  // namespace villagetest
