/*
 * Gives each test an item store over small fixture tables and records the events it sends. SetUp
 * writes the tables into the bundle, provides the experience cards and then subscribes one
 * listener to four event types. That listener turns each event into a string in mEvents, which
 * takeEvents hands over and empties. Bag records do not come from a message: own() puts them
 * straight into the store's dictionary.
 */
#include "tests/features/item/support/ItemEnv.h"

#include "core/Config/ConfigManager.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Main/ItemManagerAsks.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ParamEvent.h"

namespace itemtest {

using common::Events::GameDispatcher;
using Module::Item::Main::ItemManager;
using runtime::Value;

namespace {

// The extra columns are written last, so they win over the four basic ones if a key repeats.
Value row(int32_t id, int32_t type1, int32_t type2, runtime::Map extra = {}) {
    runtime::Map fields{{"id", id}, {"name", "item " + std::to_string(id)}, {"type_1", type1}, {"type_2", type2}};
    for (auto& [key, value] : extra) fields[key] = value;
    return Value::object(std::move(fields));
}

// Flattens one level of a map: an entry id with value 5 reads "{id:5}". Values inside the map use
// their own toString.
std::string render(const Value& v) {
    if (!v.isMap()) return v.toString();
    std::string text = "{";
    // The text starts with the brace, so a size above 1 means that an entry is already there and a
    // comma is needed.
    for (const auto& [key, value] : *v.getMap()) text += (text.size() > 1 ? "," : "") + key + ":" + value.toString();
    return text + "}";
}

}  // namespace

ItemEnv::World ItemEnv::world() const {
    World w;
    w.skin = Skin::None;
    w.tipsLayer = Layer::OffStage;
    w.tips = {"WarnTip", "SaleTip"};
    return w;
}

void ItemEnv::SetUp() {
    FeatureStage::SetUp();
    // If the stage is not ready, nothing is written or subscribed; TearDown then clears an empty
    // subscription list.
    if (!ready()) return;

    const std::string data = Config::ConfigManager::CONFIG_DATA_PATH;
    // These three tables have a root element and no rows.
    bundle.write(data + "sys.xml", "<sys/>");
    bundle.write(data + "sys_open.xml", "<root/>");
    bundle.write(data + "main_role_index.xml", "<root/>");
    // Just attributes 1 and 3 get a grade, which leaves other ids free for testing a missing row.
    bundle.write(data + ItemManager::ATTRI_FILE,
                 R"(<root><item id="1" quality="2" des="hp"/><item id="3" quality="4" des="att"/></root>)");
    // Ids are out of order, the kinds are mixed and one row has no des, so that sorting, grouping
    // and the default text can be checked.
    bundle.write(data + ItemManager::POINT_CHANGE_FILE, R"(<root>
  <item type="1" id="30" point="5" item_id="4001" des="c"/>
  <item type="2" id="1" point="9" item_id="4002"/>
  <item type="1" id="10" point="2" item_id="4001" des="a"/>
  <item type="1" id="20" point="3" item_id="4003" des="b"/>
</root>)");
    // Definitions go in as a binary AMF3 table, unlike the XML tables above. Columns a row leaves
    // out are part of the fixture: tests rely on the defaults, such as the ring without a level.
    bundle.write(
        Config::ConfigManager::CONFIG_BIN_PATH + ItemManager::ITEM_FILE,
        amf3Table({row(SWORD, 1, 1,
                       {{"level", 10},
                        {"career", 1},
                        {"type1", "att"},
                        {"value1", 50},
                        {"type2", "att"},
                        {"value2", 70},
                        {"silver", 100},
                        {"is_use", 0}}),
                   row(AXE, 1, 1,
                       {{"level", 10},
                        {"career", 1},
                        {"type1", "att"},
                        {"value1", 30},
                        {"type2", "hp"},
                        {"value2", 20},
                        {"silver", 250}}),
                   row(HELMET, 1, 2, {{"level", 9}, {"type1", "def"}, {"value1", 15}, {"describe", "a\\nb"}}),
                   row(GEM, 4, 1, {{"level", 3}}), row(EMBLEM, 5, 2, {{"type1", "def"}, {"value1", 4}}),
                   row(FAIRY, 6, 5, {{"type1", "att"}, {"value1", 5}}),
                   row(FAIRY_B, 6, 5, {{"type1", "att"}, {"value1", 8}}), row(FOOD_FAIRY, 6, 100),
                   row(TREASURE, 8, 1, {{"type1", "baoji_rate"}, {"value1", 3}}), row(EXP_CARD, 8, 1),
                   row(TICKET, 2, 4), row(HERO_CARD, 3, 1, {{"role_icon", 15}, {"item_icon", 1203}}),
                   row(MANA_RING, 1, 3, {{"type1", "mp"}, {"value1", 10}, {"type2", "speed"}, {"value2", 4}})}));

    // The treasure feature's experience food.
    struct ExpCards : Module::Item::Main::ItemManagerAsks {
        std::vector<int32_t> expCards() override { return {EXP_CARD}; }
    };
    ::common::Seams::Seam<Module::Item::Main::ItemManagerAsks>::provide(std::make_shared<ExpCards>());
    // All four types feed one list, so the recorded order also holds between events of different
    // types.
    for (const char* type : {Module::Item::ItemEvent::ITEM_CHANGE, Module::Item::ItemEvent::MARKET_CHANGE,
                             common::Events::MGEvents::EVENT_FLAG_UPDATE, "merc_exinfo_change"})
        mSubs += GameDispatcher::addNotify(
            type, runtime::Listener([this](common::Events::ParamEvent* e) {
                // An event without a payload is recorded as its bare type; otherwise a space and
                // the rendered payload follow.
                mEvents.push_back(e->param.isNull() ? e->type() : e->type() + " " + render(e->param));
            }));
}

void ItemEnv::TearDown() {
    // The listeners capture this fixture, so they are dropped before the stage comes down and the
    // object is destroyed.
    mSubs.clear();
    FeatureStage::TearDown();
}

std::shared_ptr<Module::Item::Record::ItemBase> ItemEnv::own(int32_t worldId, int32_t cfgId, int32_t roleId,
                                                             int32_t stack, int32_t state) {
    auto item = std::make_shared<Module::Item::Record::ItemBase>();
    item->world_id = worldId;
    item->cfg_id = cfgId;
    item->role_id = roleId;
    item->stack_num = stack;
    item->state = state;
    // The world id is the key, so owning the same id again replaces the earlier record.
    store().baseDic()[worldId] = item;
    return item;
}

ItemManager& ItemEnv::store() { return *ItemManager::getInstance(); }

// Moves the list out and leaves an empty one, so each call returns just what arrived since the
// last.
std::vector<std::string> ItemEnv::takeEvents() { return std::exchange(mEvents, {}); }

std::vector<int32_t> ItemEnv::idsOf(const std::vector<std::shared_ptr<Module::Item::Record::ItemBase>>& list) {
    std::vector<int32_t> ids;
    // A null entry is an empty slot and is reported as 0, which keeps the positions of the list
    // intact.
    for (const auto& item : list) ids.push_back(item ? item->world_id : 0);
    return ids;
}

}  // namespace itemtest
