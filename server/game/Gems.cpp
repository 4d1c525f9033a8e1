/*
 * Turns gem requests into edits of a hero's stats record, together with bag frames and item
 * grants. The two tables are filled separately: load reads the hole levels, while readItemRow is
 * fed item rows one by one and keeps the gems. The three actions look definitions up there and
 * finish their checks before changing anything, so a refusal carries only its reason. The bag is
 * never edited here: stacks used up or lowered are described by the frames in `taken`, and gems to
 * hand out are listed in `given`.
 */
#include "server/game/Gems.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>

#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/itemCmd/SCMD1202.h"
#include "net/Socket/itemCmd/SCMDItemBase.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1501Stone.h"
#include "platform/runtime/lang/ClampedSum.h"
#include "platform/runtime/lang/Value.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace item = Socket::itemCmd;
namespace hero = Socket::yinglingCmd;

GemTables GemTables::load(const std::string& dataFolder) {
    GemTables tables;
    pugi::xml_document doc;
    if (!readServedTable((std::filesystem::path(dataFolder) / HOLES).string(), doc)) return tables;
    for (const auto& row : doc.document_element().children("item"))
        tables.holeLevels[row.attribute("id").as_int()] = row.attribute("lv").as_int();
    return tables;
}

void GemTables::readItemRow(const runtime::Value& row) {
    if (!row.isMap() || row.get("type_1").toInt() != TYPE_GEM) return;
    Gem gem;
    gem.kind = row.get("type_2").toInt();
    // The row's fixed attributes, as the client reads them into the definition's stats.
    for (const auto& [name, value] : {std::pair{"type1", "value1"}, std::pair{"type2", "value2"}}) {
        // A stat named in both slots keeps the second value instead of a sum, and a stat other
        // than these three is ignored.
        if (!row.has(name)) continue;
        const std::string stat = row.get(name).toString();
        const int32_t v = row.get(value).toInt();
        if (stat == "att")
            gem.att = v;
        else if (stat == "def")
            gem.def = v;
        else if (stat == "hp")
            gem.hp = v;
    }
    gem.pieces = row.get("is_stack").toInt();
    gem.product = row.get("combine").toInt();
    gems[row.get("id").toInt()] = gem;
}

int32_t GemTables::openHoles(int32_t heroLevel) const {
    // Searching from the top makes the first hole that fits the answer. With levels 1, 10 and 20
    // for holes 1 to 3 and higher ones after, a level 15 hero gets 2. A hole without a row needs
    // level 0.
    for (int32_t n = HOLE_COUNT; n >= 1; --n) {
        auto it = holeLevels.find(n);
        if (heroLevel >= (it == holeLevels.end() ? 0 : it->second)) return n;
    }
    return 0;
}

const GemTables::Gem* GemTables::gem(int32_t id) const {
    auto it = gems.find(id);
    return it == gems.end() ? nullptr : &it->second;
}

int32_t heldOf(const item::SCMD1200& bag, int32_t definition) {
    // Summed in 64 bits and capped at the end, so many stacks cannot wrap the total; a negative
    // stack counts as empty.
    int64_t held = 0;
    for (const auto& record : bag.item_list)
        if (record && valueOf(record->b_cfg_id) == definition && record->c_role_id == 0)
            held += std::max<int32_t>(0, valueOf(record->f_stack_num));
    return static_cast<int32_t>(std::min<int64_t>(held, INT32_MAX));
}

std::vector<std::vector<uint8_t>> takeFromBag(const item::SCMD1200& bag, int32_t definition, int32_t count) {
    // Checking the total first means the loop below always reaches `count`, so no partial taking
    // is ever framed.
    if (count <= 0 || heldOf(bag, definition) < count) return {};
    auto lowered = std::make_shared<item::SCMD1200>();
    lowered->item_list.clear();
    auto gone = std::make_shared<item::SCMD1202>();
    gone->item_list.clear();
    for (const auto& record : bag.item_list) {
        if (count <= 0) break;
        if (!record || valueOf(record->b_cfg_id) != definition || record->c_role_id != 0) continue;
        const int32_t stack = std::max<int32_t>(0, valueOf(record->f_stack_num)), taken = std::min(stack, count);
        // An empty stack would otherwise pass the `taken == stack` test and be reported as used
        // up.
        if (taken == 0) continue;
        count -= taken;
        if (taken == stack) {
            gone->item_list.push_back(record->a_world_id);
            continue;
        }
        // The bag shares its records by pointer, so the lowered stack goes on a copy. Taking 5
        // from stacks of 3 and 4 lists the first as gone and sends the second with 2 left.
        auto kept = std::make_shared<item::SCMDItemBase>(*record);
        kept->f_stack_num = Socket::Int16(static_cast<int16_t>(stack - taken));
        lowered->item_list.push_back(kept);
    }
    std::vector<std::vector<uint8_t>> frames;
    if (!lowered->item_list.empty()) frames.push_back(frameOf(lowered));
    if (!gone->item_list.empty()) frames.push_back(frameOf(gone));
    return frames;
}

