/*
 * Builds the small game world that tests of the copy pages run in and gives them helpers to drive
 * it. SetUp prepares the base stage first, then writes tables and layouts into the bundle,
 * connects to the test peer and finally subscribes to the content events. Most state helpers build
 * a server message and hand it straight to the shared catalogue, so no network round trip is
 * involved. Other helpers move the clock, search the display tree and read what the peer received.
 * Content events gather in mContent until a test takes them.
 */
#include "tests/features/copy/support/CopyEnv.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "core/Config/ConfigManager.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/copy/Module/Copy/controller/CopyContentCtrl.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/Socket/bosstest/CCMD2009.h"
#include "net/Socket/minorFightCmd/SCMD2001.h"
#include "net/Socket/minorFightCmd/SCMD2001Copy.h"
#include "net/Socket/minorFightCmd/SCMD2011.h"
#include "net/Socket/minorFightCmd/SCMD2012.h"
#include "net/Socket/minorFightCmd/SCMD2012YCInfo.h"
#include "net/Socket/minorFightCmd/SCMD2013.h"
#include "net/Socket/minorFightCmd/SCMD2013Info.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/LoopWait.h"
#include "tests/support/RecordingPreloads.h"
#include "tests/support/TestEnv.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace copytest {

using GameBase::MinorFight::controller::MinorController;
using GameBase::MinorFight::model::MSSceneManger;
using runtime::Value;
namespace mf = Socket::minorFightCmd;

namespace {

// The place on the map comes from the last digit of the id: an id ending in 3 is put at x 40 + 3 *
// 90 = 310 and y 120 + 3 * 40 = 240. Ids with the same last digit land on the same spot.
Value copyRow(int32_t id, int32_t area, int32_t type, int32_t quality, int32_t power) {
    return Value::object({{"id", id},
                          {"name", "C" + std::to_string(id)},
                          {"areaId", area},
                          {"type", type},
                          {"quality", quality},
                          {"power", power},
                          {"x", 40 + (id % 10) * 90},
                          {"y", 120 + (id % 10) * 40}});
}

// The content area's title, tab bar and page slot.
constexpr const char* kAreaLayout = R"(<view textureAtlsName="ui">
 <component type="Sprite" name="mainContainer" x="0" y="0">
  <component type="BitmapEx" name="_M_title_bg" texture="CanvasSkin" x="0" y="0" width="640" height="60" scaleX="1" scaleY="1" visible="true"/>
  <component type="Sprite" name="_M_tab_container" x="40" y="60"/>
  <component type="Button" name="_M_btn_return" styleName="Button18" x="560" y="0" width="50" height="50" scaleX="1" scaleY="1" visible="true" enabled="true" size="12" text=""/>
  <component type="BitmapEx" name="_N_bitmap_L" texture="CanvasSkin" x="0" y="60" width="30" height="30" scaleX="1" scaleY="1" visible="true"/>
  <component type="BitmapEx" name="_N_bitmap_R" texture="CanvasSkin" x="600" y="60" width="30" height="30" scaleX="1" scaleY="1" visible="true"/>
  <component type="BitmapEx" name="_M_cvs_bg_m_1" texture="CanvasSkin" x="0" y="125" width="640" height="600" scaleX="1" scaleY="1" visible="true"/>
  <component type="BitmapEx" name="_M_content_bg" texture="CanvasSkin" x="0" y="125" width="640" height="600" scaleX="1" scaleY="1" visible="true"/>
 </component>
</view>)";

// The styles the sample layouts name, over the fixture atlas's skins.
constexpr const char* kCss = R"(<css>
  <textFormat name="normal" font="Verdana" size="14" color="0xFFFFFF" align="center"/>
  <component name="Button"><style name="Button18" upSkin="Button_upSkin" downSkin="Button_downSkin" rect="10,10,10,10" textFormat="normal"/></component>
  <component name="Canvas">
    <style name="Canvas11" skin="Canvas29" rect="0,0,0,0"/><style name="Canvas_frame5" skin="Canvas29" rect="0,0,0,0"/>
    <style name="Canvas12" skin="Canvas48" rect="0,0,0,0"/><style name="Canvas_frame3" skin="Canvas48" rect="0,0,0,0"/>
    <style name="Canvas_check" skin="Canvas48" rect="0,0,0,0"/>
    <style name="panel" skin="CanvasSkin" rect="10,10,10,10"/>
    <style name="clear" skin="CanvasSkin" rect="0,0,0,0"/>
  </component>
