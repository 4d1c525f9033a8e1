/*
 * Builds the world the boss tests run in and gives them the tools to drive and read it. Set-up
 * writes tables and layouts into the test bundle, connects to the peer, sets the player's money
 * and heroes, and only then installs the boss module. Tests act on it through window events, raw
 * server frames and values set directly in the managers. They read the result from sent frames,
 * recorded bus events, log lines, the tip and named display objects. The readers for frames,
 * events and log lines empty their record, so each call covers just the time since the one before.
 */
#include "tests/features/boss/support/BossEnv.h"

#include <algorithm>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "core/Config/ConfigManager.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/boss/Module/bosstest/model/BossProxy.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "net/Socket/CustomSocket.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/LogLines.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ProtocolPeer.h"
#include "tests/support/RecordingPreloads.h"
#include "tests/support/TestEnv.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

// Stands outside the namespace because it declares the install function that SetUp calls as
// velmora::features::install_boss.
VELMORA_FEATURE_MODULE_DECLARATION(boss)

namespace bosstest {

using runtime::Value;

namespace {

// A dungeon row in which only the id and the stamina cost, `power`, differ between tests; area and
// type are the same for all.
Value copyRow(int32_t id, int32_t power) {
    return Value::object(
        {{"id", id}, {"name", "C" + std::to_string(id)}, {"areaId", 3}, {"type", 1}, {"power", power}});
}

// An item row whose quality decides the frame drawn around the icon. The icon id equals the item
// id.
Value itemRow(int32_t id, int32_t quality) {
    return Value::object(
        {{"id", id}, {"name", "I" + std::to_string(id)}, {"type_1", 1}, {"quality", quality}, {"item_icon", id}});
}

// The styles the sample layouts and the quality frames name, over the fixture atlas's skins.
std::string css() {
    // The style names come from the same function that the window tests compare against, so they
    // cannot drift apart. All six go inside the Canvas component below, since the frames are
    // Canvas styles.
    std::string frames;
    for (int32_t quality = 1; quality <= 6; ++quality)
        frames += R"(<style name=")" + ::common::Consts::Color::StarHeadTab(quality) +
                  R"(" skin="CanvasSkin" rect="0,0,0,0"/>)";
    return R"(<css>
  <textFormat name="normal" font="Verdana" size="14" color="0xFFFFFF" align="center"/>
  <component name="Button"><style name="Button18" upSkin="Button_upSkin" downSkin="Button_downSkin" rect="10,10,10,10" textFormat="normal"/></component>
  <component name="Canvas">
    <style name="panel" skin="CanvasSkin" rect="10,10,10,10"/>
    <style name="Canvas79" skin="CanvasSkin" rect="10,10,10,10"/>
    <style name="clear" skin="CanvasSkin" rect="0,0,0,0"/>)" +
           frames + "</component></css>";
}

}  // namespace

BossEnv::World BossEnv::world() const {
    World w;
    w.css = css();
    w.tipsLayer = Layer::OnStage;
    w.tips = {"WarnTip", "SaleTip"};
    // Each text reads as "t" and its id, so a check on a caption shows which text id the view
    // picked: 785 appears as "t785".
    for (int32_t id = 785; id <= 811; ++id) w.texts.emplace_back(id, "t" + std::to_string(id));
    for (int32_t id : {305, 306, 307, 992, 993, 1008, 1303, 1304, 1305})
        w.texts.emplace_back(id, "t" + std::to_string(id));
    // The boss attack's and the world boss's texts.
    for (int32_t id = 812; id <= 832; ++id) w.texts.emplace_back(id, "t" + std::to_string(id));
    for (int32_t id : {873,  874,  875,  876,  1017, 1138, 1139, 1140, 1298, 1314, 1315, 1316, 1317, 1384, 1482,
                       1483, 1484, 1485, 1486, 1487, 1488, 1489, 1491, 1492, 1655, 1656, 1657, 1658, 1838})
        w.texts.emplace_back(id, "t" + std::to_string(id));
    // The one text with a placeholder, so a test can see whether the argument was filled in.
    w.texts.emplace_back(1666, "level {0}");
    return w;
}

