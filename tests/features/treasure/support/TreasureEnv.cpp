/*
 * Builds a small treasure world in memory and gives the page tests their hands and eyes in it.
 * SetUp() writes layouts, definitions and tables into the stage's bundle and then adds two heroes
 * with stats. connect() comes after it: it opens the loopback session, starts listening for three
 * events and installs the modules whose controllers react to windows and commands. Tests then add
 * items with own() and attri(), and read back tips, alerts, events and sent frames. Reading events
 * or frames also empties their record, so each call reports only what is new.
 */
#include "tests/features/treasure/support/TreasureEnv.h"

#include <algorithm>
#include <cstdio>

#include "core/Config/ConfigManager.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "features/gem/Module/treasure/controller/TreasureCtrl.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "net/Socket/itemCmd/CCMD1215.h"
#include "net/Socket/itemCmd/CCMD1241.h"
#include "net/Socket/itemCmd/CCMD1242.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/LayoutStyles.h"
#include "tests/support/OwnedThings.h"
#include "tests/support/TestEnv.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

// Stands at global scope, outside treasuretest, for the install functions in velmora::features
// that connect() calls.
VELMORA_FEATURE_MODULE_DECLARATION(gem)
VELMORA_FEATURE_MODULE_DECLARATION(emblem)
VELMORA_FEATURE_MODULE_DECLARATION(treasure)

