/*
 * Builds the small world the gem tests run in and gives them short helpers to change it. SetUp
 * writes the item, hero and gem tables into the bundle and then adds three heroes. A test adds gem
 * stacks and stats records through the helpers, which put them into the same item and hero
 * managers the game code reads, so changes made by the code under test can be read back with
 * owned, statsOf and gemsOf. Tests that send requests must call connect first.
 */
#include "tests/features/gem/support/GemEnv.h"

#include "core/Config/ConfigManager.h"
#include "features/gem/Module/gem/controller/GemCtrl.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/yinglingCmd/CCMD1524.h"
#include "net/Socket/yinglingCmd/CCMD1525.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/OwnedThings.h"

VELMORA_FEATURE_MODULE_DECLARATION(gem)

namespace gemtest {

using Module::Item::Main::ItemManager;
using Module::YingLingNew::Start::model::YLStartManager;
using runtime::Value;

namespace {

// A gem definition with up to two fixed stats ("att", "def", "hp").
Value gem(int32_t id, const std::string& name, int32_t kind, int32_t level, const std::string& stat1, int32_t value1,
          const std::string& stat2 = "", int32_t value2 = 0) {
    // The rubies form a chain through "combine": RUBY1 leads to RUBY3, RUBY3 to RUBY5, and 0 ends
    // it there. JADE3 and ONYX4 get 0 and so cannot be combined. The icon number equals the id,
    // which lets a test predict the icon's path.
    runtime::Map fields{
        {"id", id},         {"name", name},     {"type_1", 4},
        {"type_2", kind},   {"level", level},   {"item_icon", id},
        {"type1", stat1},   {"value1", value1}, {"type2", stat2},
        {"value2", value2}, {"is_stack", 3},    {"combine", id == RUBY1 ? RUBY3 : id == RUBY3 ? RUBY5 : 0}};
    return Value::object(std::move(fields));
}

}  // namespace

// A test may write a table again under the same name to use its own rows in place of those from
// SetUp.
void GemEnv::writeXml(const std::string& file, const std::string& rows) {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
}

void GemEnv::SetUp() {
    FeatureStage::SetUp();
    // This return leaves only this function, so a derived fixture has to ask ready() again before
    // it goes on.
    if (!ready()) return;
    writeXml("sys_open.xml", "");
    writeXml("main_role_index.xml", "");
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + ItemManager::ITEM_FILE,
                 amf3Table({gem(RUBY1, "Ruby", 1, 1, "att", 10), gem(RUBY3, "Ruby III", 1, 3, "att", 30, "hp", 120),
                            gem(RUBY5, "Ruby V", 1, 5, "att", 50), gem(JADE3, "Jade III", 2, 3, "hp", 200),
                            gem(ONYX4, "Onyx IV", 3, 4, "def", 40)}));
    auto kind = [](int32_t id, const std::string& name, int32_t career) {
        runtime::Map fields{{"id", id},  {"name", name}, {"career", career}, {"zhuanzhi", 1},
                            {"star", 3}, {"resId", id},  {"mainId", id}};
        return Value::object(std::move(fields));
    };
    // Heroes of kinds 11 to 13 (KNIGHT to SCOUT): careers 1, 1 and 2 (no gem row).
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + YLStartManager::INIT_FILE,
                 amf3Table({kind(11, "Knight", 1), kind(12, "Mage", 1), kind(13, "Scout", 2)}));
    // A hero's level decides how many rows are passed: KNIGHT at 20 has three open holes and MAGE
    // at 30 has four.
    writeXml("gem_hole.xml", R"(<item id="1" lv="1"/><item id="2" lv="10"/><item id="3" lv="20"/>
        <item id="4" lv="30"/><item id="5" lv="40"/><item id="6" lv="50"/>)");
    writeXml("gem_wear.xml", R"(<item id="1" type1="1" type2="3" type3="2" type4="0" type5="0"/>)");
    // Gems that meet the "Four at 5" row also meet the last one, which asks for a single gem of
    // the same level. The two rows with id 2 differ in level, count and stat, so it shows which of
    // them is in use.
    writeXml("gem_activate.xml", R"(
        <item id="1" level="3" num="6" desc="Six at 3" type="att" value="20"/>
        <item id="2" level="5" num="4" desc="Four at 5" type="hp" value="100"/>
        <item id="2" level="9" num="1" desc="ignored" type="def" value="15"/>
        <item id="3" level="5" num="1" desc="shadowed" type="nosuch" value="5"/>)");
    hero(KNIGHT, 1, 20);
    hero(MAGE, 1, 30);
    hero(SCOUT, 0, 5);
}

void GemEnv::own(int32_t worldId, int32_t cfgId, int32_t count) {
    testsupport::ownItem<Module::Item::Record::ItemBase>(*ItemManager::getInstance(), worldId, cfgId, 0, 0, 0, count);
}

int32_t GemEnv::owned(int32_t cfgId) { return ItemManager::getInstance()->get_num_by_cfg_id(cfgId); }

void GemEnv::hero(int32_t id, int32_t team, int32_t lv) {
    // The hero's kind is 10 plus the id, which must match a row of the hero table: KNIGHT, id 1,
    // uses kind 11.
    testsupport::ownHero<Module::YingLingNew::Start::model::vo::MercBaseInfo>(*YLStartManager::getInstance(), id,
                                                                              10 + id, team, lv);
}

// Each call builds a complete new record, so gems and values from an earlier call do not carry
// over. An empty list means a hero with no gems.
std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> GemEnv::stats(int32_t id, int32_t att, int32_t def, int32_t maxHp,
                                                                 const std::vector<int32_t>& gems) {
    auto info = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
    info->a_mercId = static_cast<uint32_t>(id);
    info->h_att = att;
    info->i_def = def;
    info->e_maxHp = maxHp;
    info->d_hp = maxHp;
    // Starts from an empty list, so that the record holds exactly the gems passed in, in hole
    // order.
    info->q_stone.clear();
    for (int32_t g : gems) {
        auto stone = std::make_shared<Socket::yinglingCmd::SCMD1501Stone>();
        stone->a_stoneId = Socket::Int16(g);
        info->q_stone.push_back(std::move(stone));
    }
    // The record goes in through the controller and is read back from the manager by statsOf.
    Module::YingLingNew::Start::controller::YLStartController::getInstance()->setMercEx({info});
    return info;
}

std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> GemEnv::statsOf(int32_t id) {
    return YLStartManager::getInstance()->getExInfoByMercId(static_cast<Socket::MercId>(id));
}

// A hero without a record gives an empty list. A missing stone, or one without an id, becomes 0,
// so the gems after it keep their positions.
std::vector<int32_t> GemEnv::gemsOf(int32_t id) {
    std::vector<int32_t> out;
    if (auto info = statsOf(id))
        for (const auto& s : info->q_stone) out.push_back(s && s->a_stoneId.has_value() ? s->a_stoneId->value : 0);
    return out;
}

void GemEnv::connect() {
    // A failed ASSERT leaves only this function, and the calling test runs on.
    ASSERT_TRUE(session.connect());
    session.peer().knowClientMessage(1524, Socket::yinglingCmd::CCMD1524::describe());
    session.peer().knowClientMessage(1525, Socket::yinglingCmd::CCMD1525::describe());
    velmora::features::install_gem();
    // The result is not used. The call makes sure that the controller exists before a test raises
    // its events.
    Module::gem::controller::GemCtrl::getInstance();
}

}  // namespace gemtest
