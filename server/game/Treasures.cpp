/*
 * Works out what strengthening or washing a treasure does, without touching the bag.
 * TreasureTables is filled first, by load from the XML tables and by readItemRow once for each row
 * of the item table; strengthen and wash then check a request against it and the bag. Both return
 * a Change that holds either a refusal or copies of the altered records, the ids used up and the
 * diamonds due. Applying that Change is left to the caller.
 */
#include "server/game/Treasures.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <random>
#include <set>

#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "net/Socket/itemCmd/SCMDItemBase.h"
#include "platform/runtime/lang/Value.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace item = Socket::itemCmd;

namespace {

constexpr int32_t TYPE_MATERIAL = 2, KIND_WASH_STONE = 7;
constexpr int32_t TOP_QUALITY = 6;

// Kinds 1 and 2 have their own experience columns and the rest share the third: kind 4 of quality
// 5 is looked up under 35, the column "exp35".
int32_t kindDigit(int32_t kind) { return kind == 1 || kind == 2 ? kind : 3; }

Treasures::Change refused(int32_t code, std::string why) {
    Treasures::Change change;
    change.code = code;
    change.refused = std::move(why);
    return change;
}

// Null when the bag lacks the id; null records in the list are skipped.
std::shared_ptr<item::SCMDItemBase> recordOf(const item::SCMD1200& bag, int32_t worldId) {
    for (const auto& record : bag.item_list)
        if (record && record->a_world_id == worldId) return record;
    return nullptr;
}

}  // namespace

// Each table is optional and leaves its map empty when it cannot be read. Negative numbers become
// 0, and an absent column reads as 0 too, which need treats as a level that cannot be left.
TreasureTables TreasureTables::load(const std::string& dataFolder) {
    TreasureTables tables;
    const std::filesystem::path folder(dataFolder);
    pugi::xml_document doc;
    if (readServedTable((folder / EXP).string(), doc))
        for (const auto& row : doc.document_element().children("item"))
            for (int32_t kind = 1; kind <= 3; ++kind)
                for (int32_t quality = 2; quality <= TOP_QUALITY; ++quality) {
                    const std::string column = "exp" + std::to_string(kind) + std::to_string(quality);
                    tables.expNeed[row.attribute("id").as_int()][kind * 10 + quality] =
                        std::max(0, row.attribute(column.c_str()).as_int());
                }
    pugi::xml_document costs;
    if (readServedTable((folder / LOCK_COST).string(), costs))
        for (const auto& row : costs.document_element().children("item"))
            tables.lockCost[row.attribute("id").as_int()] = std::max(0, row.attribute("cost").as_int());
    pugi::xml_document attri;
    if (readServedTable((folder / ATTRI).string(), attri))
        for (const auto& row : attri.document_element().children("item"))
            tables.perLevel[row.attribute("id").as_int()].emplace_back(row.attribute("quality").as_int(),
                                                                       row.attribute("value").as_int());
    tables.washDiamonds = std::max(0, systemValue(readSystemValues(dataFolder), SYS_WASH_PRICE));
    return tables;
}

// Rows that are not maps are ignored. The order in which wash stones are met here is the order in
// which wash looks for a stack to spend.
void TreasureTables::readItemRow(const runtime::Value& row) {
    if (!row.isMap()) return;
    Definition definition;
    definition.type1 = row.get("type_1").toInt();
    definition.kind = row.get("type_2").toInt();
    definition.quality = row.get("quality").toInt();
    definition.eatExp = std::max(0, row.get("eat_exp").toInt());
    const int32_t id = row.get("id").toInt();
    items[id] = definition;
    if (definition.type1 == TYPE_MATERIAL && definition.kind == KIND_WASH_STONE) washStones.push_back(id);
}

// The 0 for an unknown level, column or quality outside 2 to 6 is what stops strengthen, so such a
// treasure counts as being at its top level.
int32_t TreasureTables::need(int32_t kind, int32_t quality, int32_t level) const {
    if (quality < 2 || quality > TOP_QUALITY) return 0;
    auto row = expNeed.find(level);
    if (row == expNeed.end()) return 0;
    auto column = row->second.find(kindDigit(kind) * 10 + quality);
    return column == row->second.end() ? 0 : column->second;
}

int64_t TreasureTables::carried(int32_t kind, int32_t quality, int32_t level) const {
    int64_t sum = 0;
    // Levels past the table's rows carry nothing more.
    const int32_t top = expNeed.empty() ? 0 : expNeed.rbegin()->first;
    // Stops below the level itself, since that level's need is not yet spent: with needs of 100,
    // 200 and 300 a level 3 treasure carries 300. The bound by the table's last row also keeps an
    // absurd level from making this loop long.
    for (int32_t n = 1; n < level && n <= top; ++n) sum += need(kind, quality, n);
    return sum;
}