namespace treasuretest {

using ::common::Events::GameDispatcher;
using Module::Item::Main::ItemManager;
using Module::YingLingNew::Start::model::YLStartManager;
using runtime::Value;

namespace {

// Builds one row of the item table. The icon is the id itself, so a test can tell a picture by its
// definition, as 7001.png for the sword. Keys in extra are written last and would replace a basic
// field of the same name. Note that type_1 and type_2 classify the item, while type1 in extra
// names its main attribute.
Value item(int32_t id, const std::string& name, int32_t type1, int32_t type2, int32_t quality, int32_t level,
           runtime::Map extra = {}) {
    runtime::Map fields{{"id", id},           {"name", name},   {"type_1", type1}, {"type_2", type2},
                        {"quality", quality}, {"level", level}, {"item_icon", id}};
    for (auto& [k, v] : extra) fields[k] = v;
    return Value::object(std::move(fields));
}

}  // namespace

// Wraps the rows in a root element, so an empty string still makes a well-formed table without
// rows.
void TreasureEnv::writeXml(const std::string& file, const std::string& rows) {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
}

TreasureEnv::World TreasureEnv::world() const {
    World w;
    w.tipsLayer = Layer::OffStage;
    w.topLayer = Layer::OnStage;
    w.uiLayer = Layer::OffStage;
    w.tips = {"WarnTip"};
    // Each listed text reads "t" plus its id, which lets tests check which text was chosen without
    // depending on wording. A text that a new test wants to see in this form has to be added to
    // the list.
    w.css = testsupport::SAMPLE_LAYOUT_CSS;
    for (int32_t id : {52,   89,   349,  365,  366,  367,  633,  761,  1205, 1208, 1210, 1586,
                       1623, 1624, 1625, 1626, 1627, 1652, 1654, 1660, 1662, 1663, 1681})
        w.texts.emplace_back(id, "t" + std::to_string(id));
    return w;
}

void TreasureEnv::SetUp() {
    FeatureStage::SetUp();
    // Nothing is written or added when the stage could not be prepared.
    if (!ready()) return;
    const std::string ui = Config::ConfigManager::UI_FILE_PATH, src = testsupport::sourceDir() + "/features/";
    // Each pair gives the name the layout gets in the bundle and the sample file it is read from.
    // The cells come from the equip, emblem and heromaterials samples, not from the treasure ones.
    const std::pair<const char*, const char*> layouts[] = {
        {"item/item_treasure", "treasure/sample/ui/item/item_treasure"},
        {"item/item_wash", "treasure/sample/ui/item/item_wash"},
        {"item/item_compose", "treasure/sample/ui/item/item_compose"},
        {"item/item_equip_item", "equip/sample/ui/item/item_equip_item"},
        {"item/item_equip_mer", "equip/sample/ui/item/item_equip_mer"},
        {"emblem/emblem_mer1", "emblem/sample/ui/emblem/emblem_mer1"},
        {"yingling/yingling_cailiao", "heromaterials/sample/ui/yingling/yingling_cailiao"}};
    for (const auto& [to, from] : layouts) bundle.write(ui + to + ".ui", uiFile(fileText(src + from + ".xml")));
    // Written without writeXml() because the root element here is sys. Value 147 lists the two
    // experience cards, and 144 is the 50 shown as the wash price.
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml",
                 R"(<sys><item id="147" value="[7101, 7102]"/><item id="144" value="50"/></sys>)");
    writeXml("sys_open.xml", "");
    writeXml("main_role_index.xml", "");
    // The eat_exp values are what an item yields when fed to a treasure: 10 + 3 + 50 = 63 for
    // small card, shield and card. For the pieces, is_stack is the number needed for one
    // composition, shown as "25/10".
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + ItemManager::ITEM_FILE,
                 amf3Table({item(SWORD3, "Sword", 8, 1, 3, 1, {{"type1", "att"}, {"value1", 100}, {"eat_exp", 5}}),
                            item(ORB4, "Orb", 8, 3, 4, 1, {{"type1", "hp"}, {"value1", 500}, {"eat_exp", 7}}),
                            item(SHIELD4, "Shield", 8, 2, 4, 1, {{"type1", "def"}, {"value1", 60}, {"eat_exp", 3}}),
                            item(CARD, "Card", 8, 1, 4, 1, {{"eat_exp", 50}}),
                            item(CARD2, "Small card", 8, 1, 2, 1, {{"eat_exp", 10}}),
                            item(GEAR, "Blade", 1, 1, 2, 5, {{"eat_exp", 2}}),
                            item(PIECE, "Sword piece", 3, 1, 2, 1, {{"is_stack", 10}}),
                            item(SHARD, "Orb shard", 3, 1, 3, 1, {{"is_stack", 5}}),
                            item(WASHSTONE, "Wash stone", 2, 7, 2, 1)}));
    auto kind = [](int32_t id, const std::string& name) {
        runtime::Map fields{{"id", id}, {"name", name}, {"career", 1}, {"zhuanzhi", 1}, {"star", 3}, {"resId", id}};
        return Value::object(std::move(fields));
    };
    // The kinds 11 and 12 match the 10 + id that hero() uses for the Knight and the Mage.
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + YLStartManager::INIT_FILE,
                 amf3Table({kind(11, "Knight"), kind(12, "Mage")}));
    // The row id is the level, and the column ends in type_2 and quality: exp13 serves the sword,
    // exp34 the orb. Level 3 has no row and is therefore the top. The row for level 4 lies beyond
    // the gap and must not count: the sword with 5 experience can take 10 + 20 - 5 = 25.
    writeXml("treasure_exp.xml", R"(<item id="1" exp13="10" exp34="40"/><item id="2" exp13="20" exp34="60"/>
        <item id="4" exp13="999"/>)");
    // The sword has two rows with the same id, quality and type. The first one counts: the tests
    // expect 100 + 12 = 112, not 199.
    writeXml("treasure_attri.xml", R"(<item id="1" quality="3" type="att" value="12"/>
        <item id="1" quality="3" type="att" value="99"/><item id="3" quality="4" type="hp" value="50"/>)");
    writeXml("treasure_lock_attri.xml", R"(<item id="7001" level="1" type1="att" value1="5" type2="0" value2="0"/>)");
    // Here the id is the number of locks and the cost is the total for all of them, so two locks
    // cost 30, not 10 + 30.
    writeXml("treasure_lock_cost.xml", R"(<item id="0" cost="0"/><item id="1" cost="10"/><item id="2" cost="30"/>
        <item id="3" cost="60"/><item id="4" cost="100"/>)");
    // Links a piece to the treasure made from it, 7201 to the sword and 7202 to the orb.
    writeXml("treasure_compose.xml", R"(<item id="7201" cfg="7001" des="Ten pieces"/>
        <item id="7202" cfg="7002" des="Five shards"/>)");
    hero(KNIGHT, 1, 20);
    hero(MAGE, 0, 30);
    stats(KNIGHT, 300, 120, 2000);
    stats(MAGE, 200, 80, 1500);
}

// Mind the order: own() takes count, strong, exp, role, while ownItem() takes role and strong
// first and count last. Experience is not among its arguments, so it is set on the returned
// record.
std::shared_ptr<Module::Item::Record::ItemBase> TreasureEnv::own(int32_t worldId, int32_t cfgId, int32_t count,
                                                                 int32_t strong, int32_t exp, int32_t role) {
    auto base = testsupport::ownItem<Module::Item::Record::ItemBase>(*ItemManager::getInstance(), worldId, cfgId, role,
                                                                     strong, 0, count);
    base->exp = exp;
    return base;
}

// Appends, so the order of calls is the order in which the wash page numbers the attributes. The
// maximum is set to twice the value.
void TreasureEnv::attri(Module::Item::Record::ItemBase& base, int32_t type, int32_t value, int32_t quality) {
    auto a = std::make_shared<Socket::itemCmd::SCMDItemAttri>();
    a->type = Socket::Int8(type);
    a->value = Socket::Int16(value);
    a->w_quality = Socket::Int8(quality);
    a->x_max = Socket::Int16(value * 2);
    base.attri.push_back(std::move(a));
}

void TreasureEnv::hero(int32_t id, int32_t team, int32_t lv) {
    testsupport::ownHero<Module::YingLingNew::Start::model::vo::MercBaseInfo>(*YLStartManager::getInstance(), id,
                                                                              10 + id, team, lv);
}

