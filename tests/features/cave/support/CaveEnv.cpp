/*
 * Builds the stage the cave tests play on and the messages they feed it. SetUp writes the fixture
 * tables into the bundle and then installs the module, and connect opens the session and creates
 * the controller. The free functions turn plain structs into 5200 and 5201 messages, which push
 * sends from the peer. Call connect before push: push waits on mMarkers, and the listener that
 * raises it is added in connect. On the way back, frames gives what the client sent, while raise
 * and answerAlert drive windows and alerts.
 */
#include "tests/features/cave/support/CaveEnv.h"

#include "core/Config/ConfigManager.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "features/cave/Module/cave/controller/CaveCtrl.h"
#include "features/cave/Module/cave/manager/CaveMgr.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/caveCmd/SCMD5200.h"
#include "net/Socket/caveCmd/SCMD5200Buff.h"
#include "net/Socket/caveCmd/SCMD5201.h"
#include "net/Socket/caveCmd/SCMD5201Event.h"
#include "net/Socket/caveCmd/SCMD5201Info.h"
#include "net/Socket/minorFightCmd/SCMD20000Init.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/LoopWait.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"

VELMORA_FEATURE_MODULE_DECLARATION(cave)

namespace cavetest {

using Module::cave::manager::CaveMgr;
namespace msg = Socket::caveCmd;

CaveMgr& model() { return *CaveMgr::getInstance(); }

// The id, the level, arg2 and hp go into 16-bit fields and the state into an 8-bit one, so test
// values have to stay in those ranges; arg1 is assigned as it is.
std::shared_ptr<msg::SCMD5201Info> block(const Block& b) {
    auto info = std::make_shared<msg::SCMD5201Info>();
    info->a_id = Socket::Int16(b.id);
    info->b_state = Socket::Int8(b.state);
    info->c_events.clear();
    for (const auto& e : b.events) {
        auto event = std::make_shared<msg::SCMD5201Event>();
        event->a_id = Socket::Int16(e.id);
        event->b_arg1 = e.arg1;
        event->c_arg2 = Socket::Int16(e.arg2);
        // An event has no hp field in the message: the monster's hp travels as the third argument.
        event->d_arg3 = Socket::Int16(e.hp);
        info->c_events.push_back(event);
    }
    info->d_lv = Socket::Int16(b.lv);
    return info;
}

std::shared_ptr<msg::SCMD5201> blocks(const std::vector<Block>& list) {
    auto m = std::make_shared<msg::SCMD5201>();
    m->a_list.clear();
    for (const auto& b : list) m->a_list.push_back(block(b));
    return m;
}

// Heroes and carried ids keep the order given and are not checked: duplicates go through, and hp
// may be 0 or above maxHp.
std::shared_ptr<msg::SCMD5200> run(const RunState& r) {
    auto m = std::make_shared<msg::SCMD5200>();
    m->a_lv = Socket::Int16(r.lv);
    m->b_role.clear();
    for (const auto& h : r.heroes) {
        auto hero = std::make_shared<Socket::minorFightCmd::SCMD20000Init>();
        hero->a_Id = h.id;
        hero->b_cfgId = Socket::Int16(h.cfg);
        hero->c_hp = h.hp;
        hero->d_lev = Socket::Int16(h.lev);
        hero->e_maxHp = h.maxHp;
        hero->f_advanLv = Socket::Int8(0);
        hero->g_skills.clear();
        m->b_role.push_back(hero);
    }
    m->c_buffs.clear();
    for (int32_t id : r.carried) {
        auto held = std::make_shared<msg::SCMD5200Buff>();
        held->a_id = Socket::Int16(id);
        m->c_buffs.push_back(held);
    }
    m->d_anger = Socket::Int16(r.anger);
    // These four values are not part of RunState. A test that needs others sets them on the
    // returned message.
    m->e_mon_num = Socket::Int16(3);
    m->f_max_lv = Socket::Int8(4);
    m->g_max_mon_num = Socket::Int16(9);
    m->h_refresh_times = Socket::Int8(2);
    m->i_lives = Socket::Int8(r.lives);
    return m;
}

CaveEnv::World CaveEnv::world() const {
    World w;
    w.uiLayer = Layer::OnStage;
    w.topLayer = Layer::OnStage;
    w.tipsLayer = Layer::OnStage;
    w.tips = {"WarnTip"};
    return w;
}

void CaveEnv::SetUp() {
    FeatureStage::SetUp();
    // This return leaves just this function, so a derived SetUp has to ask ready() again before it
    // builds on the tables.
    if (!ready()) return;
    // The ids match the constants in the header. Rows 4 and 5 share type 4 and differ in need_key,
    // and rows 10 to 13 share type 6, so tests tell them apart by id and not by type.
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + CaveMgr::EVENT_FILE,
                 R"(<root>
  <item id="1" icon="30" type="1" name="Door" des="Down" quality="1" need_key="0"/>
  <item id="3" icon="31" type="3" name="Key" des="Opens" quality="2"/>
  <item id="4" icon="32" type="4" name="Box" des="Gold" quality="2"/>
  <item id="5" icon="33" type="4" name="Chest" des="Locked" quality="4" need_key="1"/>
  <item id="6" icon="34" type="5" name="Sword" des="Sharp" quality="3"/>
  <item id="7" icon="35" type="5" name="Axe" des="Heavy" quality="2"/>
  <item id="10" icon="36" type="6" name="Box lamp" des="Boxes" quality="1"/>
  <item id="11" icon="37" type="6" name="Lamp" des="Light" quality="1"/>
  <item id="12" icon="38" type="6" name="Eye" des="Monsters" quality="1"/>
  <item id="13" icon="39" type="6" name="Nose" des="Keys" quality="1"/>
  <item id="20" icon="40" type="7" name="Bat" des="Bites" quality="3"/>
  <item id="30" icon="41" type="10" name="Fury" des="Attack +10%" quality="5"/>
</root>)");
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml", R"(<sys><item id="187" value="8801"/></sys>)");
    // A bare root is well-formed XML with no rows, so these two tables can be read and yield
    // nothing.
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys_open.xml", "<root></root>");
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "main_role_index.xml", "<root></root>");
    velmora::features::install_cave();
}