const TreasureTables::Definition* TreasureTables::find(int32_t id) const {
    auto it = items.find(id);
    return it == items.end() ? nullptr : &it->second;
}

// Gives zeros for an unknown item, one that is not a treasure, a level of 0 or less, or a kind
// without rows. A row worth 12 at level 5 gives 60.
TreasureTables::Gain TreasureTables::levelGain(int32_t id, int32_t level) const {
    Gain gain;
    const Definition* definition = find(id);
    if (!definition || definition->type1 != TYPE_TREASURE || level <= 0) return gain;
    auto rows = perLevel.find(definition->kind);
    if (rows == perLevel.end()) return gain;
    for (const auto& [quality, value] : rows->second) {
        if (quality != definition->quality) continue;
        const int64_t by = int64_t(value) * level;
        if (definition->kind == 1)
            gain.att = by;
        else if (definition->kind == 2)
            gain.def = by;
        else if (definition->kind == 3 || definition->kind == 4)
            gain.hp = by;
        break;
    }
    return gain;
}

// All checks come before the Change is built, so one bad item refuses the whole request and uses
// up nothing.
Treasures::Change Treasures::strengthen(const TreasureTables& tables, const item::SCMD1200& bag, int32_t worldId,
                                        const std::vector<int32_t>& fed) {
    const auto record = recordOf(bag, worldId);
    const auto* definition = record ? tables.find(valueOf(record->b_cfg_id)) : nullptr;
    if (!record || !definition || definition->type1 != TreasureTables::TYPE_TREASURE || record->c_role_id == 0)
        return refused(CODE_REFUSED, "没有这件穿戴中的宝物。");
    if (fed.empty()) return refused(CODE_REFUSED, "请选择要吞噬的物品。");
    if (fed.size() > size_t(MAX_FED)) return refused(CODE_REFUSED, "一次吞噬的物品过多。");
    const int32_t level = valueOf(record->g_strong);
    if (tables.need(definition->kind, definition->quality, level) == 0)
        return refused(CODE_REFUSED, "宝物已达到最高等级。");
    int64_t gained = 0;
    // Catches an id sent twice, which would otherwise give its experience twice for one item.
    std::set<int32_t> seen;
    for (int32_t id : fed) {
        const auto eaten = recordOf(bag, id);
        const auto* eatenDefinition = eaten ? tables.find(valueOf(eaten->b_cfg_id)) : nullptr;
        // An item cannot be fed to itself, and worn items or those in state 2 are refused too.
        if (id == worldId || !seen.insert(id).second || !eaten || !eatenDefinition || eaten->c_role_id != 0 ||
            valueOf(eaten->e_state) == 2)
            return refused(CODE_REFUSED, "所选物品不能被吞噬。");
        gained += eatenDefinition->eatExp + std::max(0, eaten->j_exp);
        if (eatenDefinition->type1 == TreasureTables::TYPE_TREASURE && valueOf(eaten->g_strong) > 1)
            gained += tables.carried(eatenDefinition->kind, eatenDefinition->quality, valueOf(eaten->g_strong));
    }
    Change change;
    change.consumed.assign(fed.begin(), fed.end());
    auto raised = std::make_shared<item::SCMDItemBase>(*record);
    int64_t exp = std::max(0, record->j_exp) + gained;
    int32_t lv = level;
    // With needs of 100 and 200 for levels 1 and 2, 350 experience raises level 1 to 3 and leaves
    // 50. The test for a need above 0 ends the loop at the top level, where a need of 0 would be
    // covered forever; experience left there stays in j_exp.
    for (int32_t need = tables.need(definition->kind, definition->quality, lv); need > 0 && exp >= need;
         need = tables.need(definition->kind, definition->quality, lv)) {
        exp -= need;
        ++lv;
    }
    raised->g_strong = Socket::Int16(static_cast<int16_t>(std::min<int32_t>(lv, INT16_MAX)));
    raised->j_exp = static_cast<int32_t>(std::min<int64_t>(exp, INT32_MAX));
    change.treasure = raised;
    return change;
}

