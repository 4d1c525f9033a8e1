/*
 * Prepares the data, the connection and the event log that tests of the equipment screens run on.
 * SetUp writes tables and layouts into the bundle, then connects the session and describes the
 * item requests to its peer, and last subscribes to a handful of bus events. Tests put bag records
 * and heroes straight into the singleton stores through own and hero, so no server message is
 * needed to fill them. What a screen does in return is read from two sides: sent waits for request
 * frames at the peer, and takeEvents empties the log that the subscriptions fill. Nothing past the
 * base SetUp runs unless ready() holds.
 */
#include "tests/features/equip/support/EquipEnv.h"

#include <utility>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "core/Config/ConfigManager.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "features/equip/Module/EquipCompose/manager/EquipComposeMrg.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/itemCmd/CCMD1203.h"
#include "net/Socket/itemCmd/CCMD1204.h"
#include "net/Socket/itemCmd/CCMD1205.h"
#include "net/Socket/itemCmd/CCMD1214.h"
#include "net/Socket/itemCmd/CCMD1216.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"

namespace equiptest {

using common::Events::GameDispatcher;
using Module::Item::Main::ItemManager;
using Module::YingLingNew::Start::model::YLStartManager;
using runtime::Value;

namespace {

// The map is taken by value, so id and name can be added to it before it is moved into the object.
// An id or name already among the fields would be overwritten.
Value row(int32_t id, const std::string& name, runtime::Map fields) {
    fields["id"] = id;
    fields["name"] = name;
    return Value::object(std::move(fields));
}

// Builds a type_1 1 row with a single main stat. Note the near-identical keys: type_1 and type_2
// classify the item, while type1 and value1 hold the stat and its amount, such as "att" and 120
// for the sword. The item id doubles as the icon number.
Value equipment(int32_t id, const std::string& name, int32_t part, int32_t level, int32_t quality, int32_t career,
                const char* stat, int32_t value, int32_t silver = 10) {
    return row(id, name,
               {{"type_1", 1},
                {"type_2", part},
                {"level", level},
                {"quality", quality},
                {"career", career},
                {"type1", stat},
                {"value1", value},
                {"silver", silver},
                {"showType", 1},
                {"item_icon", id}});
}

// The rows differ in shape on purpose of coverage: the first fills its third slot with zeros, the
// third and fifth leave the unused attributes out, and the fourth and second use three materials.
// The last makes item 9999, which has no row in the item table.
const char* const kRecipes = R"(<root>
  <item id="1" item_id="1008" stuff1="6001" num1="5" stuff2="6002" num2="2" stuff3="0" num3="0"/>
  <item id="2" item_id="1009" stuff1="6001" num1="5" stuff2="6002" num2="9" stuff3="6003" num3="1"/>
  <item id="3" item_id="1010" stuff1="6001" num1="1"/>
  <item id="4" item_id="1011" stuff1="6002" num1="1" stuff2="6001" num2="1" stuff3="6003" num3="1"/>
  <item id="5" item_id="1012" stuff1="6003" num1="4"/>
  <item id="6" item_id="9999" stuff1="6001" num1="1"/>
</root>)";

// The stone lists its dungeons by id, while the ore has a text and an empty list. The shard (6003)
// has no row here although three recipes use it.
const char* const kSources = R"(<root>
  <item id="6001" des="falls in the hills" dun_id="[11,12,13]"/>
  <item id="6002" des="every fifth dungeon" dun_id="[]"/>
</root>)";

}  // namespace

// Tests that need a different world override this, call it and change the copy they get, as the
// picture test does for its pictures flag.
EquipEnv::World EquipEnv::world() const {
    World w;
    w.color = 0x000000;
    w.tipsLayer = Layer::OffStage;
    w.tips = {"WarnTip"};
    // Every text the screens use reads "t" and its number.
    for (int32_t id : {291, 706,  707,  708,  709,  710,  711,  712,  713,  714,  715,  716,  717, 718, 719,
                       720, 721,  722,  723,  724,  725,  726,  727,  728,  729,  730,  731,  732, 733, 734,
                       879, 1040, 1388, 1475, 1516, 1517, 1518, 1519, 1520, 1521, 1522, 1600, 412, 413, 415})
        w.texts.emplace_back(id, "t" + std::to_string(id));
    return w;
}

