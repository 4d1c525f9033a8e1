/*
 * Puts the emblem tests' world in place and records what happens in it. SetUp writes the item and
 * hero tables, the emblem tables and the layouts into the bundle, then creates the heroes. A test
 * that needs traffic or the controller calls connect afterwards, which opens the session, starts
 * recording and installs the module. Recorded bus events collect in mEvents until events() hands
 * them over. Items and heroes go into the shared managers, so the module's code and the tests work
 * on the same objects.
 */
#include "tests/features/emblem/support/EmblemEnv.h"

#include "core/Config/ConfigManager.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "features/emblem/Module/emblem/Controller/EmblemCtrl.h"
#include "features/emblem/Module/emblem/EmblemInstance.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "net/Socket/itemCmd/CCMD1203.h"
#include "net/Socket/itemCmd/CCMD1204.h"
#include "net/Socket/itemCmd/CCMD1205.h"
#include "net/Socket/itemCmd/CCMD1214.h"
#include "net/Socket/itemCmd/CCMD1222.h"
#include "net/Socket/itemCmd/CCMD1224.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/LayoutStyles.h"
#include "tests/support/TestEnv.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

VELMORA_FEATURE_MODULE_DECLARATION(emblem)

namespace emblemtest {

using ::common::Events::GameDispatcher;
using Module::emblem::Manager::EmblemMgr;
using Module::Item::Main::ItemManager;
using Module::YingLingNew::Start::model::YLStartManager;
using runtime::Value;

EmblemMgr& model() { return *EmblemMgr::getInstance(); }

namespace {

// Takes the map by value, so a caller can pass a braced list and the result owns its fields. An
// "id" or "name" already in the map is overwritten.
Value row(int32_t id, const std::string& name, runtime::Map fields) {
    fields["id"] = id;
    fields["name"] = name;
    return Value::object(std::move(fields));
}

// All emblems share type_1 5 and differ in type_2, the kind. The ore in SetUp has type_1 2 and is
// therefore built with row directly. The icon number repeats the id.
Value emblem(int32_t id, const std::string& name, int32_t kind, int32_t quality) {
    return row(id, name, {{"type_1", 5}, {"type_2", kind}, {"quality", quality}, {"item_icon", id}, {"silver", 10}});
}

}  // namespace

EmblemEnv::World EmblemEnv::world() const {
    World w;
    w.tipsLayer = Layer::OffStage;
    w.topLayer = Layer::OnStage;
    w.uiLayer = Layer::OffStage;
    w.tips = {"WarnTip"};
    w.css = testsupport::SAMPLE_LAYOUT_CSS;
    // Each text spells its own number, so 735 reads "t735" and an expectation shows which text was
    // used. Code that starts using another number needs it added here.
    for (int32_t id :
         {39,  244,  412,  413,  735,  736,  737,  738,  739,  740,  741,  742,  743,  744,  745,  746,  747,  748, 749,
          750, 751,  752,  753,  754,  755,  756,  757,  758,  759,  760,  761,  762,  764,  765,  766,  767,  768, 769,
          770, 1202, 1203, 1205, 1206, 1207, 1208, 1241, 1242, 1243, 1501, 1504, 1511, 1512, 1513, 1514, 1601, 1670})
        w.texts.emplace_back(id, "t" + std::to_string(id));
    return w;
}

// Adds the root element itself, so callers pass bare rows. An empty string still gives a
// well-formed table with no rows.
void EmblemEnv::writeXml(const std::string& file, const std::string& rows) {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
}

void EmblemEnv::SetUp() {
    FeatureStage::SetUp();
    // Without a ready stage nothing below runs: no tables are written and no heroes exist.
    if (!ready()) return;
    writeXml("sys_open.xml", "");
    writeXml("main_role_index.xml", "");
    const std::string bin = Config::ConfigManager::CONFIG_BIN_PATH;
    // ATTACK, ATTACK2 and LOOSE share kind 1, GUARD and PLAIN kind 2, and HEART alone has kind 3.
    // Changing a kind or quality here changes what every test of this fixture sees.
    bundle.write(
        bin + ItemManager::ITEM_FILE,
        amf3Table(
            {emblem(ATTACK, "Ember", 1, 3), emblem(ATTACK2, "Blaze", 1, 4), emblem(GUARD, "Bulwark", 2, 2),
             emblem(HEART, "Vigour", 3, 5), emblem(LOOSE, "Drift", 1, 1), emblem(PLAIN, "Blank", 2, 1),
             row(ORE, "Ore", {{"type_1", 2}, {"type_2", 1}, {"quality", 2}, {"item_icon", ORE}, {"silver", 1}})}));
    // Career and zhuanzhi are the same for all heroes and mainId repeats the id, so the rows
    // differ only in name, star, rank and resId.
    auto kind = [](int32_t id, const std::string& name, int32_t star, int32_t rank, int32_t resId) {
        return row(id, name,
                   {{"career", 1}, {"zhuanzhi", 1}, {"star", star}, {"rank", rank}, {"resId", resId}, {"mainId", id}});
    };
    bundle.write(bin + YLStartManager::INIT_FILE,
                 amf3Table({kind(KNIGHT_CFG, "Knight", 3, 0, 1), kind(MAGE_CFG, "Mage", 4, 2, 2),
                            kind(SCOUT_CFG, "Scout", 2, 0, 3)}));
    writeXml(EmblemMgr::INFO_FILE, R"(<item id="5101" type="att" value="7"/>
        <item id="5102" type="att" value="9"/><item id="5103" type="def" value="5"/>
        <item id="5104" type="hp" value="40"/><item id="5105" type="att" value="3"/>)");
    // The rows leave out attributes on purpose of coverage: row 2 has no success_rate, row 3 no
    // att_rate, and row 1 has both.
    writeXml(EmblemMgr::RANK_FILE, R"(<item id="0" att_rate="0"/><item id="1" att_rate="0.1" success_rate="0.5"/>
        <item id="2" att_rate="0.15"/><item id="3" success_rate="0.2"/>)");
    // The chain is 5101 to 5102, where next_id 0 ends it. The step takes two pieces of 6001, which
    // is ORE. The level limits differ per emblem: 10 for 5101 and 5103, 320 for 5102, 400 for
    // 5104.
    writeXml(EmblemMgr::UPSTAR_FILE,
             R"(<item id="5101" stuff_id="6001" num="2" max_lv="10" need_lv="10" next_id="5102"/>
        <item id="5102" max_lv="320" next_id="0"/><item id="5103" max_lv="10" next_id="0"/>
        <item id="5104" max_lv="400" next_id="0"/>)");
    // The ids have gaps (4, 6 to 8, 10 to 299), so a lookup can miss. Up to row 9, type3 is 100
    // plus ten times the id, for example 150 in row 5, which makes a wrongly chosen row visible in
    // the number.
    writeXml(EmblemMgr::COST_FILE, R"(<item id="0" type1="7" type2="3" type3="100"/>
        <item id="1" type1="8" type2="4" type3="110"/><item id="2" type1="9" type2="5" type3="120"/>
        <item id="3" type1="10" type2="6" type3="130"/><item id="5" type1="12" type2="8" type3="150"/>
        <item id="9" type1="20" type2="12" type3="190"/><item id="300" type1="900" type2="900" type3="900"/>)");
    // Two rows share activeLv 2 but differ in every other value, so a test can tell which one was
    // kept; the later one carries the text "ignored".
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + EmblemMgr::ACTIVE_FILE, R"(<root>
        <item activeLv="1" emblemLv="3" emblemNum="2" desc="Two at 3" activeAttr="att" activeValue="10"/>
        <item activeLv="2" emblemLv="5" emblemNum="3" desc="Three at 5" activeAttr="hp" activeValue="50"/>
        <item activeLv="2" emblemLv="9" emblemNum="9" desc="ignored" activeAttr="def" activeValue="20"/>
        <item activeLv="3" emblemLv="9" emblemNum="2" desc="Two at 9" activeAttr="att" activeValue="30"/>
        </root>)");
    // The layouts are read from the source tree as .xml and stored in the bundle as .ui, so the
    // tests use the sample files themselves and not copies.
    for (const char* name : {"emblem_mer1", "emblem_mer2", "emblem_mer3", "emblem_qh", "emblem_popup", "emblem_wear",
                             "emblem_mohua", "emblem_jinjie", "emblem_deliver"})
        bundle.write(Config::ConfigManager::UI_FILE_PATH + "emblem/" + name + ".ui",
                     uiFile(fileText(testsupport::sourceDir() + "/features/emblem/sample/ui/emblem/" + name + ".xml")));
    // The row's id equals OFFER, the activity that setOffer switches.
    writeXml("welfare_gg.xml", R"(<item id="58" title="Offer"/>)");
    // The configuration ids refer to the rows of INIT_FILE, so that table is written before the
    // heroes are made.
    hero(KNIGHT, KNIGHT_CFG, 1, 20);
    hero(MAGE, MAGE_CFG, 1, 30);
    hero(SCOUT, SCOUT_CFG, 0, 5);
}

