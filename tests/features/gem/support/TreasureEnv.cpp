/*
 * Prepares the item, hero and treasure tables, two heroes with stats, and the helpers that
 * treasure tests use to add records and look at what was sent. Items and heroes are written
 * straight into the managers' dictionaries, while stats records pass through the hero controller.
 * SetUp leaves the bag empty, so a test adds its own items and, where needed, their attributes.
 * After connect, requests go to the loopback peer, and frames returns them as hex text for exact
 * comparison.
 */
#include "tests/features/gem/support/TreasureEnv.h"

#include <algorithm>
#include <cstdio>

#include "core/Config/ConfigManager.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/itemCmd/CCMD1215.h"
#include "net/Socket/itemCmd/CCMD1241.h"
#include "net/Socket/itemCmd/CCMD1242.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Seams/FeatureModule.h"

VELMORA_FEATURE_MODULE_DECLARATION(gem)

namespace treasuretest {

using Module::Item::Main::ItemManager;
using Module::YingLingNew::Start::model::YLStartManager;
using runtime::Value;

namespace {

// The extra fields are applied last, so a key given there replaces the basic one. A stat that is
// not passed is absent from the row altogether, not zero.
Value item(int32_t id, const std::string& name, int32_t type1, int32_t type2, int32_t quality, int32_t level,
           runtime::Map extra = {}) {
    runtime::Map fields{{"id", id},           {"name", name},   {"type_1", type1}, {"type_2", type2},
                        {"quality", quality}, {"level", level}, {"item_icon", id}};
    for (auto& [k, v] : extra) fields[k] = v;
    return Value::object(std::move(fields));
}

}  // namespace

void TreasureEnv::writeXml(const std::string& file, const std::string& rows) {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
}

void TreasureEnv::SetUp() {
    FeatureStage::SetUp();
    // Without a ready stage the tables and heroes below are not set up, and a derived fixture must
    // check ready() for itself.
    if (!ready()) return;
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml",
                 R"(<sys><item id="147" value="[7101, 7102]"/><item id="144" value="50"/></sys>)");
    writeXml("sys_open.xml", "");
    writeXml("main_role_index.xml", "");
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + ItemManager::ITEM_FILE,
                 amf3Table({item(SWORD3, "Sword", 8, 1, 3, 1, {{"att", 100}, {"eat_exp", 5}}),
                            item(ORB4, "Orb", 8, 3, 4, 1, {{"hp", 500}, {"eat_exp", 7}}),
                            item(SHIELD4, "Shield", 8, 2, 4, 1, {{"def", 60}, {"eat_exp", 3}}),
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
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + YLStartManager::INIT_FILE,
                 amf3Table({kind(11, "Knight"), kind(12, "Mage")}));
    // The ids have a gap at 3, and row 4 has no "exp34", so lookups can meet both a missing row
    // and a missing column.
    writeXml("treasure_exp.xml", R"(<item id="1" exp13="10" exp34="40"/><item id="2" exp13="20" exp34="60"/>
        <item id="4" exp13="999"/>)");
    // The first two rows share id, quality and stat but differ in value, 12 against 99, so a
    // result tells which of them was used.
    writeXml("treasure_attri.xml", R"(<item id="1" quality="3" type="att" value="12"/>
        <item id="1" quality="3" type="att" value="99"/><item id="3" quality="4" type="hp" value="50"/>)");
    writeXml("treasure_lock_attri.xml", R"(<item id="7001" level="1" type1="att" value1="5" type2="0" value2="0"/>)");
    writeXml("treasure_lock_cost.xml", R"(<item id="0" cost="0"/><item id="1" cost="10"/><item id="2" cost="30"/>
        <item id="3" cost="60"/><item id="4" cost="100"/>)");
    // The descriptions agree with the "is_stack" counts of the two piece items above, 10 and 5.
    writeXml("treasure_compose.xml", R"(<item id="7201" cfg="7001" des="Ten pieces"/>
        <item id="7202" cfg="7002" des="Five shards"/>)");
    // KNIGHT stands in line-up 1 and MAGE outside it, so tests have a hero of each sort, and both
    // have a stats record.
    hero(KNIGHT, 1, 20);
    hero(MAGE, 0, 30);
    stats(KNIGHT, 300, 120, 2000);
    stats(MAGE, 200, 80, 1500);
}

// Writes directly into the bag's dictionary and sends no event, so an open page has to be told
// separately. Using a world id again replaces the earlier record. The returned pointer is the
// stored record itself, so a test can go on changing it, for example with attri.
std::shared_ptr<Module::Item::Record::ItemBase> TreasureEnv::own(int32_t worldId, int32_t cfgId, int32_t count,
                                                                 int32_t strong, int32_t exp, int32_t role) {
    auto base = std::make_shared<Module::Item::Record::ItemBase>();
    base->world_id = worldId;
    base->cfg_id = cfgId;
    base->stack_num = count;
    base->strong = strong;
    base->exp = exp;
    base->role_id = role;
    ItemManager::getInstance()->baseDic()[worldId] = base;
    return base;
}

// Attributes are appended, so their order is the order of the calls. The maximum is set to twice
// the value: an attribute of 30 gets a maximum of 60, which leaves it half full.
void TreasureEnv::attri(Module::Item::Record::ItemBase& base, int32_t type, int32_t value, int32_t quality) {
    auto a = std::make_shared<Socket::itemCmd::SCMDItemAttri>();
    a->type = Socket::Int8(type);
    a->value = Socket::Int16(value);
    a->w_quality = Socket::Int8(quality);
    a->x_max = Socket::Int16(value * 2);
    base.attri.push_back(std::move(a));
}

// Stores a new record under the hero's id, replacing any earlier one. The kind is 10 plus the id,
// which matches rows 11 and 12 of the hero table, and the position equals the id.
void TreasureEnv::hero(int32_t id, int32_t team, int32_t lv) {
    auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
    merc->mercId = static_cast<Socket::MercId>(id);
    merc->mercCfgId = 10 + id;
    merc->mercLv = lv;
    merc->isChuZhan = team;
    merc->pos = id;
    YLStartManager::getInstance()->baseMercDic()[merc->mercId] = merc;
}

void TreasureEnv::stats(int32_t id, int32_t att, int32_t def, int32_t hp) {
    auto info = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
    info->a_mercId = static_cast<uint32_t>(id);
    info->h_att = att;
    info->i_def = def;
    info->e_maxHp = hp;
    // Current health equals the maximum, so the hero starts at full health.
    info->d_hp = hp;
    Module::YingLingNew::Start::controller::YLStartController::getInstance()->setMercEx({info});
}

void TreasureEnv::connect() {
    // If the connection fails, the assertion leaves only this function, so neither the messages
    // nor the module are set up while the calling test carries on.
    ASSERT_TRUE(session.connect());
    session.peer().knowClientMessage(1241, Socket::itemCmd::CCMD1241::describe());
    session.peer().knowClientMessage(1242, Socket::itemCmd::CCMD1242::describe());
    session.peer().knowClientMessage(1215, Socket::itemCmd::CCMD1215::describe());
    velmora::features::install_gem();
}

// Gives each sent frame with one of the wanted ids as a line of hex bytes, in sending order. The
// frames are taken from the session before they are filtered, so those with other ids are gone as
// well; ask for all the ids of interest in one call.
std::vector<std::string> TreasureEnv::frames(std::initializer_list<int32_t> ids) {
    std::vector<std::string> out;
    for (const auto& f : session.takeSent()) {
        if (std::find(ids.begin(), ids.end(), f.id) == ids.end()) continue;
        std::string line;
        // Exactly enough for two hex digits, a space and the closing zero: byte 15 becomes "0F "
        // in four characters.
        char byte[4];
        for (uint8_t b : f.frame) {
            std::snprintf(byte, sizeof byte, "%02X ", b);
            line += byte;
        }
        // Removes the space after the last byte. The check is needed because pop_back on an empty
        // string is undefined.
        if (!line.empty()) line.pop_back();
        out.push_back(line);
    }
    return out;
}

}  // namespace treasuretest
