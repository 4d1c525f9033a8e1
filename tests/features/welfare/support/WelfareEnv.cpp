/*
 * Prepares the bundle for the welfare tests and records what the code under test announces on the
 * event bus. Setup writes the XML tables and the binary item table, puts the server clock at zero
 * and then attaches one recorder to a fixed list of event types. The recorder turns an event into
 * one string, and taking the events empties the list, so a test sees what happened since it last
 * asked. The recorder writes into the fixture, so teardown detaches it before the base stage goes.
 */
#include "tests/features/welfare/support/WelfareEnv.h"

#include "core/Config/ConfigManager.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/LoopWait.h"

namespace welfaretest {

using common::Events::GameDispatcher;
using Module::Welfare::controller::WelfareEvent;

namespace {

// Goes one level deep: a map inside the map is written by its own toString. The text starts as
// "{", so a size above 1 means an entry is already there and a comma is due, as in "{a:1,b:2}".
std::string render(const runtime::Value& v) {
    if (!v.isMap()) return v.toString();
    std::string text = "{";
    for (const auto& [key, value] : *v.getMap()) text += (text.size() > 1 ? "," : "") + key + ":" + value.toString();
    return text + "}";
}

runtime::Value item(int32_t id, const std::string& name) {
    return runtime::Value::object({{"id", id}, {"name", name}, {"type_1", 2}, {"type_2", 1}});
}

}  // namespace

WelfareEnv::World WelfareEnv::world() const {
    World w;
    w.skin = Skin::None;
    return w;
}

// A stage that is not ready ends the setup here, with no tables and no recorder; teardown then
// clears an empty set of subscriptions.
void WelfareEnv::SetUp() {
    FeatureStage::SetUp();
    if (!ready()) return;
    const std::string data = Config::ConfigManager::CONFIG_DATA_PATH;
    bundle.write(data + "sys_open.xml", "<root/>");
    bundle.write(data + "main_role_index.xml", "<root/>");
    // Entry 29 is a row element among items, and 9, 18, 29 and 32 carry no tabid.
    bundle.write(data + "welfare_gg.xml", R"(<root>
  <item id="7" tabid="1" title="Login"/>
  <item id="8" tabid="1" title="Goals"/>
  <item id="9" title="Draw"/>
  <item id="12" tabid="1" title="Stamina"/>
  <item id="18" title="Rewards"/>
  <row id="29" sub_icon="3" title="Double" describe="Twice the diamonds"/>
  <item id="32" title="Double charge"/>
</root>)");
    // Id 1 comes three times with progress 1 to 3, so an id alone does not name one entry. Its
    // first step gives two of item 501, which is POTION.
    bundle.write(data + "welfare_jl.xml", R"(<root>
  <item id="1" progress="1" name="first" goodsId="501" goodsNum="2"/>
  <item id="1" progress="2" name="second"/>
  <item id="1" progress="3" name="third"/>
  <item id="5" progress="1" name="daily"/>
  <item id="6" progress="1" name="weekly"/>
</root>)");
    // The ids stand as 3, 1, 2, so file order and id order can be told apart.
    bundle.write(data + "welfare_cz.xml", R"(<root>
  <item id="3" diamond="300" money="30" channel="1"/>
  <item id="1" diamond="60" money="6" channel="0"/>
  <item id="2" diamond="120" money="12" channel="2"/>
</root>)");
    // Id 200 comes twice, with process 20 and 21, and the last entry is an element of another
    // name.
    bundle.write(data + "welfare.xml", R"(<root>
  <item id="1000" process="50" gold="100"/>
  <item id="5" process="1" item_id="5" item_num="2" diamond="100"/>
  <item id="300" process="30" diamond="100"/>
  <item id="200" process="20" wood="50" name="wood"/>
  <item id="200" process="21" role_id="8" role_num="1"/>
  <other id="201" process="1" gold="1"/>
</root>)");
    bundle.write(data + "welfare_fz.xml", R"(<root>
  <item id="1" turn="1" item_id="5" item_num="2" diamond="100"/>
  <item id="2" turn="1" diamond="100"/>
  <item id="3" turn="2" wood="50"/>
  <item id="4" turn="2"/>
</root>)");
    bundle.write(data + "tili_take.xml", R"(<root>
  <item id="1" lv="0" title="Noon" des="12:00" value="50" icon="3"/>
  <item id="2" lv="x" title="Evening"/>
</root>)");
    bundle.write(data + "welfare_invite_code.xml", R"(<root>
  <item id="1" type="11" desc="Share" iconid="4"/>
  <item id="2" type="21"/>
  <item id="3" type="11" desc="Share again"/>
  <row id="4" type="22"/>
</root>)");
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + Module::Item::Main::ItemManager::ITEM_FILE,
                 amf3Table({item(POTION, "Potion"), item(SCROLL, "Scroll")}));
    // Done before the recorder is attached, so an event raised by setting the clock would not
    // reach the first takeEvents.
    serverTimeAt(0);
    for (const char* type :
         {WelfareEvent::WELFARE_ZF_GOT, WelfareEvent::WELFARE_ZF_CHANGE, WelfareEvent::WELFARE_XSCard_CHANGE,
          WelfareEvent::WELFARE_QF_CHANGE, WelfareEvent::WELFARE_MJ_CHANGE, WelfareEvent::WELFARE_MJ_AWARD_CHANGE,
          WelfareEvent::WELFARE_TILI_CHANGE, WelfareEvent::WELFARE_QF_INFO_CHANGE,
          WelfareEvent::WELFARE_QF_ITEMS_CHANGE, WelfareEvent::WELFARE_GG_CHANGE, WelfareEvent::WELFARE_JL_CHANGE,
          WelfareEvent::WELFARE_SW_CHANGE, WelfareEvent::WELFARE_FIRST_CZ_CHANGE, WelfareEvent::WELFARE_BOX_CHANGE,
          GameBase::Main::event::MainStatusEvent::MAIN_TAB_MSG_CHANGE,
          GameBase::Main::event::MainStatusEvent::NEW_TIP_STATUS_CHANGE, common::Events::MGEvents::EVENT_FLAG_UPDATE,
          common::Events::MGEvents::MAINPAGE_OPEN_CHANGE})
        mSubs += GameDispatcher::addNotify(
            type, runtime::Listener([this](common::Events::ParamEvent* e) {
                mEvents.push_back(e->param.isNull() ? e->type() : e->type() + " " + render(e->param));
            }));
}

// The listeners hold a pointer to this fixture, so they go first; an event raised while the stage
// comes down is no longer recorded.
void WelfareEnv::TearDown() {
    mSubs.clear();
    FeatureStage::TearDown();
}

// A negative value writes an empty sys element, while 0 still writes the row with value 0, so
// "switched off" and "absent" are different cases.
void WelfareEnv::systemValues(int invite) {
    const std::string row = invite < 0 ? "" : R"(<item id="166" value=")" + std::to_string(invite) + R"("/>)";
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml", "<sys>" + row + "</sys>");
}

void WelfareEnv::serverTimeAt(double ms) { GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(ms); }

std::vector<std::string> WelfareEnv::takeEvents() { return std::exchange(mEvents, {}); }

// Waits for at least `count` frames but returns whatever has come, which may be more. A wait that
// runs out marks the test as failed and still returns the frames so far.
std::vector<std::vector<uint8_t>> WelfareEnv::framesSent(testsupport::ServerSession& session, size_t count) {
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return session.peer().received().size() >= count; }));
    std::vector<std::vector<uint8_t>> frames;
    for (const auto& r : session.peer().received()) frames.push_back(r.frame);
    session.peer().clearReceived();
    return frames;
}

}  // namespace welfaretest