void EmblemEnv::TearDown() {
    // The listeners capture this object, so they are dropped first and nothing sent during the
    // base's clean-up reaches mEvents.
    mBus.clear();
    FeatureStage::TearDown();
}

std::shared_ptr<Module::Item::Record::ItemBase> EmblemEnv::own(int32_t worldId, int32_t cfgId, int32_t role,
                                                               int32_t strong, int32_t rank) {
    return testsupport::ownItem<Module::Item::Record::ItemBase>(*ItemManager::getInstance(), worldId, cfgId, role,
                                                                strong, rank);
}

void EmblemEnv::hero(int32_t id, int32_t cfgId, int32_t team, int32_t lv) {
    testsupport::ownHero<Module::YingLingNew::Start::model::vo::MercBaseInfo>(*YLStartManager::getInstance(), id, cfgId,
                                                                              team, lv);
}

void EmblemEnv::connect() {
    // A failed assertion leaves only this method. The module is then not installed, although the
    // calling test's body goes on.
    ASSERT_TRUE(session.connect());
    session.peer().knowClientMessage(1222, Socket::itemCmd::CCMD1222::describe());
    session.peer().knowClientMessage(1224, Socket::itemCmd::CCMD1224::describe());
    session.peer().knowClientMessage(1203, Socket::itemCmd::CCMD1203::describe());
    session.peer().knowClientMessage(1204, Socket::itemCmd::CCMD1204::describe());
    session.peer().knowClientMessage(1205, Socket::itemCmd::CCMD1205::describe());
    session.peer().knowClientMessage(1214, Socket::itemCmd::CCMD1214::describe());
    // Listening starts before the module is installed, so events sent during the installation are
    // recorded too.
    for (const char* type :
         {Module::emblem::EmblemInstance::EMBLEM_ITEM_ADVANCE_RESULT, "FlutterWordEffect", "evt_show_content_49"})
        listen(type);
    velmora::features::install_emblem();
    // The result is not needed; the call makes sure the controller exists before a test raises
    // events.
    Module::emblem::Controller::EmblemCtrl::getInstance();
}

