// The store's tables, its construction and reset, and the bag queries.
#include "features/item/Module/Item/Main/ItemManager.h"

#include <algorithm>
#include <pugixml.hpp>
#include <utility>

#include "core/Config/ConfigDictionary.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/ConfigProcessor.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/item/Module/Item/Main/ItemManagerAsks.h"
#include "features/item/Module/Item/Record/ItemAttri.h"
#include "features/item/Module/Item/Record/ItemAttriCfg.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/item/Module/Item/Record/ItemChangeVo.h"
#include "features/item/Module/Item/Record/ItemOriCfg.h"
#include "platform/runtime/lang/ClampedSum.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Error.h"

namespace Module::Item::Main {

using Config::ConfigManager;
using GameBase::Log::controller::SLOG;
using GameBase::SoundMgr::XMLParser;
using Record::ItemBase;
using Record::ItemCfg;

namespace {

// pugixml returns an empty string, never null, for an attribute the row lacks, so a missing column
// still goes through the number conversion without a null check.
int32_t intOf(const pugi::xml_node& row, const char* name) {
    return runtime::toInt32(runtime::stringToNumber(row.attribute(name).value()));
}

// Names of the attribute codes 1 to 28 ("baoji_rate" is code 7's second name).
constexpr const char* kAttriNames[] = {"",          "hp",      "mp",        "att",        "def",        "mingzhong",
                                       "shanbi",    "baoji",   "kangbao",   "att_speed",  "att_rate",   "def_rate",
                                       "hp_rate",   "mp_rate", "gold_rate", "cd_reduce",  "cd_remove",  "damage_back",
                                       "heal_rate", "leech",   "kangyun",   "kangkongju", "hp_1",       "hp_2",
                                       "hp_3",      "mp_1",    "mp_2",      "mp_3",       "baoji_times"};

}  // namespace

ItemManager::ItemManager() {
    // Slot 0 stays null so that placeholder numbers 1 to 16 index the array directly.
    _itemBaseArr.resize(PLACEHOLDERS + 1);
    for (int32_t n = 1; n <= PLACEHOLDERS; ++n) {
        _itemBaseArr[n] = std::make_shared<ItemBase>();
        // World id -1 is how the counting queries tell a placeholder from an owned stack. The same
        // 16 objects go into every padded list, so a change to one shows in all lists that hold
        // it.
        _itemBaseArr[n]->world_id = -1;
    }
}

ItemManager::~ItemManager() = default;

// The definition cache and the placeholders do not depend on the bag, so neither is rebuilt after
// this.
void ItemManager::dispose() {
    _baseDic.clear();
    _attDic.clear();
}

// ---- tables ----

void ItemManager::init_item_cfg() {
    // The flag is set only after a successful read. A failed read is logged, leaves the flag
    // false, and is tried again by the next lookup.
    if (_hasInit) return;
    try {
        _NewCfgDic =
            Config::ConfigProcessor::InitConfig<Record::ItemOriCfg>(ConfigManager::CONFIG_BIN_PATH + ITEM_FILE, false);
        // Definitions cached from an earlier table must not outlive it, so the cache is emptied
        // together with the new load.
        _cfgDic.clear();
        _hasInit = true;
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("item table ") + ITEM_FILE + " not read: " + e.message());
    }
}

// Looks in the cache first, then converts the table row once and keeps the result, so later calls
// for the same id return the same shared object. A miss is not cached. Because this may load the
// table and fill the cache, the queries that need definitions cannot be const.
ItemManager::Cfg ItemManager::get_cfg(int32_t id) {
    if (auto known = _cfgDic.find(id); known != _cfgDic.end()) return known->second;
    init_item_cfg();
    if (!_NewCfgDic) return nullptr;
    // The description is taken from the raw row before it is converted.
    const runtime::Value raw = _NewCfgDic->OriginalDict()->get(runtime::Value(id));
    std::string describe;
    // Only a row still in its raw map form carries the text here; for any other form, or a null
    // text, the description stays empty.
    if (raw.isMap()) {
        const runtime::Value text = raw.get("describe");
        if (!text.isNullish()) describe = text.toString();
    }
    auto row = _NewCfgDic->GetItemAs<Record::ItemOriCfg>(id);
    if (!row) return nullptr;
    auto cfg = std::make_shared<ItemCfg>(ItemCfg::fromRow(*row, std::move(describe)));
    _cfgDic.emplace(id, cfg);
    return cfg;
}