// The order matters: the files are written first, then the connection is made, then money and
// heroes are set, and the module is installed on top of all that. The listeners for `mEvents` come
// last, so events raised during the set-up are not recorded.
void BossEnv::SetUp() {
    FeatureStage::SetUp();
    if (!ready()) return;
    using Config::ConfigManager;
    const std::string data = ConfigManager::CONFIG_DATA_PATH;
    // These tables get an empty root: the files exist, but hold no rows.
    for (const char* file : {"sys_open.xml", "main_role_index.xml"}) bundle.write(data + file, "<root/>");
    bundle.write(data + "sys.xml", R"(<sys><item id="66" value="20"/><item id="74" value="10"/>)"
                                   R"(<item id="148" value="3"/><item id="149" value="5"/></sys>)");
    // The world boss's activities in the registry's table, and its award table.
    bundle.write(data + "welfare_gg.xml",
                 R"(<root><item id="19" title="World Boss"/><item id="20" title="World Boss"/></root>)");
    bundle.write(data + "worldboss_award.xml",
                 R"(<root><item id="1" requirement="Rank 1" goodsId="5001" description="Sunstone" num="3"/>)"
                 R"(<item id="2" requirement="Rank 2-10" goodsId="9999" description="Unknown" num="0"/></root>)");
    // The tables under the binary path are AMF3 data, unlike the XML above. The group's id is the
    // constant that the tests use.
    bundle.write(ConfigManager::CONFIG_BIN_PATH + GameBase::MinorFight::model::MSSceneManger::MONSTER_GROUP_FILE,
                 amf3Table({Value::object({{"id", kBossGroup}, {"lev", 18}, {"name", "Chapel Guard"}, {"resId", 4}})}));
    // Two dungeons, at 5 and 50 stamina. kNoCopy is left out on purpose, so that a test can ask
    // for a dungeon without a record.
    bundle.write(ConfigManager::CONFIG_BIN_PATH + GameBase::MinorFight::model::MSSceneManger::COPY_FILE,
                 amf3Table({copyRow(kCheapCopy, 5), copyRow(kDearCopy, 50)}));
    bundle.write(ConfigManager::CONFIG_BIN_PATH + Module::Item::Main::ItemManager::ITEM_FILE,
                 amf3Table({itemRow(kSword, 3), itemRow(kShield, 5)}));
    // The samples are kept as XML in the source tree; uiFile() turns each into the form in which
    // the bundle holds layouts.
    const std::string samples = testsupport::sourceDir() + "/features/boss/sample/ui/bosstest/";
    for (const char* name : {"bossshilian_item", "bossshilian_item2", "bossshilian_diaoluo"}) {
        const std::string xml = fileText(samples + name + ".xml");
        // Stops at the first sample that cannot be read and names it, instead of letting a later
        // wait for the layout fail without a reason.
        ASSERT_FALSE(xml.empty()) << name;
        bundle.write(ConfigManager::UI_FILE_PATH + "bosstest/" + name + ".ui", uiFile(xml));
    }
    const std::string ui = testsupport::sourceDir() + "/features/boss/sample/ui/";
    // These names carry their folder, which is used both for the sample's path and for the path in
    // the bundle.
    for (const char* name : {"bossAttack/bossAttack_bossView", "bossAttack/bossAttack_bossItem",
                             "bossAttack/bossAttack_trigger", "worldboss/worldbossview", "worldboss/worldboss_paiming",
                             "worldboss/worldbossitem1", "worldboss/worldbossitem2"}) {
        const std::string xml = fileText(ui + name + ".xml");
        ASSERT_FALSE(xml.empty()) << name;
        bundle.write(ConfigManager::UI_FILE_PATH + name + ".ui", uiFile(xml));
    }
    // Three bosses that cover the drop preview: 3 drops one item, 12 drops two and 7 none. The
    // rows are not sorted by id.
    bossTable(R"(<b id="3" bossIconId="3" bossLevel="10" mapId="301" goodsId1="5001"/>)"
              R"(<b id="12" bossIconId="12" bossLevel="30" mapId="302" goodsId1="5001" goodsId2="5002"/>)"
              R"(<b id="7" bossIconId="7" bossLevel="20" mapId="301"/>)");

    ASSERT_TRUE(session.connect());
    testsupport::recordPreloads(preloads);
    testsupport::logLinesTo(logLines);
    // 100 stamina pays for either dungeon; crystal and diamond start at 0, so a test that needs
    // them has to call money() itself.
    money(100, 0, 0);
    heroes(1);
    velmora::features::install_boss();
    using ::common::Events::GameDispatcher;
    using GameBase::Main::event::MainStatusEvent;
    for (const char* type : {MainStatusEvent::NEW_TIP_STATUS_CHANGE, MainStatusEvent::MAIN_TAB_MSG_CHANGE}) {
        const std::string name = type;
        mSubs += GameDispatcher::addNotify(name, runtime::Listener([this, name](::common::Events::ParamEvent* e) {
                                               std::string line = name;
                                               // The keys are read in this fixed order and a
                                               // missing one is skipped, so a line does not depend
                                               // on the order of the map. A payload with type 2 and
                                               // show true ends in " 2 true".
                                               for (const char* key : {"type", "key", "show", "msgNum"}) {
                                                   const auto& map = *e->param.getMap();
                                                   if (auto it = map.find(key); it != map.end())
                                                       line += " " + it->second.toString();
                                               }
                                               mEvents.push_back(line);
                                           }));
    }
}