namespace {

void addStats(hero::SCMD1501Info& stats, const GemTables::Gem& gem, int64_t sign) {
    stats.h_att = runtime::clampedAdd(stats.h_att, sign * gem.att);
    stats.i_def = runtime::clampedAdd(stats.i_def, sign * gem.def);
    stats.e_maxHp = runtime::clampedAdd(stats.e_maxHp, sign * gem.hp);
}

Gems::Change refused(std::string why) {
    Gems::Change change;
    change.refused = std::move(why);
    return change;
}

bool isGem(const std::shared_ptr<hero::SCMD1501Stone>& stone, int32_t id) {
    return stone && stone->a_stoneId.has_value() && stone->a_stoneId->value == id;
}

}  // namespace

Gems::Change Gems::inlay(const GemTables& tables, hero::SCMD1501Info& stats, int32_t heroLevel,
                         const item::SCMD1200& bag, int32_t gem) {
    const GemTables::Gem* wanted = tables.gem(gem);
    if (!wanted) return refused("这不是宝石。");
    if (heldOf(bag, gem) < 1) return refused("背包里没有这种宝石。");
    // Each list entry fills one hole, so the size is the number of holes in use.
    if (static_cast<int32_t>(stats.q_stone.size()) >= tables.openHoles(heroLevel))
        return refused("该英灵没有空余的宝石孔。");
    // Kinds are compared, not ids, so two different gems of one kind together block a third. A
    // stone whose id has no definition counts towards no kind.
    const auto sameKind = std::count_if(stats.q_stone.begin(), stats.q_stone.end(), [&](const auto& stone) {
        const GemTables::Gem* worn =
            stone && stone->a_stoneId.has_value() ? tables.gem(stone->a_stoneId->value) : nullptr;
        return worn && worn->kind == wanted->kind;
    });
    if (sameKind >= 2) return refused("该英灵已镶嵌两颗同类宝石。");
    Change change;
    change.taken = takeFromBag(bag, gem, 1);
    auto stone = std::make_shared<hero::SCMD1501Stone>();
    stone->a_stoneId = Socket::Int16(static_cast<int16_t>(gem));
    stats.q_stone.push_back(stone);
    addStats(stats, *wanted, 1);
    change.statsChanged = true;
    return change;
}

Gems::Change Gems::remove(const GemTables& tables, hero::SCMD1501Info& stats, int32_t gem) {
    auto& stones = stats.q_stone;
    auto first = std::find_if(stones.begin(), stones.end(), [&](const auto& stone) { return isGem(stone, gem); });
    if (first == stones.end()) return refused("该英灵没有镶嵌这种宝石。");
    stones.erase(first);
    // A gem without a definition is still taken off and given back; only the stats stay as they
    // are.
    if (const GemTables::Gem* worn = tables.gem(gem)) addStats(stats, *worn, -1);
    Change change;
    change.given.emplace_back(gem, 1);
    change.statsChanged = true;
    return change;
}

Gems::Change Gems::compose(const GemTables& tables, const item::SCMD1200& bag, int32_t gem, int32_t times) {
    const GemTables::Gem* from = tables.gem(gem);
    if (!from) return refused("这不是宝石。");
    if (from->pieces < 1 || from->product < 1) return refused("该宝石无法继续合成。");
    if (times < 1) return refused("合成次数不对。");
    // The product needs 64 bits: 3 pieces times 1,000,000,000 exceeds an int32_t. Since heldOf
    // never returns more than INT32_MAX, a product that passes the check fits the cast below.
    const int64_t pieces = int64_t(from->pieces) * times;
    if (pieces > heldOf(bag, gem)) return refused("同类宝石数量不足，无法合成。");
    Change change;
    change.taken = takeFromBag(bag, gem, static_cast<int32_t>(pieces));
    // One product per composition: with 3 pieces and 2 times, 6 gems are taken and 2 given.
    change.given.emplace_back(from->product, times);
    return change;
}

}  // namespace server::game
