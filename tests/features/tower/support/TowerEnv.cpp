/*
 * Builds a small tower world for tests, then drives it over a loopback connection and records how
 * the client reacts. SetUp writes tables, scenes and layouts into the bundle first and installs
 * the feature module last. A test that needs the network calls connect() next, since push() waits
 * on the marker handler registered there and events() reads what its listeners record. Sent frames
 * and seen events are drained by each read, so a test checks just what happened since its previous
 * read.
 */
#include "tests/features/tower/support/TowerEnv.h"

#include <algorithm>
#include <filesystem>

#include "battle/GameBase/MinorFight/controller/MinorControllerPreloadAsks.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/tower/Module/gemcopy/controller/GemcopyCtrl.h"
#include "features/tower/Module/gemcopy/model/GemCopyMgr.h"
#include "features/tower/Module/huizhangcopy/model/HZCopyEventDefine.h"
#include "features/tower/Module/huizhangcopy/model/HZCopyMgr.h"
#include "features/tower/Module/huizhangcopy/model/YingLingDianMgr.h"
#include "net/Socket/CustomSocket.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Events/XMLEventDefine.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

// Stands outside towertest because SetUp calls velmora::features::install_tower, a name that must
// not end up nested in the test namespace.
VELMORA_FEATURE_MODULE_DECLARATION(tower)

namespace towertest {

using Module::huizhangcopy::model::HZCopyEventDefine;
using Module::huizhangcopy::model::HZCopyMgr;

namespace {

// Derives the other columns from the ids, so tests can compute what they expect: floorRow(16, 2,
// 6) gives name F16, integral 160, scendId 9016 and boss 1, while a secondLev of 5 or less gives
// boss 0.
std::string floorRow(int32_t id, int32_t bigLev, int32_t secondLev) {
    const auto n = std::to_string(id);
    return R"(<item id=")" + n + R"(" bigLev=")" + std::to_string(bigLev) + R"(" secondLev=")" +
           std::to_string(secondLev) + R"(" name="F)" + n + R"(" integral=")" + std::to_string(id * 10) +
           R"(" dropDes="prize )" + n + R"(" scendId=")" + std::to_string(9000 + id) +
           R"(" resetCost="50" resetId="1" boss=")" + (secondLev >= 6 ? "1" : "0") + R"("/>)";
}

// The pages' button and canvas styles.
constexpr const char* kCss = R"(<css>
  <textFormat name="normal" font="Verdana" size="14" color="0xFFFFFF" align="center"/>
  <component name="Button"><style name="Button18" upSkin="Button_upSkin" downSkin="Button_downSkin" rect="10,10,10,10" textFormat="normal"/><style name="ButtonDark" upSkin="Button_upSkin" downSkin="Button_downSkin" rect="10,10,10,10" textFormat="normal"/></component>
  <component name="Canvas"><style name="panel" skin="CanvasSkin" rect="10,10,10,10"/><style name="Canvas79" skin="CanvasSkin" rect="10,10,10,10"/><style name="Canvas0" skin="CanvasSkin"/><style name="Canvas2" skin="CanvasSkin"/><style name="Canvas11" skin="CanvasSkin"/><style name="Canvas_frame5" skin="CanvasSkin"/><style name="Canvas12" skin="CanvasSkin"/><style name="Canvas_frame3" skin="CanvasSkin"/><style name="Canvas_check" skin="CanvasSkin"/><style name="Canvas48" skin="CanvasSkin"/><style name="Canvas81" skin="CanvasSkin"/></component>
</css>)";

}  // namespace

// Of the three layers just the tips layer is on stage, so a test that taps a page by stage
// position has to attach that page itself. The two tip kinds are those tip() reports.
TowerEnv::World TowerEnv::world() const {
    World w;
    w.css = kCss;
    w.uiLayer = Layer::OffStage;
    w.topLayer = Layer::OffStage;
    w.tipsLayer = Layer::OnStage;
    w.tips = {"WarnTip", "SaleTip"};
    w.texts = {{513, "exchanged"},     {514, "free reset used"}, {515, "at the first floor"},
               {516, "no such floor"}, {689, "first stage"},     {690, "gem reset used"}};
    return w;
}