// Works in two passes: first the matching ids are gathered from the table, then each is turned
// into a definition through get_cfg. Both bounds are inclusive, so lo 10 and hi 20 accept levels
// 10 and 20. An unreadable table gives an empty list.
std::vector<ItemManager::Cfg> ItemManager::get_equip_cfg(int32_t lo, int32_t hi) {
    init_item_cfg();
    std::vector<Cfg> list;
    if (!_NewCfgDic) return list;
    std::vector<int32_t> ids;
    _NewCfgDic->OriginalDict()->forEach([&](const runtime::Value& key, const runtime::Value& row) {
        int32_t type1 = 0;
        int32_t level = 0;
        // A row may already have been converted by an earlier get_cfg or may still be a raw map,
        // so type and level are read from whichever form is present. A row in neither form keeps
        // type 0 and is not matched.
        if (auto record = row.as<Record::ItemOriCfg>()) {
            type1 = record->type_1;
            level = record->level;
        } else if (row.isMap()) {
            type1 = runtime::toInt32(row.get("type_1").toNumber());
            level = runtime::toInt32(row.get("level").toNumber());
        }
        if (type1 == TYPE_EQUIP && level >= lo && level <= hi) ids.push_back(runtime::toInt32(key.toNumber()));
    });
    // Converting rows changes the table, so it is not done while walking it.
    for (int32_t id : ids)
        if (auto cfg = get_cfg(id)) list.push_back(cfg);
    return list;
}

void ItemManager::init_item_attri() {
    if (_hasInitAttri) return;
    try {
        auto doc = XMLParser::loadTable(ATTRI_FILE);
        // Rows are built in a local map and moved in at the end, so an error halfway leaves the
        // member untouched and the table marked as unread. A repeated id keeps its last row.
        decltype(_attriDic) rows;
        for (const auto& row : doc->document_element().children()) {
            auto record = std::make_shared<Record::ItemAttriCfg>();
            XMLParser::XMLList2Object(record.get(), row);
            rows[record->id] = record;
        }
        _attriDic = std::move(rows);
        _hasInitAttri = true;
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("item table ") + ATTRI_FILE + " not read: " + e.message());
    }
}

// Gives 0 both for a code without a row and when the table could not be read.
int32_t ItemManager::get_attri_quality(int32_t code) {
    init_item_attri();
    auto it = _attriDic.find(code);
    return it == _attriDic.end() ? 0 : it->second->quality;
}

// Groups the rows by type into shared lists, keeping every row, including those with equal ids, in
// file order. As with the attribute table, the groups replace the member only once the whole file
// has been read.
void ItemManager::pash_point_change() {
    if (_hasInitPointChange) return;
    try {
        auto doc = XMLParser::loadTable(POINT_CHANGE_FILE);
        decltype(_changeDic) groups;
        for (const auto& row : doc->document_element().children("item")) {
            auto record = std::make_shared<Record::ItemChangeVo>();
            record->type = intOf(row, "type");
            record->id = intOf(row, "id");
            record->point = intOf(row, "point");
            record->item_id = intOf(row, "item_id");
            record->des = row.attribute("des").value();
            auto& group = groups[record->type];
            if (!group) group = std::make_shared<ChangeList>();
            group->push_back(record);
        }
        _changeDic = std::move(groups);
        _hasInitPointChange = true;
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("item table ") + POINT_CHANGE_FILE + " not read: " + e.message());
    }
}