</css>)";

}  // namespace

// Describes the styles, tips and texts that this stage needs. The page numbers listed here have to
// include each text id that a test wants to read back.
CopyEnv::World CopyEnv::world() const {
    World w;
    w.css = kCss;
    w.skinInStore = false;
    w.tipsLayer = Layer::OffStage;
    w.tips = {"WarnTip", "SaleTip"};
    // Every text of the pages reads "t" and its number.
    for (int32_t id : {771, 772,  773,  774,  775,  776,  777,  778,  944,  981,  992,  993,
                       994, 1255, 1332, 1333, 1375, 1376, 1377, 1378, 1379, 1380, 1381, 1671})
        w.texts.emplace_back(id, "t" + std::to_string(id));
    return w;
}

void CopyEnv::SetUp() {
    FeatureStage::SetUp();
    // Nothing below runs on a base stage that is not ready. A fatal assertion in the base SetUp
    // returns only from that function, so it cannot stop this one by itself.
    if (!ready()) return;
    const std::string samples = testsupport::sourceDir() + "/features/copy/sample/ui/copy/";
    const std::string data = Config::ConfigManager::CONFIG_DATA_PATH;
    // The hero cap is written from the constant, so the table and the tests that use kHeroCap
    // cannot drift apart.
    bundle.write(data + "sys.xml", R"(<sys><item id="150" value=")" + std::to_string(kHeroCap) + R"("/></sys>)");
    // These two tables exist but have no rows.
    bundle.write(data + "sys_open.xml", "<root/>");
    bundle.write(data + "main_role_index.xml", "<root/>");
    // The area ids 1 to 3 are the ones that the rows of the copy table below refer to in their
    // second column.
    bundle.write(data + MSSceneManger::AREA_FILE,
                 R"(<root><item id="1" name="First" bgId="1"/><item id="2" name="Second" bgId="2"/>)"
                 R"(<item id="3" name="Third" bgId="3"/></root>)");
    bundle.write(data + MSSceneManger::DROP_FILE,
                 R"(<root><item id="101" merc="501" goods="601" recommendLev="12"/></root>)");
    // Unlike the XML tables, this one is packed as AMF3 and lies under the binary path. The areas
    // differ on purpose in what they contain: the first has two rows of type 1 and one of type 7,
    // the second has one of each, and the third has no row of type 7.
    bundle.write(
        Config::ConfigManager::CONFIG_BIN_PATH + MSSceneManger::COPY_FILE,
        amf3Table({copyRow(kFirstA, 1, 1, 1, 5), copyRow(kFirstB, 1, 1, 2, 5), copyRow(kFirstKey, 1, 7, 0, 5),
                   copyRow(kSecondA, 2, 1, 3, 5), copyRow(kSecondKey, 2, 7, 0, 5), copyRow(kThirdA, 3, 1, 0, 5)}));
    bundle.write(Config::ConfigManager::UI_FILE_PATH + GameBase::Main::view::MainContent::LAYOUT, uiFile(kAreaLayout));
    for (const char* name :
         {"copy_chapter", "copy_chapteritem", "copy_flag", "copy_flagitem", "copy_info", "copy_key_maze"}) {
        // The layouts are read from the sample files in the source tree and stored under the .ui
        // names.
        const std::string xml = fileText(samples + name + ".xml");
        // An empty text stops the setup and names the sample. Without this check, a test would
        // only fail later while waiting for a page that cannot be drawn.
        ASSERT_FALSE(xml.empty()) << name;
        bundle.write(Config::ConfigManager::UI_FILE_PATH + "copy/" + name + ".ui", uiFile(xml));
    }

    ASSERT_TRUE(session.connect());
    // Tells the peer how to read the body of this request, which is described by a message class
    // from another group than the other messages here.
    session.peer().knowClientMessage(MinorController::CMD_SAODANG, Socket::bosstest::CCMD2009::describe());
    testsupport::recordPreloads(preloads);
    // Each copy row has a power of 5, so a balance of 100 is far above what a single row names.
    Module::Economy::EconomyManager::getInstance().economy().power = 100;
    heroes(1);
    // Called only for its effect, the controller being there before the test body starts; the
    // result is not used.
    Module::Copy::controller::CopyContentCtrl::getInstance();
    // The listeners hold a pointer to this fixture, so their subscriptions are kept in mSubs and
    // must end before the fixture does.
    for (int32_t type : {1, 5, 8, 9, 2001, 2002})
        mSubs += common::Events::GameDispatcher::addNotify(
            GameBase::WindowMgr::model::PopKey::contentEvent(type),
            runtime::Listener([this](common::Events::ParamEvent* e) {
                // An event without a parameter is recorded by its type alone, otherwise the
                // parameter follows after a space.
                mContent.push_back(e->type() + (e->param.isNullish() ? "" : " " + e->param.toString()));
            }));
}