void BossEnv::TearDown() {
    // The listeners write to this fixture, so they end before the stage is taken down.
    mSubs.clear();
    FeatureStage::TearDown();
}

// Callers pass the row elements alone; the root is added here. Only the file changes: records that
// BossProxy already holds stay as they are.
void BossEnv::bossTable(const std::string& rows) {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + Module::bosstest::model::BossProxy::TABLE,
                 "<root>" + rows + "</root>");
}

// Replaces the heroes, so `count` is the total and not an addition; 0 leaves none. Ids run from
// 10, so 3 gives 10, 11 and 12, all with the same configuration id.
void BossEnv::heroes(int32_t count) {
    auto& owned = Module::YingLingNew::Start::model::YLStartManager::getInstance()->baseMercDic();
    // A reference to the manager's own map: clearing and filling it here changes what the game
    // sees, with no message sent.
    owned.clear();
    for (int32_t i = 0; i < count; ++i) {
        auto hero = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
        hero->mercId = Socket::MercId(10 + i);
        hero->mercCfgId = 1;
        hero->isChuZhan = 1;
        owned[hero->mercId] = hero;
    }
}

// Writes into the manager's record directly and raises no event itself. Stamina is kept there
// under the name `power`.
void BossEnv::money(int64_t stamina, int64_t crystal, int64_t diamond) {
    auto& economy = Module::Economy::EconomyManager::getInstance().economy();
    economy.power = stamina;
    economy.crystal = crystal;
    economy.diamond = diamond;
}

// Goes through the proxy's own update, so the change is announced on the bus and an open window
// follows it.
void BossEnv::counters(int32_t times, int32_t total, int32_t free, int32_t consume, int32_t tiLi) {
    Module::bosstest::model::BossProxy::instance()->updateWarInfo(times, total, free, consume, tiLi);
}

