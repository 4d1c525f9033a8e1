/*
 * Stages the data a fairy test runs on and records what comes out of it. SetUp fills the bundle
 * with config tables and layouts, then puts three heroes in the shared hero manager; the fairies a
 * test needs are added one by one through own(). Connecting is a separate step, so a test that
 * needs no controller or traffic can leave it out. After connect(), results are read from two
 * recorders, events() for the bus and frames() for the peer, and both empty themselves when read.
 */
#include "tests/features/fairy/support/FairyEnv.h"

#include <cstdio>

#include "core/Config/ConfigManager.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"
#include "features/fairy/Module/Fairy/manager/FairyMgr.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/fairyCmd/CCMD4501.h"
#include "net/Socket/fairyCmd/CCMD4502.h"
#include "net/Socket/itemCmd/CCMD1203.h"
#include "net/Socket/itemCmd/CCMD1205.h"
#include "net/Socket/itemCmd/CCMD1214.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/LayoutStyles.h"
#include "tests/support/TestEnv.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

VELMORA_FEATURE_MODULE_DECLARATION(fairy)

namespace fairytest {

using ::common::Events::GameDispatcher;
using Module::Fairy::manager::FairyMgr;
using Module::Item::Main::ItemManager;
using Module::YingLingNew::Start::model::YLStartManager;
using runtime::Value;

namespace {

// Takes the map by value so that id and name can be added to it before it moves into the object.
// An id or name already in the map is overwritten.
Value row(int32_t id, const std::string& name, runtime::Map fields) {
    fields["id"] = id;
    fields["name"] = name;
    return Value::object(std::move(fields));
}

// Shares type_1 6 among the fairy rows, while type_2 carries the kind. ROCK is built with row()
// directly because it needs type_1 2 and has no att.
Value fairy(int32_t id, const std::string& name, int32_t kind, int32_t quality) {
    return row(id, name, {{"type_1", 6}, {"type_2", kind}, {"quality", quality}, {"item_icon", id}, {"att", 10}});
}

}  // namespace

FairyEnv::World FairyEnv::world() const {
    World w;
    w.tipsLayer = Layer::OnStage;
    w.topLayer = Layer::OnStage;
    w.uiLayer = Layer::OffStage;
    w.tips = {"WarnTip"};
    w.css = testsupport::SAMPLE_LAYOUT_CSS;
    // Text 1188 reads "t1188", so an assertion on a shown text also tells which id was looked up.
    for (int32_t id : {414, 1188, 1189, 1453, 1525, 1526}) w.texts.emplace_back(id, "t" + std::to_string(id));
    return w;
}

// Adds the root element itself, so callers pass bare item rows. The name is appended straight to
// the config path and must include its extension.
void FairyEnv::writeXml(const std::string& file, const std::string& rows) {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
}

void FairyEnv::SetUp() {
    FeatureStage::SetUp();
    // A return here ends just this function, so when the base stage is not ready none of the
    // tables, layouts or heroes below exist.
    if (!ready()) return;
    writeXml("sys_open.xml", "");
    writeXml("main_role_index.xml", "");
    const std::string bin = Config::ConfigManager::CONFIG_BIN_PATH;
    bundle.write(bin + ItemManager::ITEM_FILE,
                 amf3Table({fairy(SPRITE, "Sprite", 1, 3), fairy(WISP, "Wisp", 2, 4), fairy(GLOW, "Glow", 3, 2),
                            fairy(SHADE, "Shade", 1, 5), fairy(FEED, "Feed", 100, 2),
                            row(ROCK, "Rock", {{"type_1", 2}, {"type_2", 1}, {"quality", 1}, {"item_icon", ROCK}})}));
    // One number serves as id, resId and mainId, so a test cannot tell from the value which of the
    // three was read.
    auto kind = [](int32_t id, const std::string& name, int32_t star) {
        return row(id, name, {{"career", 1}, {"zhuanzhi", 1}, {"star", star}, {"resId", id}, {"mainId", id}});
    };
    bundle.write(bin + YLStartManager::INIT_FILE,
                 amf3Table({kind(KNIGHT_CFG, "Knight", 3), kind(MAGE_CFG, "Mage", 4), kind(SCOUT_CFG, "Scout", 2)}));
    // Out of order, position 0 missing for gold, a repeated row and modes 0 and 2 for diamonds.
    writeXml(FairyMgr::COST_FILE, R"(<item id="2" mode="1" gold="300" diamond="0"/>
        <item id="1" mode="1" gold="100" diamond="0"/><item id="1" mode="1" gold="150" diamond="0"/>
        <item id="0" mode="2" gold="0" diamond="20"/><item id="1" mode="0" gold="0" diamond="40"/>
        <item id="4" mode="1" gold="500" diamond="0"/>)");
    // SPRITE: levels 1-10 listed out of order (100 per level, 0 at the top);
    // WISP: 100, 200, top at 3; level 2 listed twice, the later row wins.
    std::string levels;
    // For level 5 this gives exp 100 and eat_exp 50, for level 10 exp 0 and eat_exp 100. The 7001
    // is written out as text and has to be kept equal to SPRITE by hand.
    for (int32_t lv : {5, 1, 10, 2, 3, 9, 4, 6, 8, 7})
        levels += "<item id=\"7001\" lv=\"" + std::to_string(lv) + "\" des=\"Sprite " + std::to_string(lv) +
                  "\" exp=\"" + (lv == 10 ? "0" : "100") + "\" eat_exp=\"" + std::to_string(lv * 10) + "\"/>";
    // The first row of level 2 carries 999 and the second 200, so a reader that kept the wrong one
    // shows up in the sums. The 7002 has to match WISP.
    levels += R"(<item id="7002" lv="3" des="Wisp top" exp="0" eat_exp="30"/>
        <item id="7002" lv="1" des="Wisp one" exp="100" eat_exp="10"/>
        <item id="7002" lv="2" des="Wisp early" exp="999" eat_exp="0"/>
        <item id="7002" lv="2" des="Wisp two" exp="200" eat_exp="20"/>)";
    writeXml(FairyMgr::ATTRI_FILE, levels);
    const std::string ui = Config::ConfigManager::UI_FILE_PATH;
    // Layout sources are read from the sample folders of the source tree and stored in the bundle
    // under a .ui name, so a change to a sample layout reaches these tests too.
    bundle.write(ui + "emblem/emblem_mer1.ui",
                 uiFile(fileText(testsupport::sourceDir() + "/features/emblem/sample/ui/emblem/emblem_mer1.xml")));
    // Each name serves twice, as the .xml source and as the .ui target, so a new layout needs just
    // its base name here.
    for (const char* name : {"fairy_item", "fairy_equip", "fairy_view", "fairy_viewitem"})
        bundle.write(ui + "fairy/" + name + ".ui",
                     uiFile(fileText(testsupport::sourceDir() + "/features/fairy/sample/ui/fairy/" + name + ".xml")));
    // The heroes come after the table that defines their cfg ids. Team 1 puts KNIGHT and MAGE in
    // the line-up and 0 leaves SCOUT out; the levels 20, 30 and 5 replace the default of 10.
    hero(KNIGHT, KNIGHT_CFG, 1, 20);
    hero(MAGE, MAGE_CFG, 1, 30);
    hero(SCOUT, SCOUT_CFG, 0, 5);
}