std::shared_ptr<ItemManager::ChangeList> ItemManager::get_change_item(int32_t kind) {
    pash_point_change();
    auto it = _changeDic.find(kind);
    if (it == _changeDic.end()) return std::make_shared<ChangeList>();
    // Sorts the stored list in place on every call, so a caller that reordered it does not affect
    // the next one. Rows with equal ids keep their relative order. The caller receives the store's
    // own list, not a copy, so adding or removing rows there changes later answers.
    std::stable_sort(it->second->begin(), it->second->end(),
                     [](const auto& a, const auto& b) { return a->id < b->id; });
    return it->second;
}

// The code is the name's index in kAttriNames, matched exactly: "att" gives 3, while "baoji" and
// "baoji_rate" both give 7. The loop bound must follow the array when names are added.
int32_t ItemManager::des_to_type(const std::string& name) {
    if (name.empty()) return 0;
    if (name == "baoji_rate") return 7;
    for (int32_t code = 1; code <= 28; ++code)
        if (name == kAttriNames[code]) return code;
    return 0;
}

// ---- the bag ----

bool ItemManager::isExpCard(int32_t cfgId) const {
    // Reads the list that get_treasure stored just before its walk, so the answer is only
    // meaningful during that walk.
    return std::find(mExpCards.begin(), mExpCards.end(), cfgId) != mExpCards.end();
}

// Basis of most bag queries: walks the map in world id order and hands each stack with its
// definition to the predicate. Entries are dereferenced without a check, so the bag must not hold
// null pointers, and the predicate must not add or remove bag entries during the walk.
template <class Keep>
ItemManager::BaseList ItemManager::collect(Keep&& keep) {
    BaseList list;
    for (const auto& [id, item] : _baseDic) {
        // An owned item without a definition is left out of every list.
        auto cfg = get_cfg(item->cfg_id);
        if (cfg && keep(*item, *cfg)) list.push_back(item);
    }
    return list;
}

// A short list is filled up to `least`; a longer one only to the end of its last row. With least
// 12 and 4 columns, 5 items gain placeholders 6 to 12, 12 items gain none, and 13 items gain
// placeholders 1 to 3 for a total of 16. `least` must be a multiple of `columns` for short lists
// to end on a whole row, and must not exceed PLACEHOLDERS, or the index runs past the array.
ItemManager::BaseList ItemManager::padded(BaseList list, size_t least, size_t columns) const {
    const size_t n = list.size();
    if (n < least) {
        for (size_t k = n + 1; k <= least; ++k) list.push_back(_itemBaseArr[k]);
    } else if (const size_t r = n % columns; r != 0) {
        for (size_t k = 1; k <= columns - r; ++k) list.push_back(_itemBaseArr[k]);
    }
    return list;
}

ItemManager::Base ItemManager::get_item_by_id(int32_t worldId) const {
    auto it = _baseDic.find(worldId);
    return it == _baseDic.end() ? nullptr : it->second;
}

std::shared_ptr<Record::ItemAttri> ItemManager::get_item_attri(int32_t id) const {
    auto it = _attDic.find(id);
    return it == _attDic.end() ? nullptr : it->second;
}

// Counts pieces, not stacks, and includes worn ones. The sum is 64-bit and clamped at the end: two
// stacks of 2,000,000,000 give 2,147,483,647 instead of wrapping. No definition is needed, so
// stacks without one count too.
int32_t ItemManager::get_num_by_cfg_id(int32_t cfgId) const {
    int64_t total = 0;
    for (const auto& [id, item] : _baseDic)
        if (item->cfg_id == cfgId) total += item->stack_num;
    return runtime::clampTo<int32_t>(total);
}

// Unlike the count by definition id, this goes through collect and so leaves out stacks whose
// definition is missing.
int32_t ItemManager::get_num_by_type(int32_t type1, int32_t type2) {
    int64_t total = 0;
    for (const auto& item :
         collect([&](const ItemBase&, const ItemCfg& c) { return c.type_1 == type1 && c.type_2 == type2; }))
        total += item->stack_num;
    return runtime::clampTo<int32_t>(total);
}

