/*
 * Decides what happens when one fairy of a bag eats others, without changing the bag. The level
 * rows come from a served XML table and the set of item definitions that count as fairies is
 * filled row by row from the item table; feeding needs both. A feed picks the fairies out of the
 * bag, checks the fed one and then each food, adds up the experience and raises a copy through the
 * levels.
 */
#include "server/game/FairyFeeding.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <pugixml.hpp>
#include <stdexcept>

#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/itemCmd/SCMDItemBase.h"
#include "platform/runtime/lang/Value.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace fs = std::filesystem;

FairyTables FairyTables::load(const std::string& dataFolder) {
    FairyTables tables;
    const fs::path root(dataFolder);
    pugi::xml_document doc;
    if (readServedTable((root / LEVEL_TABLE).string(), doc))
        for (const auto& row : doc.document_element().children("item"))
            tables.levels[row.attribute("id").as_int()][row.attribute("lv").as_int()] = {
                row.attribute("exp").as_int(), row.attribute("eat_exp").as_int()};
    return tables;
}

// Until the item rows have been passed through here the set is empty, and feed() finds no fairy in
// any bag.
void FairyTables::readItemRow(const runtime::Value& row) {
    if (row.isMap() && row.get("type_1").toInt() == TYPE_FAIRY) fairies.insert(row.get("id").toInt());
}

const FairyTables::Level* FairyTables::level(int32_t id, int32_t lv) const {
    auto fairy = levels.find(id);
    if (fairy == levels.end()) return nullptr;
    auto row = fairy->second.find(lv);
    return row == fairy->second.end() ? nullptr : &row->second;
}

FairyFeeding::Change FairyFeeding::feed(const Socket::itemCmd::SCMD1200& bag, int32_t worldId,
                                        const std::vector<int32_t>& food) const {
    // The bag's fairies now.
    std::map<int32_t, std::shared_ptr<Socket::itemCmd::SCMDItemBase>> fairies;
    // Keyed by world id for the lookups below; the pointers are still the bag's own items.
    for (const auto& item : bag.item_list)
        if (item && mTables.fairies.count(valueOf(item->b_cfg_id))) fairies[item->a_world_id] = item;
    Change change;
    auto refuse = [&](int32_t code, std::string why) {
        change.code = code;
        change.refused = std::move(why);
        return change;
    };
    auto target = fairies.find(worldId);
    if (target == fairies.end()) return refuse(CODE_FAIRY_REFUSED, "没有这个精灵。");
    // A copy takes the new level and experience, so the bag's own item keeps its old values.
    auto fed = std::make_shared<Socket::itemCmd::SCMDItemBase>(*target->second);
    const int32_t cfg = valueOf(fed->b_cfg_id);
    const auto* now = mTables.level(cfg, valueOf(fed->g_strong));
    if (!now || now->exp == 0) return refuse(CODE_FAIRY_REFUSED, "精灵已达到最高等级。");
    if (food.empty()) return refuse(CODE_FOOD_REFUSED, "没有选择喂养的精灵。");

    int64_t gain = 0;
    std::set<int32_t> seen;
    for (int32_t id : food) {
        auto it = fairies.find(id);
        // The insert comes last and fails for an id listed twice, so one fairy cannot be counted
        // as two. One bad food refuses the whole feed.
        if (id == worldId || it == fairies.end() || it->second->c_role_id != 0 || !seen.insert(id).second)
            return refuse(CODE_FOOD_REFUSED, "精灵" + std::to_string(id) + "无法用于喂养。");
        const auto& eaten = *it->second;
        // As the client's preview counts it: a fairy without a level row is worth nothing.
        if (const auto* row = mTables.level(valueOf(eaten.b_cfg_id), valueOf(eaten.g_strong)))
            gain += row->eat_exp + static_cast<int64_t>(eaten.j_exp);
    }

    // With 100 needed at level 1, 200 at level 2 and 0 at level 3, a level 1 fairy holding 50 that
    // gains 120 has 170 and ends at level 2 with 70. Gaining 300 it has 350, passes both levels
    // and ends at level 3 with 0.
    int32_t lv = valueOf(fed->g_strong);
    int64_t exp = std::max<int64_t>(0, fed->j_exp) + std::max<int64_t>(0, gain);
    // The table's chain ends at the first level without a row or with nothing to the next.
    while (const auto* row = mTables.level(cfg, lv)) {
        if (row->exp <= 0) {
            exp = 0;
            break;
        }
        // The level is sent as 16 bits, so the climb stops at that type's maximum.
        if (exp < row->exp || lv == std::numeric_limits<int16_t>::max()) break;
        exp -= row->exp;
        ++lv;
    }
    fed->g_strong = Socket::Int16(lv);
    fed->j_exp = static_cast<int32_t>(std::min<int64_t>(exp, std::numeric_limits<int32_t>::max()));
    change.fed = fed;
    change.eaten = food;
    return change;
}

}  // namespace server::game