// The order matters: the base stage comes first because the bundle and ready() belong to it, files
// are written before the session connects, and listeners are added last, so events raised by the
// earlier steps are not logged.
void EquipEnv::SetUp() {
    FeatureStage::SetUp();
    if (!ready()) return;
    // XML tables go below this path, while the binary tables for items, heroes and dungeons go
    // below CONFIG_BIN_PATH further down.
    const std::string data = Config::ConfigManager::CONFIG_DATA_PATH;
    bundle.write(data + "sys.xml", R"(<sys><item id="56" value="[6002,7000]"/></sys>)");
    // An empty row string still gives "<root></root>", so the file exists and parses as a table
    // without rows.
    writeXml("sys_open.xml", "");
    writeXml("main_role_index.xml", "");
    bundle.write(data + Module::EquipCompose::manager::EquipComposeMrg::TABLE_FILE, kRecipes);
    bundle.write(data + Module::YingLingNew::YLCailiao::Manager::YLCailiaoMgr::STUFF_TABLE, kSources);
    const std::string bin = Config::ConfigManager::CONFIG_BIN_PATH;
    // Each definition here is mirrored by a constant and its note in the header, and tests rely on
    // those numbers, so change both together. The relic has neither a level nor a showType, and
    // the shard is the one row whose showType is 0.
    bundle.write(
        bin + ItemManager::ITEM_FILE,
        amf3Table(
            {equipment(SWORD, "Sword", 1, 100, 3, 1, "att", 120), equipment(BLADE, "Blade", 1, 100, 3, 0, "att", 100),
             equipment(DAGGER, "Dagger", 1, 100, 2, 0, "att", 80), equipment(HELM, "Helm", 2, 90, 2, 0, "def", 45),
             equipment(MAIL, "Mail", 3, 120, 4, 2, "hp", 300, 50), equipment(BOOTS, "Boots", 4, 35, 2, 0, "hp", 200),
             equipment(RING, "Ring", 5, 10, 2, 0, "att", 5), equipment(SABRE, "Sabre", 1, 171, 5, 0, "att", 150),
             equipment(LANCE, "Lance", 1, 200, 5, 0, "att", 160), equipment(PIKE, "Pike", 1, 201, 5, 0, "att", 170),
             equipment(GREAVE, "Greave", 3, 140, 3, 0, "hp", 250), equipment(CAP, "Cap", 4, 150, 3, 0, "hp", 100),
             equipment(AXE, "Axe", 2, 100, 3, 0, "def", 60), equipment(CLUB, "Club", 1, 100, 3, 0, "att", 90),
             row(GEM, "Gem",
                 {{"type_1", 4}, {"type_2", 1}, {"level", 3}, {"quality", 3}, {"describe", "a gem"}, {"showType", 1}}),
             row(RELIC, "Relic",
                 {{"type_1", 8}, {"type_2", 1}, {"quality", 3}, {"type1", "att"}, {"value1", 50}, {"silver", 30}}),
             row(STONE, "Stone", {{"type_1", 2}, {"type_2", 1}, {"quality", 2}, {"showType", 1}}),
             row(ORE, "Ore", {{"type_1", 2}, {"type_2", 1}, {"quality", 3}, {"showType", 1}}),
             row(SHARD, "Shard", {{"type_1", 2}, {"type_2", 1}, {"quality", 1}, {"showType", 0}})}));
    // Inside SetUp this lambda hides the member function of the same name. It builds a hero
    // definition for the table, whereas the member puts an owned hero into the store.
    auto hero = [](int32_t id, const std::string& name, int32_t career, int32_t star, int32_t rank, int32_t resId) {
        return row(id, name,
                   {{"career", career},
                    {"star", star},
                    {"rank", rank},
                    {"resId", resId},
                    {"mainId", id},
                    {"initLv", 1},
                    {"cost", 1}});
    };
    bundle.write(bin + YLStartManager::INIT_FILE,
                 amf3Table({hero(KNIGHT, "Knight", 1, 3, 0, 11), hero(MAGE, "Mage", 2, 4, 2, 22),
                            hero(SCOUT, "Scout", 1, 2, 0, 33)}));
    // Ids 11 to 13 are the stone's dungeons. Ids 5, 10 and 15 are the multiples of five, which
    // fits the ore's source text, and 10 is the one row of type 2.
    bundle.write(
        bin + GameBase::MinorFight::model::MSSceneManger::COPY_FILE,
        amf3Table({row(5, "c5", {{"type", 1}}), row(10, "c10", {{"type", 2}}), row(11, "c11", {{"type", 1}}),
                   row(12, "c12", {{"type", 1}}), row(13, "c13", {{"type", 1}}), row(15, "c15", {{"type", 1}})}));
    for (const char* name : {"item_equip", "item_equip_item", "item_equip_mer", "item_cp_main", "item_cp_item",
                             "item_cp_compare", "item_cp_trace"})
        bundle.write(Config::ConfigManager::UI_FILE_PATH + "item/" + name + ".ui", layout(name));

    // A failed assertion returns from SetUp at once, so the peer then knows no messages and no
    // listener is added.
    ASSERT_TRUE(session.connect());
    using Module::Item::Main::ItemController;
    namespace msg = Socket::itemCmd;
    auto& peer = session.peer();
    // The peer gets a description per command number, taken from the message class itself, so the
    // fixture does not repeat the field order of a request.
    peer.knowClientMessage(ItemController::CMD_PUT_ON, msg::CCMD1203::describe());
    peer.knowClientMessage(ItemController::CMD_SELL, msg::CCMD1204::describe());
    peer.knowClientMessage(ItemController::CMD_TAKE_OFF, msg::CCMD1205::describe());
    peer.knowClientMessage(ItemController::CMD_STATE, msg::CCMD1214::describe());
    peer.knowClientMessage(ItemController::CMD_COMPOSE, msg::CCMD1216::describe());
    // One listener is added per type, and the subscriptions are gathered in mEventSubs. The lambda
    // captures this, so they have to be dropped while the fixture is still alive.
    for (const char* type :
         {"item_change", "merc_exinfo_change", "only_show_ui_equip_trace", "only_show_ui_equip_compare",
          "evt_show_content_5", "evt_show_content_2", "PlaySoundEffect"})
        mEventSubs += GameDispatcher::addNotify(type, runtime::Listener([this](common::Events::ParamEvent* e) {
                                                    // Button clicks play their own sound by number: only named sounds
                                                    // are the screens'.
                                                    const auto name =
                                                        e->param.isMap() ? e->param.get("soundName") : runtime::Value();
                                                    // name is undefined both for a payload that is not a
                                                    // map and for a map without a soundName, so a sound
                                                    // given by a plain number stops here too.
                                                    if (e->type() == "PlaySoundEffect" && name.isUndefined()) return;
                                                    // The log line depends on the payload. A map with a
                                                    // soundName gives the type and that name, a missing
                                                    // payload or any other map gives the bare type, and
                                                    // a plain value such as 116 gives "type 116".
                                                    if (!name.isUndefined())
                                                        mEvents.push_back(e->type() + " " + name.toString());
                                                    else if (e->param.isNullish() || e->param.isMap())
                                                        mEvents.push_back(e->type());
                                                    else
                                                        mEvents.push_back(e->type() + " " + e->param.toString());
                                                }));
}

