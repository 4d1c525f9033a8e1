/*
 * Keeps a role's items in a map from world id to record, and reads the served item and recipe
 * tables. The map is filled from the starting answer, then changed by frames the client is sent
 * and by add and take. Records are shared pointers: those returned by answer, item, add and take
 * are the bag's own objects, so changing one changes the bag. A record whose c_role_id is 0 is
 * unworn, and only such records are counted, taken from or stacked onto.
 */
#include "server/game/Bag.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

#include "net/Socket/MessageCodec.h"
#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/itemCmd/SCMD1202.h"
#include "net/Socket/itemCmd/SCMDItemBase.h"
#include "platform/runtime/lang/Value.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"
#include "server/game/WorldIds.h"

namespace server::game {

namespace item = Socket::itemCmd;

void ItemTable::readItemRow(const runtime::Value& row) {
    if (!row.isMap()) return;
    Definition d;
    d.type1 = row.get("type_1").toInt();
    d.type2 = row.get("type_2").toInt();
    d.stacks = row.get("is_stack").toInt() > 0;
    // The two fixed attributes in order; the second wins for the same stat.
    for (const auto& [name, value] : {std::pair{"type1", "value1"}, std::pair{"type2", "value2"}}) {
        if (!row.has(name)) continue;
        const std::string stat = row.get(name).toString();
        const int32_t v = row.get(value).toInt();
        if (stat == "att") d.att = v;
        else if (stat == "def") d.def = v;
        else if (stat == "hp") d.hp = v;
    }
    // A later row with the same id replaces the definition, while emplace keeps the first id
    // stored under a name.
    definitions[row.get("id").toInt()] = d;
    if (row.has("name")) names.emplace(row.get("name").toString(), row.get("id").toInt());
}

int32_t ItemTable::named(const std::string& name) const {
    auto it = names.find(name);
    return it == names.end() ? 0 : it->second;
}

const ItemTable::Definition* ItemTable::find(int32_t id) const {
    auto it = definitions.find(id);
    return it == definitions.end() ? nullptr : &it->second;
}

// Copies the records, so later changes to stacks do not reach the data this bag started from.
Bag::Bag(const item::SCMD1200* start) {
    if (!start) return;
    for (const auto& record : start->item_list)
        if (record) mItems[record->a_world_id] = std::make_shared<item::SCMDItemBase>(*record);
}

void Bag::follow(const std::vector<uint8_t>& frame) {
    if (frame.size() < 4) return;
    // The command id sits in bytes 2 and 3, high byte first: 4 and 176 give 4 * 256 + 176 = 1200.
    // The message body starts at byte 4, hence the length check above.
    const int32_t id = int32_t(frame[2]) << 8 | frame[3];
    if (id == item::SCMD1200::CMD) {
        item::SCMD1200 change;
        // A frame that does not decode is dropped whole, before any record is touched.
        if (Socket::MessageCodec::decode(change, frame.data() + 4, frame.size() - 4).malformed) return;
        for (const auto& record : change.item_list)
            if (record) mItems[record->a_world_id] = std::make_shared<item::SCMDItemBase>(*record);
    } else if (id == item::SCMD1202::CMD) {
        item::SCMD1202 removal;
        if (Socket::MessageCodec::decode(removal, frame.data() + 4, frame.size() - 4).malformed) return;
        for (int32_t gone : removal.item_list) mItems.erase(gone);
    }
}

std::shared_ptr<item::SCMD1200> Bag::answer() const {
    auto bag = std::make_shared<item::SCMD1200>();
    bag->item_list.clear();
    for (const auto& [id, record] : mItems) bag->item_list.push_back(record);
    return bag;
}

EquipRecipes EquipRecipes::load(const std::string& dataFolder) {
    EquipRecipes out;
    pugi::xml_document doc;
    if (!readServedTable((std::filesystem::path(dataFolder) / TABLE).string(), doc)) return out;
    for (const auto& row : doc.document_element().children("item")) {
        Recipe recipe;
        recipe.item = row.attribute("item_id").as_int();
        for (int n = 1; n <= 3; ++n) {
            const int32_t stuff = row.attribute(("stuff" + std::to_string(n)).c_str()).as_int();
            const int32_t num = row.attribute(("num" + std::to_string(n)).c_str()).as_int();
            // A material needs both its definition and its count; a missing attribute reads as 0.
            // A row with stuff1 10, num1 2 and stuff2 11 but no num2 yields the single material
            // (10, 2).
            if (stuff > 0 && num > 0) recipe.materials.emplace_back(stuff, num);
        }
        if (recipe.item > 0) out.recipes[row.attribute("id").as_int()] = std::move(recipe);
    }
    return out;
}

// A stack number below 1 counts as one item, so unworn stacks of 0, 5 and 3 make 9. The sum is
// kept in 64 bits and capped at INT32_MAX on return.
int32_t Bag::count(int32_t definition) const {
    int64_t held = 0;
    for (const auto& [id, record] : mItems)
        if (valueOf(record->b_cfg_id) == definition && record->c_role_id == 0)
            held += std::max(1, valueOf(record->f_stack_num));
    return int32_t(std::min<int64_t>(held, INT32_MAX));
}

std::vector<std::vector<uint8_t>> Bag::framesOf(const Taken& taken) {
    std::vector<std::vector<uint8_t>> frames;
    // An empty half makes no frame, so a take that changed nothing sends nothing.
    if (!taken.emptied.empty()) {
        auto removed = std::make_shared<Socket::itemCmd::SCMD1202>();
        removed->item_list = taken.emptied;
        frames.push_back(frameOf(removed));
    }
    if (!taken.changed.empty()) {
        auto changed = std::make_shared<Socket::itemCmd::SCMD1200>();
        changed->item_list = taken.changed;
        frames.push_back(frameOf(changed));
    }
    return frames;
}

// Checks the total first, so it takes everything asked for or nothing. Stacks are used in world-id
// order: taking 12 from stacks of 5 and 10 empties the first and leaves 3 in the second. Results
// are appended to `into`, so several takes can share one Taken. A count of 0 or less succeeds
// without effect.
bool Bag::take(int32_t definition, int32_t count, Taken& into) {
    if (count <= 0) return true;
    if (this->count(definition) < count) return false;
    std::vector<int32_t> emptied;
    for (auto& [id, record] : mItems) {
        if (count <= 0) break;
        if (valueOf(record->b_cfg_id) != definition || record->c_role_id != 0) continue;
        const int32_t held = std::max(1, valueOf(record->f_stack_num)), used = std::min(held, count);
        count -= used;
        if (used == held) {
            emptied.push_back(id);
            continue;
        }
        record->f_stack_num = Socket::Int16(static_cast<int16_t>(held - used));
        into.changed.push_back(record);
    }
    // Erasing waits until the loop is over, because removing the current entry would invalidate
    // the iterator the loop is standing on.
    for (int32_t id : emptied) mItems.erase(id);
    into.emptied.insert(into.emptied.end(), emptied.begin(), emptied.end());
    return true;
}

std::shared_ptr<item::SCMDItemBase> Bag::item(int32_t worldId) const {
    auto it = mItems.find(worldId);
    return it == mItems.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<item::SCMDItemBase>> Bag::add(int32_t definition, int32_t count, bool stacks,
                                                          WorldIds& ids) {
    std::vector<std::shared_ptr<item::SCMDItemBase>> changed;
    // Makes a record under a new world id and enters it both in the bag and in the list of
    // changes.
    auto fresh = [&](int32_t num) {
        auto record = std::make_shared<item::SCMDItemBase>();
        record->a_world_id = ids.next();
        record->b_cfg_id = Socket::Int16(static_cast<int16_t>(definition));
        record->e_state = Socket::Int8(1);  // new
        record->f_stack_num = Socket::Int16(static_cast<int16_t>(num));
        record->i_attri.clear();
        mItems[record->a_world_id] = record;
        changed.push_back(record);
        return record;
    };
    if (!stacks) {
        for (int32_t n = 0; n < count; ++n) fresh(1);
        return changed;
    }
    std::shared_ptr<item::SCMDItemBase> stack;
    // Only the first unworn stack with room is topped up; what does not fit goes to new stacks,
    // not to other partly filled ones.
    for (const auto& [id, record] : mItems)
        if (valueOf(record->b_cfg_id) == definition && record->c_role_id == 0 && valueOf(record->f_stack_num) < MAX_STACK) {
            stack = record;
            break;
        }
    while (count > 0) {
        // A new stack starts at 0 because the lines below add its share. Adding 10 to a stack of
        // 32760 puts 7 there, reaching 32767, and the remaining 3 into a new stack; both are
        // returned.
        if (!stack) stack = fresh(0);
        else if (std::find(changed.begin(), changed.end(), stack) == changed.end()) changed.push_back(stack);
        const int32_t room = MAX_STACK - valueOf(stack->f_stack_num), put = std::min(room, count);
        stack->f_stack_num = Socket::Int16(static_cast<int16_t>(valueOf(stack->f_stack_num) + put));
        count -= put;
        if (count > 0) stack = nullptr;
    }
    return changed;
}

void Bag::save(StateWriter& out) const { out.messages(mItems); }

void Bag::load(StateReader& in) {
    mItems = in.messageMap<item::SCMDItemBase>();
    // Entries without a record are removed, since count, take and add dereference every record
    // without a check.
    std::erase_if(mItems, [](const auto& entry) { return !entry.second; });
}

}  // namespace server::game