void EmblemEnv::listen(const std::string& type) {
    // The listener outlives this call, so it holds its own copy of type. Listening twice to one
    // type records each of its events twice.
    mBus += GameDispatcher::addNotify(type, runtime::Listener([this, type](::common::Events::ParamEvent* e) {
                                          const Value& data = e->data();
                                          // An event without a payload is recorded as its bare
                                          // type. A map adds only its "txt" entry, so {txt: "Hi"}
                                          // on FlutterWordEffect gives "FlutterWordEffect Hi";
                                          // another value is added whole.
                                          if (data.isUndefined() || data.isNull())
                                              mEvents.push_back(type);
                                          else if (data.isMap())
                                              mEvents.push_back(type + " " + data.get("txt").toString());
                                          else
                                              mEvents.push_back(type + " " + data.toString());
                                      }));
}

// Leaves an empty list behind, so a second call with no event in between returns nothing.
std::vector<std::string> EmblemEnv::events() { return std::exchange(mEvents, {}); }

void EmblemEnv::setOffer(bool running) {
    using Module::Welfare::module::WelfareManager;
    // The clock is set in both cases, so a running and a stopped offer differ only in the notice.
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(1'500'000);
    if (running)
        WelfareManager::getInstance()->addHDNotice(OFFER, 2000, 1000, true, true);
    else
        WelfareManager::getInstance()->removeHDNotice(OFFER);
}

// A tip of another kind counts as no warning, even while it is showing.
std::string EmblemEnv::warning() {
    const auto& shown = ::common::uiComponents::manager::TipsManager::showing();
    return shown.kind == "WarnTip" ? shown.content.toString() : "";
}

}  // namespace emblemtest