// Counts stacks, not pieces, among unworn equipment and unworn treasures without the experience
// cards. Both source lists are padded, so placeholders have to be skipped.
int32_t ItemManager::get_new_num() {
    int32_t count = 0;
    auto countNew = [&](const BaseList& list) {
        for (const auto& item : list) {
            if (item->world_id == -1 || item->state != ItemBase::STATE_NEW) continue;
            auto cfg = get_cfg(item->cfg_id);
            if (cfg && (cfg->type_1 == TYPE_EQUIP || cfg->type_1 == TYPE_TREASURE)) ++count;
        }
    };
    countNew(get_treasure(false));
    countNew(get_equipments());
    return count;
}

int32_t ItemManager::get_t_new_num() {
    int32_t count = 0;
    for (const auto& item : get_treasure(false))
        if (item->world_id != -1 && item->state == ItemBase::STATE_NEW) ++count;
    return count;
}

ItemManager::BaseList ItemManager::get_equipments() {
    return padded(collect([](const ItemBase& i, const ItemCfg& c) { return c.type_1 == TYPE_EQUIP && i.role_id == 0; }),
                  12, 4);
}

ItemManager::BaseList ItemManager::get_treasure(bool withExpCards) {
    // The cards are asked for anew on each call that leaves them out, and this must come before
    // the walk because the predicate reads the member through isExpCard.
    mExpCards = !withExpCards ? ::common::Seams::Seam<ItemManagerAsks>::ask().expCards() : std::vector<int32_t>{};
    return padded(collect([&](const ItemBase& i, const ItemCfg& c) {
                      return c.type_1 == TYPE_TREASURE && i.role_id == 0 && (withExpCards || !isExpCard(i.cfg_id));
                  }),
                  12, 4);
}

// Equipment and treasures come mixed in world id order; worn and locked stacks are left out.
ItemManager::BaseList ItemManager::get_strongItems() {
    return padded(collect([](const ItemBase& i, const ItemCfg& c) {
                      return (c.type_1 == TYPE_EQUIP || c.type_1 == TYPE_TREASURE) && i.role_id == 0 &&
                             i.state != ItemBase::STATE_LOCKED;
                  }),
                  9, 3);
}

ItemManager::BaseList ItemManager::get_emblem() {
    return padded(
        collect([](const ItemBase& i, const ItemCfg& c) { return c.type_1 == TYPE_EMBLEM && i.role_id == 0; }), 9, 3);
}

// Has no check on role_id, unlike the emblem and fairy lists. get_jewel2 selects the same stacks
// and differs only in its padding.
ItemManager::BaseList ItemManager::get_jewel() {
    return padded(collect([](const ItemBase&, const ItemCfg& c) { return c.type_1 == TYPE_JEWEL; }), 10, 5);
}

ItemManager::BaseList ItemManager::get_jewel2() {
    return padded(collect([](const ItemBase&, const ItemCfg& c) { return c.type_1 == TYPE_JEWEL; }), 8, 2);
}

ItemManager::BaseList ItemManager::get_fairys() {
    return padded(collect([](const ItemBase& i, const ItemCfg& c) { return c.type_1 == TYPE_FAIRY && i.role_id == 0; }),
                  8, 2);
}

// Same selection as get_fairys with a smaller least size: 3 fairies are padded to 6 here and to 8
// there.
ItemManager::BaseList ItemManager::get_fairys2() {
    return padded(collect([](const ItemBase& i, const ItemCfg& c) { return c.type_1 == TYPE_FAIRY && i.role_id == 0; }),
                  6, 2);
}

ItemManager::BaseList ItemManager::get_fairys_no_exp() {
    return padded(collect([](const ItemBase& i, const ItemCfg& c) {
                      return c.type_1 == TYPE_FAIRY && c.type_2 != FAIRY_EXP_KIND && i.role_id == 0;
                  }),
                  8, 2);
}

// Includes worn equipment, where getCanSellItem keeps only what no hero wears.
ItemManager::BaseList ItemManager::get_equipments_2() {
    return collect([](const ItemBase&, const ItemCfg& c) { return c.type_1 == TYPE_EQUIP; });
}