void CopyEnv::TearDown() {
    // Dropped before the base tears down the stage, so that events sent during the teardown no
    // longer write to mContent.
    mSubs.clear();
    FeatureStage::TearDown();
}

MSSceneManger& CopyEnv::catalogue() { return *MSSceneManger::getInstance(); }

// Only builds the message, which lets a test send it through the peer or apply it through
// progress. An empty list of states gives a message with no copies.
std::shared_ptr<mf::SCMD2001> CopyEnv::copyList(const std::vector<State>& states) {
    auto msg = std::make_shared<mf::SCMD2001>();
    msg->a_copyList.clear();
    for (const auto& s : states) {
        auto e = std::make_shared<mf::SCMD2001Copy>();
        // The fields are narrow: a copy id has to fit into 16 bits, and the rates and the open
        // flag into 8.
        e->a_copyId = Socket::Int16(s.copy);
        e->b_explorationStatus = Socket::Int8(s.rate);
        e->c_hideExplorationRate = Socket::Int8(s.hideRate);
        e->d_isHideOpen = Socket::Int8(s.hideOpen);
        msg->a_copyList.push_back(e);
    }
    return msg;
}

// Applies the states at once, without the peer or a turn of the event loop.
void CopyEnv::progress(const std::vector<State>& states) { catalogue().initCopy(*copyList(states)); }

void CopyEnv::levelLimit(int32_t copy, int32_t level) {
    auto msg = std::make_shared<mf::SCMD2011>();
    msg->a_limitCopyId = copy;
    msg->b_limitLev = Socket::Int16(level);
    catalogue().copyLevLimit(msg);
}

// The message lists this one copy only. The other figures are fixed: no diamonds, no added runs
// and a c_tiems of 3.
void CopyEnv::runsLeft(int32_t copy, int32_t runs) {
    auto msg = std::make_shared<mf::SCMD2013>();
    msg->a_diamond = 0;
    msg->b_add_tiems = Socket::Int8(0);
    msg->c_tiems = Socket::Int8(3);
    msg->d_list.clear();
    auto entry = std::make_shared<mf::SCMD2013Info>();
    entry->a_id = copy;
    entry->b_times = Socket::Int8(runs);
    msg->d_list.push_back(entry);
    catalogue().setBuyInfo(msg);
}

// Builds a message with a single maze and a status of 0. Like copyList, it is separate from the
// helper that applies it, so it can also be sent by the peer.
std::shared_ptr<mf::SCMD2012> CopyEnv::keyMazeMessage(int32_t area, int32_t copy, int32_t floor) {
    auto msg = std::make_shared<mf::SCMD2012>();
    msg->a_ysCopys.clear();
    auto entry = std::make_shared<mf::SCMD2012YCInfo>();
    entry->a_areaId = Socket::Int16(area);
    entry->b_copyId = copy;
    entry->c_copyLev = Socket::Int16(floor);
    entry->d_status = Socket::Int8(0);
    msg->a_ysCopys.push_back(entry);
    return msg;
}