// The listeners write into this fixture, so they are dropped before the base class takes the stage
// down.
void FairyEnv::TearDown() {
    mBus.clear();
    FeatureStage::TearDown();
}

// Being static, it works on the shared ItemManager and not on fixture state. The three trailing
// numbers are role, strong and rank, in that order; swapping them still compiles.
std::shared_ptr<Module::Item::Record::ItemBase> FairyEnv::own(int32_t worldId, int32_t cfgId, int32_t role,
                                                              int32_t strong, int32_t rank) {
    return testsupport::ownItem<Module::Item::Record::ItemBase>(*ItemManager::getInstance(), worldId, cfgId, role,
                                                                strong, rank);
}

void FairyEnv::hero(int32_t id, int32_t cfgId, int32_t team, int32_t lv) {
    testsupport::ownHero<Module::YingLingNew::Start::model::vo::MercBaseInfo>(*YLStartManager::getInstance(), id, cfgId,
                                                                              team, lv);
}

void FairyEnv::connect() {
    // A failed ASSERT leaves connect() but not the calling test, which would go on without the
    // messages and the controller set up below.
    ASSERT_TRUE(session.connect());
    // The peer learns the client messages before the controller exists, so whatever the module
    // sends from its first moment meets a known description. A test for another request needs its
    // message added here.
    session.peer().knowClientMessage(4501, Socket::fairyCmd::CCMD4501::describe());
    session.peer().knowClientMessage(4502, Socket::fairyCmd::CCMD4502::describe());
    session.peer().knowClientMessage(1203, Socket::itemCmd::CCMD1203::describe());
    session.peer().knowClientMessage(1205, Socket::itemCmd::CCMD1205::describe());
    session.peer().knowClientMessage(1214, Socket::itemCmd::CCMD1214::describe());
    velmora::features::install_fairy();
    // Called for its effect, with the result dropped: the controller has to exist before a test
    // raises events or expects replies to be handled.
    Module::Fairy::controller::FairyCtrl::getInstance();
}

void FairyEnv::listen(const std::string& type) {
    // The type is captured by copy, since the parameter is a reference that may be gone when the
    // event fires.
    mBus += GameDispatcher::addNotify(type, runtime::Listener([this, type](::common::Events::ParamEvent* e) {
                                          const Value& data = e->data();
                                          // An event without a payload is recorded as its bare
                                          // type; a payload of 5 on "item_change" would be
                                          // recorded as "item_change 5".
                                          if (data.isUndefined() || data.isNull())
                                              mEvents.push_back(type);
                                          else
                                              mEvents.push_back(type + " " + data.toString());
                                      }));
}

// Hands over the list and leaves an empty one behind, so a call whose result is ignored discards
// what the preparation raised.
std::vector<std::string> FairyEnv::events() { return std::exchange(mEvents, {}); }

std::vector<std::string> FairyEnv::frames() {
    std::vector<std::string> out;
    for (const auto& f : session.takeSent()) {
        // Frames with id 106 are skipped, so expected lists need not mention them.
        if (f.id == 106) continue;
        std::string line;
        // Four chars hold two hex digits, the space and the closing zero. Bytes 0F and A3 build
        // "0F A3 ", and the last space is cut off below.
        char byte[4];
        for (uint8_t b : f.frame) {
            std::snprintf(byte, sizeof byte, "%02X ", b);
            line += byte;
        }
        // The check matters because pop_back on an empty string is undefined; a frame without
        // bytes still adds an empty entry.
        if (!line.empty()) line.pop_back();
        out.push_back(line);
    }
    return out;
}

}  // namespace fairytest