// Rows go in unescaped and must already be valid XML; an empty string still yields a well-formed
// table without rows.
void TowerEnv::writeTable(const std::string& file, const std::string& rows) {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
}

// The early return leaves this function alone, so a derived SetUp has to check ready() again
// before it uses the world.
void TowerEnv::SetUp() {
    FeatureStage::SetUp();
    if (!ready()) return;
    setNow(NOW);
    // Written directly because the root element here is sys, while writeTable wraps its rows in
    // root.
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml",
                 R"(<sys><item id="155" value=")" + std::to_string(AUTO_PRICE) + R"("/><item id="156" value=")" +
                     std::to_string(AUTO_FLOOR_SECONDS) + R"("/><item id="158" value=")" +
                     std::to_string(REFRESH_PRICE) + R"("/><item id="162" value=")" + std::to_string(ENTER_PRICE) +
                     R"("/></sys>)");
    writeTable("sys_open.xml", "");
    writeTable("main_role_index.xml", "");
    std::string floors;
    // Ids run on across the big levels while secondLev restarts at 1: id 11 is level 2 floor 1,
    // and id 29 is level 3 floor 12. With the boss rule in floorRow, ids 6 to 10, 16, 17 and 23 to
    // 29 get boss 1.
    for (int32_t id = 1; id <= 10; ++id) floors += floorRow(id, 1, id);
    for (int32_t id = 11; id <= 17; ++id) floors += floorRow(id, 2, id - 10);
    // Counting down puts id 29 before id 18 in the file, so a reader that relies on file order
    // gets this level backwards.
    for (int32_t id = LAST_FLOOR; id >= 18; --id) floors += floorRow(id, 3, id - 17);
    writeTable(HZCopyMgr::COPY_FILE, floors);
    // Big levels 1 and 2 have a row each; level 3 has floors but no row here.
    writeTable(HZCopyMgr::LEIZHU_FILE,
               R"(<item id="1" bigLv="1" bossGroupId="71" rewardIId="0" rewardINum="5"/>
                  <item id="2" bigLv="2" bossGroupId="72" rewardIId="99999" rewardINum="1"/>)");
    writeTable(HZCopyMgr::JIFEN_FILE,
               R"(<item id="1" goodsId="3001" integral="100"/><item id="2" goodsId="3002" integral="250"/>)");
    using Module::huizhangcopy::model::YingLingDianMgr;
    // The second row leaves out both factors, which covers absent attributes.
    writeTable(YingLingDianMgr::MONSTERS_FILE,
               R"(<item id="1" level="30" monsterGroupId="401" simpFactor="1.5" normalFactor="2.9"/>
                  <item id="2" level="40" monsterGroupId="999"/>)");
    // The monsterTypeId values 3 and 4 are the ids of the rows in the random monsters table below.
    writeTable(YingLingDianMgr::TYPES_FILE,
               R"(<item id="11" yingLingId="1" monsterTypeId="3"/><item id="12" yingLingId="2" monsterTypeId="4"/>)");
    // Id 3 occurs twice with different typeName and zhuanzhi, so the result shows which row a
    // reader keeps. Id 4 has no attribute columns.
    writeTable(
        YingLingDianMgr::RANDOM_MONSTERS_FILE,
        R"(<item id="3" typeId="31" typeName="Beasts" monsterModelId="700" attrType="atk" ylAttrValue="0.05" friendAttrValue="0.29" zhuanzhi="1"/>
                  <item id="3" typeId="31" typeName="Beasts again" monsterModelId="700" attrType="atk" ylAttrValue="0.05" zhuanzhi="2"/>
                  <item id="4" typeId="41" typeName="Spirits" monsterModelId="701" zhuanzhi="1"/>)");
    using Module::gemcopy::model::GemCopyMgr;
    std::string stages;
    // Ids are round * 10 + stage, so 11 to 14 and 21 to 24. Odd stages get onceMerc 1, and stage
    // 11 alone gets resetId 0.
    for (int32_t round = 1; round <= 2; ++round)
        for (int32_t stage = 1; stage <= 4; ++stage)
            stages += R"(<item id=")" + std::to_string(round * 10 + stage) + R"(" bigbout=")" + std::to_string(round) +
                      R"(" smallbout=")" + std::to_string(stage) + R"(" description="R)" + std::to_string(round) + "S" +
                      std::to_string(stage) + R"(" resetCost="40" mercNum="3" onceMerc=")" + std::to_string(stage % 2) +
                      R"(" resetId=")" + (round == 1 && stage == 1 ? "0" : "1") + R"("/>)";
    writeTable(GemCopyMgr::CFG_FILE, stages);
    for (uint32_t hero : {HERO_A, HERO_B, HERO_C, HERO_OUT}) setTeam(hero, hero == HERO_OUT ? 0 : 1);
    std::vector<runtime::Value> scenes;
    // FLOOR5_SCENE equals the scendId that floorRow gives floor 5 (9000 + 5); the other floors'
    // scenes are not in this catalogue.
    for (int32_t id : {FLOOR5_SCENE, SEAT_SCENE, GEM_SCENE})
        scenes.push_back(runtime::Value::object(
            {{"id", id}, {"name", "S" + std::to_string(id)}, {"areaId", 1}, {"type", 12}, {"power", 0}}));
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + GameBase::MinorFight::model::MSSceneManger::COPY_FILE,
                 amf3Table(scenes));
    // Battles start without loading their pictures.
    struct NoPreload : GameBase::MinorFight::controller::MinorControllerPreloadAsks {
        // Drops the callback without calling it, so a test must not wait for preload progress.
        void preload(const std::vector<std::string>&, std::function<void(double)>) override {}
    };
    ::common::Seams::Seam<GameBase::MinorFight::controller::MinorControllerPreloadAsks>::provide(
        std::make_shared<NoPreload>());
    // Every layout of the feature's sample data, as the bundle carries them.
    const std::string samples = testsupport::sourceDir() + "/features/tower/sample/ui/";
    // Searches subfolders too, but the target path keeps just the file's direct parent:
    // a/b/page.xml is written as b/page.ui. Two layouts with the same parent name and stem would
    // therefore overwrite each other.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(samples)) {
        if (entry.path().extension() != ".xml") continue;
        const std::string xml = fileText(entry.path().string());
        ASSERT_FALSE(xml.empty()) << entry.path();
        const std::string folder = entry.path().parent_path().filename().string();
        bundle.write(Config::ConfigManager::UI_FILE_PATH + folder + "/" + entry.path().stem().string() + ".ui",
                     uiFile(xml));
    }
    // Comes after the tables, layouts and preload replacement, so they are in place for whatever
    // the module reads from here on.
    velmora::features::install_tower();
}