void CaveEnv::TearDown() { FeatureStage::TearDown(); }

void CaveEnv::connect() {
    // A failed ASSERT returns from connect but not from the calling test, which runs on unless it
    // checks for a fatal failure.
    ASSERT_TRUE(session.connect());
    session.socket().addCmdListener(MARKER, Socket::CustomSocket::CmdHandler([this] { ++mMarkers; }));
    // The result is dropped because the call is made for its effect, creating the controller.
    Module::cave::controller::CaveCtrl::getInstance();
}

std::vector<std::string> CaveEnv::frames() {
    std::vector<std::string> out;
    for (const auto& f : session.takeSent()) {
        // A frame 5200 with the bytes 1 and 0 becomes "5200:1 0", and one without a body "5200:".
        std::string text = std::to_string(f.id) + ":";
        for (size_t i = 0; i < f.body.size(); ++i) text += (i ? " " : "") + std::to_string(f.body[i]);
        out.push_back(text);
    }
    return out;
}

void CaveEnv::raise(const char* type) {
    using GameBase::WindowMgr::view::PopContainer;
    ::common::Events::GameDispatcher::sendNotify(type);
    // Steps the animation clock by hand, up to 100 steps of 0.1 or 10 seconds of animation, and
    // stops once the container is unlocked and no request waits.
    for (int i = 0; i < 100 && (PopContainer::lock() || PopContainer::waitingRequests() > 0); ++i)
        engine::core::Engine::juggler()->advanceTime(0.1);
    EXPECT_FALSE(PopContainer::lock());
}

void CaveEnv::push(uint16_t id, const Socket::MessageBody& body) {
    session.peer().send(id, body);
    // The marker goes out after the frame on the same connection, so once it is counted the frame
    // has been handled too. The count is read before the loop turns, so an earlier marker cannot
    // satisfy the wait.
    const int before = mMarkers;
    session.peer().send(MARKER);
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return mMarkers > before; }));
}

std::string CaveEnv::answerAlert(const std::string& button) {
    using ::common::uiComponents::Alert;
    // With no alert or several, nothing is tapped and the count comes back, as in "alerts open:
    // 0", so a comparison with the expected text fails with the reason in it.
    if (Alert::openAlerts().size() != 1) return "alerts open: " + std::to_string(Alert::openAlerts().size());
    auto alert = Alert::openAlerts().front();
    std::string shown = alert->text();
    std::shared_ptr<::common::uiComponents::Scale9Button> pressed;  // closing takes the buttons away
    for (const auto& b : alert->buttons()) {
        shown += " [" + b->text() + "]";
        // The button is matched by its name, while the returned string shows its text.
        if (b->name() == button) pressed = b;
    }
    tap(pressed.get());
    return shown;
}

}  // namespace cavetest