// Fills current and maximum health with the same number, so the hero is at full health, and hands
// the record to the start controller.
void TreasureEnv::stats(int32_t id, int32_t att, int32_t def, int32_t hp) {
    auto info = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
    info->a_mercId = static_cast<uint32_t>(id);
    info->h_att = att;
    info->i_def = def;
    info->e_maxHp = hp;
    info->d_hp = hp;
    Module::YingLingNew::Start::controller::YLStartController::getInstance()->setMercEx({info});
}

void TreasureEnv::TearDown() {
    // The listeners hold this fixture, so they are dropped before the stage is taken down and
    // cannot record events raised meanwhile.
    mBus.clear();
    FeatureStage::TearDown();
}

void TreasureEnv::connect() {
    ASSERT_TRUE(session.connect());
    // Describes to the peer the three commands the pages send: strengthening, washing and
    // composing.
    session.peer().knowClientMessage(1241, Socket::itemCmd::CCMD1241::describe());
    session.peer().knowClientMessage(1242, Socket::itemCmd::CCMD1242::describe());
    session.peer().knowClientMessage(1215, Socket::itemCmd::CCMD1215::describe());
    for (const char* type : {"EMBLEM_ITEM_ADVANCE_RESULT", "FlutterWordEffect", "MAIN_TAB_MSG_CHANGE"}) {
        const std::string name = type;
        // The name is captured by value because the listener outlives this turn of the loop.
        mBus += GameDispatcher::addNotify(name, runtime::Listener([this, name](::common::Events::ParamEvent* e) {
                                              const Value& data = e->data();
                                              // The payloads differ in shape: the tab event
                                              // becomes "8,121,1" from three fields, a word event
                                              // is a map with txt, and the result is a plain value
                                              // such as true.
                                              if (name == "MAIN_TAB_MSG_CHANGE")
                                                  mEvents.push_back(name + " " + data.get("type").toString() + "," +
                                                                    data.get("key").toString() + "," +
                                                                    data.get("msgNum").toString());
                                              else if (data.isMap())
                                                  mEvents.push_back(name + " " + data.get("txt").toString());
                                              else
                                                  mEvents.push_back(name + " " + data.toString());
                                          }));
    }
    velmora::features::install_gem();
    velmora::features::install_emblem();
    velmora::features::install_treasure();
    // The installed modules' controllers, the emblem one among them (it turns 1222 into the result).
    GameBase::Main::controller::MainHooks::run(GameBase::Main::controller::MainHooks::List::Registry);
    // Fetched for its effect alone, so that the controller is there before the first window event
    // is raised.
    Module::treasure::controller::TreasureCtrl::getInstance();
}

void TreasureEnv::raise(const std::string& type) { testsupport::raiseWindow(type, runtime::Value::null()); }

// Hands over the list and leaves an empty one behind, so a call whose result is ignored serves to
// clear it.
std::vector<std::string> TreasureEnv::events() { return std::exchange(mEvents, {}); }

std::string TreasureEnv::warning() {
    const auto& shown = ::common::uiComponents::manager::TipsManager::showing();
    // A tip of another kind counts as no warning.
    return shown.kind == "WarnTip" ? shown.content.toString() : "";
}

std::string TreasureEnv::alertText() {
    const auto& open = ::common::uiComponents::Alert::openAlerts();
    // Two open alerts give "" just as none does, so a non-empty text also proves that exactly one
    // is open.
    return open.size() == 1 ? open.front()->text() : "";
}

bool TreasureEnv::pressAlert(const std::string& caption) {
    const auto& open = ::common::uiComponents::Alert::openAlerts();
    if (open.size() != 1) return false;
    // Copied out of the list first, since the press may close the alert and change that list.
    auto alert = open.front();
    for (const auto& b : alert->buttons())
        if (b->text() == caption) {
            tap(b.get());
            // Leaves at once, without going on through buttons that the press may have changed.
            return true;
        }
    return false;
}

std::vector<std::string> TreasureEnv::frames(std::initializer_list<int32_t> ids) {
    std::vector<std::string> out;
    // takeSent() empties the session's record, so frames with other ids are lost as well. A test
    // that needs several commands must ask for them in one call.
    for (const auto& f : session.takeSent()) {
        if (std::find(ids.begin(), ids.end(), f.id) == ids.end()) continue;
        std::string line;
        // Two hex digits, the space and the closing zero fill the four bytes exactly.
        char byte[4];
        for (uint8_t b : f.frame) {
            std::snprintf(byte, sizeof byte, "%02X ", b);
            line += byte;
        }
        // Removes the last space; the check is needed because pop_back() on an empty string is
        // undefined.
        if (!line.empty()) line.pop_back();
        out.push_back(line);
    }
    return out;
}

}  // namespace treasuretest