// Type 1 pays with a wash stone and type 2 with washDiamonds, and the price for the locks is due
// in diamonds either way. The stone is looked for before the diamonds are compared, so a request
// lacking both is refused for the stone.
Treasures::Change Treasures::wash(const TreasureTables& tables, const item::SCMD1200& bag, int64_t diamondsHeld,
                                  int32_t worldId, int32_t type,
                                  const std::vector<std::pair<int32_t, int32_t>>& locked) {
    const auto record = recordOf(bag, worldId);
    const auto* definition = record ? tables.find(valueOf(record->b_cfg_id)) : nullptr;
    if (!record || !definition || definition->type1 != TreasureTables::TYPE_TREASURE || record->c_role_id == 0)
        return refused(CODE_REFUSED, "没有这件穿戴中的宝物。");
    if (type != 1 && type != 2) return refused(CODE_REFUSED, "没有这种洗练方式。");
    if (record->i_attri.empty()) return refused(CODE_REFUSED, "该宝物没有可以洗练的属性。");
    // Each locked pair keeps one attribute of that type and value.
    std::vector<bool> kept(record->i_attri.size(), false);
    int32_t locks = 0;
    // A pair marks one attribute not yet kept, so two equal attributes need the pair twice. A pair
    // that matches nothing is passed over and does not raise the lock price.
    for (const auto& [lockType, lockValue] : locked)
        for (size_t i = 0; i < record->i_attri.size(); ++i) {
            const auto& attri = record->i_attri[i];
            if (kept[i] || !attri || valueOf(attri->type) != lockType || valueOf(attri->value) != lockValue) continue;
            kept[i] = true;
            ++locks;
            break;
        }
    if (locks == int32_t(record->i_attri.size())) return refused(CODE_REFUSED, "所有属性都已锁定，无需洗练。");
    // A lock count without a row in the table adds no diamonds.
    auto cost = tables.lockCost.find(locks);
    int64_t diamonds = cost == tables.lockCost.end() ? 0 : cost->second;
    Change change;
    if (type == 1) {
        std::shared_ptr<item::SCMDItemBase> stack;
        for (int32_t id : tables.washStones)
            for (const auto& held : bag.item_list)
                if (!stack && held && valueOf(held->b_cfg_id) == id && held->c_role_id == 0 &&
                    valueOf(held->f_stack_num) > 0)
                    stack = held;
        if (!stack) return refused(CODE_REFUSED, "洗练石不足。");
        // The last stone of a stack is reported as consumed; from a larger stack a copy goes out
        // with one less.
        if (valueOf(stack->f_stack_num) == 1) {
            change.consumed.push_back(stack->a_world_id);
        } else {
            change.stone = std::make_shared<item::SCMDItemBase>(*stack);
            change.stone->f_stack_num = Socket::Int16(static_cast<int16_t>(valueOf(stack->f_stack_num) - 1));
        }
    } else {
        diamonds += tables.washDiamonds;
    }
    if (diamondsHeld < diamonds) return refused(CODE_NO_DIAMONDS, "钻石不足。");
    change.diamonds = diamonds;
    // The draw follows the treasure's state, so a retried wash rolls the same.
    std::vector<uint32_t> state{uint32_t(worldId), uint32_t(valueOf(record->g_strong)), uint32_t(record->j_exp)};
    for (const auto& attri : record->i_attri) state.push_back(uint32_t(attri ? valueOf(attri->value) : 0));
    // The seed holds the old attribute values, so a wash that changes them also changes the next
    // roll. Kept attributes draw nothing, so other locks shift the draws of the rest. The standard
    // fixes mt19937's output but not the distribution's, so another standard library may roll
    // differently.
    std::seed_seq seed(state.begin(), state.end());
    std::mt19937 random(seed);
    auto washed = std::make_shared<item::SCMDItemBase>(*record);
    for (size_t i = 0; i < washed->i_attri.size(); ++i) {
        if (kept[i] || !washed->i_attri[i]) continue;
        // The copied record may still share its attribute objects with the bag, so each one is
        // copied before it is changed.
        auto attri = std::make_shared<item::SCMDItemAttri>(*washed->i_attri[i]);
        const int32_t top = std::max(1, valueOf(attri->x_max));
        // The draw runs from a tenth of the maximum, at least 1, up to the maximum. With x_max 100
        // that is 10 to 100, and the grade below comes out as 2 for 24, 3 for 25, 5 for 75 and 6
        // for 100.
        const int32_t value = std::uniform_int_distribution<int32_t>(std::max(1, top / 10), top)(random);
        attri->value = Socket::Int16(static_cast<int16_t>(value));
        // The grade follows the share of the maximum: 2 up to a fifth, 6 at the top.
        attri->w_quality = Socket::Int8(static_cast<int8_t>(std::min(TOP_QUALITY, 2 + (value * 4) / top)));
        washed->i_attri[i] = attri;
    }
    change.treasure = washed;
    return change;
}

}  // namespace server::game
