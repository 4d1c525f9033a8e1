/*
 * Loads the emblem tables and keeps one player's emblems in mItems, keyed by world id.
 * EmblemTables supplies the kinds, costs, caps and stat figures, and Emblems consults it before it
 * changes an item. Wearing is recorded on the item itself: c_role_id holds the role, and 0 means
 * it lies in the bag. The changing methods report back through a Step or Change, which carries
 * either a refusal text or copies of the changed items (for a sale, the removed ids). A refused
 * call leaves mItems as it was.
 */
#include "server/game/Emblems.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>
#include <vector>

#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/itemCmd/SCMDItemBase.h"
#include "platform/runtime/lang/Value.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace fs = std::filesystem;

// Fills costs, caps, attributes and gradeRates, each keyed by the row's id; a repeated id keeps
// its last row. The kinds are not read here but come row by row through readItemRow, and they must
// be present before an Emblems is built from a bag.
EmblemTables EmblemTables::load(const std::string& dataFolder) {
    EmblemTables tables;
    const fs::path root(dataFolder);
    pugi::xml_document doc;
    if (readServedTable((root / COST_TABLE).string(), doc))
        for (const auto& row : doc.document_element().children("item"))
            tables.costs[row.attribute("id").as_int()] = {
                row.attribute("type1").as_int(), row.attribute("type2").as_int(), row.attribute("type3").as_int()};
    pugi::xml_document stars;
    if (readServedTable((root / UPSTAR_TABLE).string(), stars))
        for (const auto& row : stars.document_element().children("item"))
            tables.caps[row.attribute("id").as_int()] = row.attribute("max_lv").as_int();
    pugi::xml_document info;
    if (readServedTable((root / INFO_TABLE).string(), info))
        for (const auto& row : info.document_element().children("item"))
            tables.attributes[row.attribute("id").as_int()] = {row.attribute("type").as_string(),
                                                               row.attribute("value").as_int()};
    pugi::xml_document grades;
    if (readServedTable((root / RANK_TABLE).string(), grades))
        for (const auto& row : grades.document_element().children("item"))
            tables.gradeRates[row.attribute("id").as_int()] = row.attribute("att_rate").as_double();
    return tables;
}

// An emblem without an attribute row gives nothing, and at most one of the three stats is set. For
// example, a value of 7 at g_strong 3 makes 21; a grade rate of 0.5 turns that into 31.5, cut to
// 31.
EmblemTables::Gives EmblemTables::gives(const Socket::itemCmd::SCMDItemBase& emblem) const {
    Gives out;
    auto row = attributes.find(valueOf(emblem.b_cfg_id));
    if (row == attributes.end()) return out;
    // The client's arithmetic: a 32-bit product, then the grade's rate.
    auto value = static_cast<int32_t>(static_cast<uint32_t>(int64_t(row->second.value) * valueOf(emblem.g_strong)));
    // The clamp comes before the cast because converting a double outside the int32 range is
    // undefined.
    if (auto rate = gradeRates.find(valueOf(emblem.h_rank)); rate != gradeRates.end())
        value = static_cast<int32_t>(
            std::clamp(double(value) * (rate->second + 1.0), double(INT32_MIN), double(INT32_MAX)));
    if (row->second.type == "att")
        out.att = value;
    else if (row->second.type == "def")
        out.def = value;
    else if (row->second.type == "hp")
        out.hp = value;
    return out;
}

void EmblemTables::readItemRow(const runtime::Value& row) {
    if (!row.isMap() || row.get("type_1").toInt() != TYPE_EMBLEM) return;
    kinds[row.get("id").toInt()] = row.get("type_2").toInt();
}

// Takes from the bag only the items whose configuration id has a kind, so other items never enter
// mItems. The later kinds.at() calls lean on this, as at() throws for an unknown id.
Emblems::Emblems(const Socket::itemCmd::SCMD1200* bag, const EmblemTables& tables) : mTables(tables) {
    if (!bag) return;
    for (const auto& item : bag->item_list)
        if (item && mTables.kinds.count(valueOf(item->b_cfg_id)))
            mItems[item->a_world_id] = std::make_shared<Socket::itemCmd::SCMDItemBase>(*item);
}