void TowerEnv::TearDown() {
    // The listeners capture this fixture, so they are dropped before the base takes the world
    // down.
    mEvents.clear();
    FeatureStage::TearDown();
}

// The clock takes milliseconds: NOW, 1,000,000 seconds, is passed as 1,000,000,000.
void TowerEnv::setNow(double seconds) { GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(seconds * 1000.0); }

// Places follow from the id, so HERO_A, HERO_B and HERO_C get 1, 2 and 3; with team 1 the id must
// not be below HERO_A, as the subtraction is unsigned. Out of the line-up the place is 0.
void TowerEnv::setTeam(uint32_t hero, int32_t team) {
    using Module::YingLingNew::Start::model::YLStartManager;
    auto store = YLStartManager::getInstance();
    // Works on a copy and hands it back through the setter, so the store receives the change as a
    // whole new dictionary. A repeated hero gets a fresh record in place of the old one.
    auto dic = store->baseMercDic();
    auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
    merc->mercId = hero;
    merc->mercCfgId = 1;
    merc->isChuZhan = team;
    merc->pos = team == 1 ? static_cast<int32_t>(hero - HERO_A + 1) : 0;
    dic[hero] = merc;
    store->setBaseMercDic(std::move(dic));
}

void TowerEnv::readStages() {
    auto gem = Module::gemcopy::model::GemCopyMgr::getInstance();
    bool done = false;
    runtime::Subscriptions subs;
    // Subscribed before parseXml, because the event may fire during that call; the check of done
    // below then skips the wait.
    subs += gem->addEventListener(::common::Events::XMLEventDefine::CFG_PARSE_COMPLETE,
                                  runtime::Listener([&done] { done = true; }));
    gem->parseXml();
    ASSERT_TRUE(done || testsupport::runLoopUntil([&] { return done; }));
}