ItemManager::BaseList ItemManager::getCanSellItem() {
    return collect([](const ItemBase& i, const ItemCfg& c) { return c.type_1 == TYPE_EQUIP && i.role_id == 0; });
}

// Everything without a list of its own: the five named categories are excluded, and so is type 2
// with subtype 4. Other subtypes of type 2 stay in.
ItemManager::BaseList ItemManager::get_else_items() {
    return collect([](const ItemBase&, const ItemCfg& c) {
        switch (c.type_1) {
            case TYPE_EQUIP:
            case TYPE_JEWEL:
            case TYPE_EMBLEM:
            case TYPE_FAIRY:
            case TYPE_TREASURE: return false;
            default: return !(c.type_1 == 2 && c.type_2 == 4);
        }
    });
}

ItemManager::BaseList ItemManager::get_jewel_under_lv(int32_t lv) {
    return collect([&](const ItemBase&, const ItemCfg& c) { return c.type_1 == TYPE_JEWEL && c.level <= lv; });
}

// Places each worn item at the index given by type_2, with negative values moved to 0. For items
// with slots 2, 2 and 3 in world id order, the first lands at 2, the second moves to 3, and the
// third then moves to 4. An index therefore does not always equal the item's own slot.
ItemManager::BaseList ItemManager::wornBySlot(int32_t roleId, int32_t type1) {
    BaseList slots;
    for (const auto& item :
         collect([&](const ItemBase&i, const ItemCfg&c) { return c.type_1 == type1 && i.role_id == roleId; })) {
        // A slot already taken sends the item on to the next free place, so
        // two items claiming one slot both stay visible.
        size_t at = static_cast<size_t>(std::max(0, get_cfg(item->cfg_id)->type_2));
        while (at < slots.size() && slots[at]) ++at;
        // The list grows only as far as the highest place used, and the gaps are null. Callers
        // must check the size before indexing and each entry before use; a hero wearing nothing
        // gives an empty list.
        if (at >= slots.size()) slots.resize(at + 1);
        slots[at] = item;
    }
    return slots;
}

ItemManager::BaseList ItemManager::get_role_equipments(int32_t roleId) { return wornBySlot(roleId, TYPE_EQUIP); }
ItemManager::BaseList ItemManager::get_role_emblems(int32_t roleId) { return wornBySlot(roleId, TYPE_EMBLEM); }
ItemManager::BaseList ItemManager::get_role_treasure_only(int32_t roleId) { return wornBySlot(roleId, TYPE_TREASURE); }

ItemManager::BaseList ItemManager::get_role_fairys(int32_t roleId) {
    auto list =
        collect([&](const ItemBase& i, const ItemCfg& c) { return c.type_1 == TYPE_FAIRY && i.role_id == roleId; });
    // Fairies of equal rank stay in world id order because the sort is stable.
    std::stable_sort(list.begin(), list.end(), [](const Base& a, const Base& b) { return a->rank < b->rank; });
    return list;
}

// If several match, the one with the lowest world id is returned; null if none does.
ItemManager::Base ItemManager::get_role_fairy_by_type(int32_t roleId, int32_t kind) {
    auto list = collect([&](const ItemBase& i, const ItemCfg& c) {
        return c.type_1 == TYPE_FAIRY && c.type_2 == kind && i.role_id == roleId;
    });
    return list.empty() ? nullptr : list.front();
}

// Slot and career are both compared with the definition and must match exactly, so an item of
// another career in that slot gives null.
ItemManager::Base ItemManager::get_role_equipment(int32_t roleId, int32_t slot, int32_t career) {
    auto list = collect([&](const ItemBase& i, const ItemCfg& c) {
        return c.type_1 == TYPE_EQUIP && c.type_2 == slot && c.career == career && i.role_id == roleId;
    });
    return list.empty() ? nullptr : list.front();
}

}  // namespace Module::Item::Main