// Raises an emblem by one level. Gold is only compared here, so the caller has to deduct
// step.cost.
Emblems::Step Emblems::strengthen(int32_t worldId, int64_t gold) {
    Step step;
    auto it = mItems.find(worldId);
    if (it == mItems.end()) {
        step.refused = "没有这个徽章。";
        return step;
    }
    auto& item = it->second;
    const int32_t cfg = valueOf(item->b_cfg_id);
    const int32_t level = valueOf(item->g_strong);
    // With a cap of 10, level 9 may still rise to 10, and the next call is refused.
    if (auto cap = mTables.caps.find(cfg); cap != mTables.caps.end() && (level >= TOP_LEVEL || level >= cap->second)) {
        step.refused = "徽章已达到最高等级。";
        return step;
    }
    const int32_t kind = mTables.kinds.at(cfg);
    auto row = mTables.costs.find(level);
    // The row is that of the current level, not the one to be reached. Kind 2 at level 4 reads row
    // 4, index 1, which is type2; no row or a kind outside 1 to 3 costs 0.
    step.cost = row != mTables.costs.end() && kind >= 1 && kind <= 3 ? row->second[kind - 1] : 0;
    if (step.cost > gold) {
        step.refused = "金币不足。";
        step.goldShort = true;
        return step;
    }
    item->g_strong = Socket::Int16(level + 1);
    step.item = std::make_shared<Socket::itemCmd::SCMDItemBase>(*item);
    return step;
}

// A role wears one emblem of a kind, so putting one on returns the previous one of that kind to
// the bag.
Emblems::Change Emblems::wear(int32_t role, int32_t worldId) {
    Change change;
    auto it = mItems.find(worldId);
    if (it == mItems.end()) {
        change.refused = "没有这个徽章。";
        return change;
    }
    auto& item = it->second;
    if (item->c_role_id != 0) {
        change.refused = item->c_role_id == role ? "该英灵已经佩戴了它。" : "另一位英灵正在佩戴它。";
        return change;
    }
    const int32_t kind = mTables.kinds.at(valueOf(item->b_cfg_id));
    for (auto& [id, other] : mItems) {
        if (other->c_role_id != role || mTables.kinds.at(valueOf(other->b_cfg_id)) != kind) continue;
        other->c_role_id = 0;
        change.items.push_back(std::make_shared<Socket::itemCmd::SCMDItemBase>(*other));
        break;
    }
    // Set after the loop, since the loop would otherwise find this very item as the worn one and
    // take it off.
    item->c_role_id = role;
    // The newly worn emblem goes first in the list, ahead of the one it replaced.
    change.items.insert(change.items.begin(), std::make_shared<Socket::itemCmd::SCMDItemBase>(*item));
    return change;
}

Emblems::Change Emblems::takeOff(int32_t role, int32_t worldId) {
    Change change;
    auto it = mItems.find(worldId);
    if (it == mItems.end() || it->second->c_role_id != role) {
        change.refused = "该英灵没有佩戴这个徽章。";
        return change;
    }
    it->second->c_role_id = 0;
    change.items.push_back(std::make_shared<Socket::itemCmd::SCMDItemBase>(*it->second));
    return change;
}

// All or nothing: every id is checked before the first erase, so one worn or unknown emblem
// refuses the whole sale. An id given twice is listed once in removed.
Emblems::Change Emblems::sell(const std::vector<int32_t>& ids) {
    Change change;
    for (int32_t id : ids) {
        auto it = mItems.find(id);
        if (it == mItems.end() || it->second->c_role_id != 0) {
            change.refused = "只能出售背包中的徽章。";
            change.removed.clear();
            return change;
        }
        if (std::find(change.removed.begin(), change.removed.end(), id) == change.removed.end())
            change.removed.push_back(id);
    }
    for (int32_t id : change.removed) mItems.erase(id);
    return change;
}

Emblems::Change Emblems::setState(int32_t worldId, int32_t state) {
    Change change;
    auto it = mItems.find(worldId);
    if (it == mItems.end()) {
        change.refused = "没有这个徽章。";
        return change;
    }
    it->second->e_state = Socket::Int8(state);
    change.items.push_back(std::make_shared<Socket::itemCmd::SCMDItemBase>(*it->second));
    return change;
}

void Emblems::save(StateWriter& out) const { out.messages(mItems); }

// Replaces the whole collection with what save wrote, wearers and levels included.
void Emblems::load(StateReader& in) { mItems = in.messageMap<Socket::itemCmd::SCMDItemBase>(); }

}  // namespace server::game