void TowerEnv::connect() {
    ASSERT_TRUE(session.connect());
    session.socket().addCmdListener(MARKER, Socket::CustomSocket::CmdHandler([this] { ++mMarkers; }));
    using ::common::Events::GameDispatcher;
    using ::common::Events::XMLEventDefine;
    for (const char* name : {HZCopyEventDefine::HZLEIZHU_CHANGE, XMLEventDefine::AUTO_BATTLE_INFO_CHANGE,
                             XMLEventDefine::AUTO_BATTLE_CLOSE, "MAINPAGE_NEW_CHANGE"}) {
        // Each listener captures its own string, since the loop variable changes with the next
        // name. Bus, tower and gem events all go into mSeen, which keeps their order across the
        // three sources.
        const std::string type = name;
        mEvents += GameDispatcher::addNotify(
            type, runtime::Listener([this, type](::common::Events::ParamEvent*) { mSeen.push_back(type); }));
    }
    auto tower = HZCopyMgr::getInstance();
    for (const char* name : {HZCopyEventDefine::HZTOWER_CHANGE, HZCopyEventDefine::HZTOWER_INTEGRAL_CHANGE}) {
        const std::string type = name;
        mEvents += tower->addEventListener(type, runtime::Listener([this, type] { mSeen.push_back(type); }));
    }
    mEvents += Module::gemcopy::controller::GemcopyCtrl::getInstance()->addEventListener(
        Module::gemcopy::controller::GemcopyCtrl::EVENT_GEMCOPY_CHANGE,
        runtime::Listener([this] { mSeen.push_back("evtGemcopyChange"); }));
}

// Body bytes are printed in decimal with spaces between: id 2016 with the single byte 1 reads
// "2016:1", and an empty body leaves "2017:".
std::vector<std::string> TowerEnv::frames() {
    std::vector<std::string> out;
    for (const auto& f : session.takeSent()) {
        std::string text = std::to_string(f.id) + ":";
        for (size_t i = 0; i < f.body.size(); ++i) text += (i ? " " : "") + std::to_string(f.body[i]);
        out.push_back(text);
    }
    return out;
}

// The marker follows the frame on the same connection, so once it is counted the frame before it
// has been delivered. Without connect() nothing counts markers and the wait fails.
void TowerEnv::push(uint16_t id, const Socket::MessageBody& body) {
    session.peer().send(id, body);
    const int before = mMarkers;
    session.peer().send(MARKER);
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return mMarkers > before; }));
}

// A moved-from vector has no guaranteed content, so the clear makes sure the next call starts
// empty.
std::vector<std::string> TowerEnv::events() {
    auto list = std::move(mSeen);
    mSeen.clear();
    return list;
}

int32_t TowerEnv::sceneStarted() { return GameBase::MinorFight::model::MSSceneManger::getInstance()->sceneId; }

// SaleTip content is an object, of which type and money are printed; other kinds print their
// content as a whole.
std::string TowerEnv::tip() {
    using ::common::uiComponents::manager::TipsManager;
    const auto& showing = TipsManager::showing();
    if (showing.kind.empty()) return "";
    if (showing.kind == "SaleTip")
        return "SaleTip " + showing.content.get("type").toString() + " " + showing.content.get("money").toString();
    return showing.kind + ": " + showing.content.toString();
}

}  // namespace towertest