bool BossEnv::serverSendsBytes(uint16_t id, const std::vector<uint8_t>& body) {
    const std::vector<uint8_t> frame = testsupport::ProtocolPeer::rawFrame(id, body);
    int handled = 0;
    runtime::Subscriptions subs;
    // Registered before the frame is sent, so it cannot be missed. The subscription ends with this
    // function, and a later call with the same id starts counting from 0 again.
    subs += session.socket().addCmdListener(id, Socket::CustomSocket::CmdHandler([&handled] { ++handled; }));
    session.peer().sendRaw(frame);
    return testsupport::runLoopUntil([&] { return handled == 1; });
}

std::vector<std::string> BossEnv::frames() {
    std::vector<std::string> out;
    for (const auto& f : session.takeSent()) {
        std::string text = std::to_string(f.id) + ":";
        // Bytes are written as decimal numbers with a space between them: a frame with id 7 and
        // the bytes 1 and 2 becomes "7:1 2".
        for (size_t i = 0; i < f.frame.size(); ++i) text += (i ? " " : "") + std::to_string(f.frame[i]);
        out.push_back(text);
    }
    return out;
}

// The condition is tested before the clock moves, so one that already holds costs no time. One
// that holds at the third test has moved the clock by 2.
bool BossEnv::until(const std::function<bool()>& done) {
    return testsupport::runLoopUntil([&] {
        if (done()) return true;
        session.clock().advance(1);
        return false;
    });
}

void BossEnv::windowEvent(int32_t key) {
    ::common::Events::GameDispatcher::sendNotify(GameBase::WindowMgr::model::PopKey::showEvent(key));
}

std::string BossEnv::tip() {
    using ::common::uiComponents::manager::TipsManager;
    const auto& showing = TipsManager::showing();
    if (showing.kind.empty()) return "";
    // A spend tip carries a map, so its type and price are picked out by key; the content of any
    // other tip is printed as it is.
    if (showing.kind == Module::sysTips::tips::SaleTip::NAME) {
        const auto& map = *showing.content.getMap();
        return showing.kind + ": " + map.at("type").toString() + " " + map.at("money").toString();
    }
    return showing.kind + ": " + showing.content.toString();
}

// Runs the callback stored in the tip's content, as a press on that button would. A spend tip has
// to be showing, since its map is read without asking for the kind.
void BossEnv::answerSaleTip(const std::string& button) {
    using ::common::uiComponents::manager::TipsManager;
    const auto& map = *TipsManager::showing().content.getMap();
    const auto* call = map.at("callBack").unbox<Module::sysTips::tips::SaleTip::CallBack>();
    // A failed ASSERT here ends this helper only, not the test that called it.
    ASSERT_NE(call, nullptr);
    (*call)(button);
}

int32_t BossEnv::startedScene() { return GameBase::MinorFight::model::MSSceneManger::getInstance()->sceneId; }

// Forgets the lines whether or not `part` was found, so a second question about the same action is
// always answered with false. Ask once per action, with the part that matters.
bool BossEnv::logged(const std::string& part) {
    bool found = false;
    for (const auto& line : logLines) found = found || line.find(part) != std::string::npos;
    logLines.clear();
    return found;
}

// Hands over the recorded lines and leaves an empty list behind in one step.
std::vector<std::string> BossEnv::events() { return std::exchange(mEvents, {}); }

engine::display::DisplayObject* BossEnv::child(engine::display::DisplayObject* root, const std::string& name) {
    return testsupport::namedIn(root, name);
}

std::string BossEnv::textOf(engine::display::DisplayObject* root, const std::string& name) {
    auto* kid = child(root, name);
    if (auto* button = dynamic_cast<::common::uiComponents::Scale9Button*>(kid)) return button->text();
    auto* field = dynamic_cast<engine::text::TextField*>(kid);
    return field ? field->text() : "<none>";
}

// A missing element counts as not shown. Only the element's own flag is read, so one inside a
// hidden parent can still count as shown.
bool BossEnv::shown(engine::display::DisplayObject* root, const std::string& name) {
    auto* kid = child(root, name);
    return kid && kid->visible();
}

}  // namespace bosstest