void EquipEnv::TearDown() {
    // Listeners go first, so that events raised while the stage is taken down no longer reach the
    // log.
    mEventSubs.clear();
    FeatureStage::TearDown();
}

// The returned pointer is the stored record itself, so a test can change a field afterwards and
// the store sees it. This function raises no event, so a screen already showing has to be
// refreshed by the test.
std::shared_ptr<Module::Item::Record::ItemBase> EquipEnv::own(int32_t worldId, int32_t cfgId, int32_t roleId,
                                                              int32_t state, int32_t strong, int32_t stack) {
    auto item = std::make_shared<Module::Item::Record::ItemBase>();
    item->world_id = worldId;
    item->cfg_id = cfgId;
    item->role_id = roleId;
    item->state = state;
    item->strong = strong;
    item->stack_num = stack;
    // The key is the world id, and a second call with the same id replaces the earlier record.
    ItemManager::getInstance()->baseDic()[worldId] = item;
    return item;
}

// Fills two stores under the same id: the base record with level and position, and the stats
// record with attack, defence and health.
std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> EquipEnv::hero(Socket::MercId id, int32_t cfgId,
                                                                                    int32_t lv, int32_t chuZhan,
                                                                                    int32_t pos) {
    auto store = YLStartManager::getInstance();
    auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
    merc->mercId = id;
    merc->mercCfgId = cfgId;
    merc->mercLv = lv;
    merc->isChuZhan = chuZhan;
    merc->pos = pos;
    store->baseMercDic()[id] = merc;
    auto stats = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
    stats->a_mercId = id;
    // The attack depends on the id so that heroes can be told apart by it: the knight with id 7
    // gets 107, a hero with id 8 gets 108.
    stats->h_att = 100 + static_cast<int32_t>(id);
    stats->i_def = 50;
    stats->d_hp = 500;
    stats->e_maxHp = 500;
    store->exMercDic()[id] = stats;
    return merc;
}

// Adds the root element itself, so callers pass bare rows.
void EquipEnv::writeXml(const std::string& file, const std::string& rows) {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
}

std::string EquipEnv::layout(const std::string& name) {
    return uiFile(fileText(testsupport::fixturePath("equip/" + name + ".xml")));
}

// Returns false when the time runs out, so callers should assert the result before they use what
// they waited for.
bool EquipEnv::until(const std::function<bool()>& done) { return testsupport::runLoopUntil(done); }

// Moves only the juggler, in a single jump. The main loop does not turn here, so loading still
// needs until.
void EquipEnv::step(double seconds) { engine::core::Engine::juggler()->advanceTime(seconds); }

// n counts from the start of the connection, because frames already received are not removed here:
// after two requests, waiting for a third takes sent(3). On a timeout the check fails but the
// frames that did arrive are still returned.
std::vector<std::pair<uint16_t, std::vector<uint8_t>>> EquipEnv::sent(size_t n) {
    EXPECT_TRUE(testsupport::runLoopUntil([&] { return session.peer().received().size() >= n; }));
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> frames;
    for (const auto& r : session.peer().received()) frames.emplace_back(r.id, r.body);
    return frames;
}

// The log is swapped for an empty one, so two calls in a row give the events once and then
// nothing.
std::vector<std::string> EquipEnv::takeEvents() { return std::exchange(mEvents, {}); }

}  // namespace equiptest