void CopyEnv::keyMaze(int32_t area, int32_t copy, int32_t floor) {
    catalogue().setYSCopyInfo(*keyMazeMessage(area, copy, floor));
}

// Replaces the whole set of owned heroes, and a count of 0 leaves none. heroes(3) gives the ids
// 10, 11 and 12, all with config id 1 and marked isChuZhan.
void CopyEnv::heroes(int32_t count) {
    auto& owned = Module::YingLingNew::Start::model::YLStartManager::getInstance()->baseMercDic();
    // A reference into the shared manager, so clearing and filling it changes what the pages see.
    owned.clear();
    for (int32_t i = 0; i < count; ++i) {
        auto hero = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
        hero->mercId = Socket::MercId(10 + i);
        hero->mercCfgId = 1;
        hero->isChuZhan = 1;
        // The dictionary is keyed by mercId, so the ids have to differ or a later hero would
        // overwrite an earlier one.
        owned[hero->mercId] = hero;
    }
}

void CopyEnv::windowEvent(int32_t key) {
    common::Events::GameDispatcher::sendNotify(GameBase::WindowMgr::model::PopKey::showEvent(key));
}

bool CopyEnv::until(const std::function<bool()>& done) { return testsupport::runLoopUntil(done); }

// The clock moves first, so that work which has become due finds the new time when the loop runs.
// It is one jump: step(1000) does not run the loop at the moments in between.
void CopyEnv::step(double ms) {
    session.clock().advance(ms);
    runtime::EventLoop::instance().runPending();
}

// Keeps a missing field apart from one whose text is empty.
std::string CopyEnv::textOf(engine::text::TextField* field) { return field ? field->text() : "<none>"; }

// Searches depth first and returns the first match. The whole subtree of one child is searched
// before its next sibling, so a deeper part can win over a later direct child of the same name.
// The root itself is not compared, and a null root or one that is no container gives null.
engine::display::DisplayObject* CopyEnv::child(engine::display::DisplayObject* root, const std::string& name) {
    auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(root);
    if (!container) return nullptr;
    for (int32_t i = 0; i < container->numChildren(); ++i) {
        auto* kid = container->getChildAt(i);
        if (kid->name() == name) return kid;
        if (auto* found = child(kid, name)) return found;
    }
    return nullptr;
}

std::string CopyEnv::textOf(engine::display::DisplayObject* root, const std::string& name) {
    return textOf(dynamic_cast<engine::text::TextField*>(child(root, name)));
}

// False for a missing part as well as a hidden one. Only the part's own flag is asked here; the
// parents are not looked at.
bool CopyEnv::shown(engine::display::DisplayObject* root, const std::string& name) {
    auto* kid = child(root, name);
    return kid && kid->visible();
}

// Joins kind and content, as in "WarnTip: Too few diamonds", and gives an empty string while no
// tip shows.
std::string CopyEnv::tip() {
    using common::uiComponents::manager::TipsManager;
    const auto& showing = TipsManager::showing();
    return showing.kind.empty() ? "" : showing.kind + ": " + showing.content.toString();
}

// Waits for at least n messages but returns all that have arrived, in order, so comparing the
// whole list also reveals extra ones. The check is a non-fatal EXPECT because a fatal assertion
// cannot be used in a function that returns a value.
std::vector<uint16_t> CopyEnv::sentIds(size_t n) {
    EXPECT_TRUE(until([&] { return session.peer().received().size() >= n; }));
    std::vector<uint16_t> ids;
    for (const auto& r : session.peer().received()) ids.push_back(r.id);
    return ids;
}

// Does not wait, so a test should first wait for the message, for example with sentIds. With
// nothing received the body is empty.
std::vector<uint8_t> CopyEnv::lastBody() {
    const auto& all = session.peer().received();
    return all.empty() ? std::vector<uint8_t>{} : all.back().body;
}

// Empties the record as it hands it over, so the next call returns only the events that came in
// between.
std::vector<std::string> CopyEnv::takeContent() { return std::exchange(mContent, {}); }

}  // namespace copytest
