/*
 * Joins the item store with item and hero definitions to decide what the hero material lists show
 * and in what order. For fragments and materials it hands count lookups to YLCailiaoRules, which
 * picks the rows; equipment and other items come straight from the store and go through
 * sortedByCfg. Nothing is kept between calls, so each list reflects the store at that moment.
 */
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoItemRules.h"

#include <string>
#include <utility>

#include "core/GameBase/Log/controller/SLOG.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff2Vo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "platform/runtime/lang/CompareSort.h"

namespace Module::YingLingNew::YLCailiao {

using GameBase::Log::controller::SLOG;
using Item::Main::ItemManager;
using Manager::YLCailiaoRules;

namespace {

// Sorts items by a comparator of their definitions, looking each up once.
template <class Compare>
std::vector<YLCailiaoItemRules::Item> sortedByCfg(const std::vector<YLCailiaoItemRules::Item>& items,
                                                  bool dropUndefined, Compare&& compare) {
    auto& store = *ItemManager::getInstance();
    std::vector<std::pair<YLCailiaoItemRules::Item, YLCailiaoItemRules::Cfg>> pairs;
    pairs.reserve(items.size());
    for (const auto& item : items) {
        if (!item) continue;
        auto cfg = store.get_cfg(item->cfg_id);
        // Both callers pass true, and sortElse depends on it because it reads its definitions
        // without a null check.
        if (!cfg && dropUndefined) {
            SLOG::WARN("hero materials: item " + std::to_string(item->cfg_id) + " has no definition");
            continue;
        }
        pairs.emplace_back(item, std::move(cfg));
    }
    runtime::sortByComparator(pairs, compare);
    std::vector<YLCailiaoItemRules::Item> sorted;
    sorted.reserve(pairs.size());
    for (auto& [item, cfg] : pairs) sorted.push_back(std::move(item));
    return sorted;
}

}  // namespace

// The definition's is_stack becomes the needed count: 30 owned of an item whose is_stack is 50
// gives owned 30, needed 50.
Manager::ChipCount YLCailiaoItemRules::chipCount(int32_t itemId) {
    auto& store = *ItemManager::getInstance();
    auto cfg = store.get_cfg(itemId);
    return {store.get_num_by_cfg_id(itemId), cfg ? cfg->is_stack : 0};
}

std::vector<Manager::ChipLine> YLCailiaoItemRules::ownedChips() {
    return YLCailiaoRules::ownedChips([](int32_t itemId) {
        auto& store = *ItemManager::getInstance();
        if (store.get_cfg(itemId)) return chipCount(itemId);
        // Warns only when the player holds some, so table rows for items that are neither defined
        // nor owned stay silent.
        if (store.get_num_by_cfg_id(itemId) > 0)
            SLOG::WARN("hero fragments: item " + std::to_string(itemId) + " has no definition");
        return Manager::ChipCount{};
    });
}

std::vector<Manager::ChipLine> YLCailiaoItemRules::chipList() { return YLCailiaoRules::sortedChips(ownedChips()); }

// The first field that differs decides: quality 5 at level 10 comes before quality 4 at level 90,
// and the level is not looked at.
int32_t YLCailiaoItemRules::sortEquip(const Item& a, const Cfg& ca, const Item& b, const Cfg& cb) {
    if (ca && !cb) return -1;
    if (!ca) return 1;
    if (ca->quality != cb->quality) return ca->quality > cb->quality ? -1 : 1;
    if (ca->level != cb->level) return ca->level > cb->level ? -1 : 1;
    // Sub-kind and job run the other way from quality and level, lower value first; the two ids
    // below return to higher first.
    if (ca->type_2 != cb->type_2) return ca->type_2 < cb->type_2 ? -1 : 1;
    if (ca->career != cb->career) return ca->career < cb->career ? -1 : 1;
    if (ca->id != cb->id) return ca->id > cb->id ? -1 : 1;
    return a->world_id > b->world_id ? -1 : 1;
}

std::vector<YLCailiaoItemRules::Item> YLCailiaoItemRules::equipList() {
    return sortedByCfg(ItemManager::getInstance()->get_equipments_2(), true,
                       [](const auto& a, const auto& b) { return sortEquip(a.first, a.second, b.first, b.second); });
}

std::vector<YLCailiaoItemRules::Stuff> YLCailiaoItemRules::stuffList(int32_t type) {
    auto& store = *ItemManager::getInstance();
    auto rows = YLCailiaoRules::stuffList(type, [&store](int32_t id) { return store.get_num_by_cfg_id(id); });
    // Runs after the rules have filtered by type and owned count, so a warning names only a row
    // that would otherwise have been listed.
    std::erase_if(rows, [&store](const Stuff& row) {
        // A row of type 1 carries an item id and other rows a hero id, so the definition is looked
        // up in different stores.
        const bool defined = row->type == 1
                                 ? store.get_cfg(row->id) != nullptr
                                 : Start::model::YLStartManager::getInstance()->getMercInitCfgVo(row->id) != nullptr;
        if (!defined) SLOG::WARN("hero materials: material " + std::to_string(row->id) + " has no definition");
        return !defined;
    });
    return rows;
}

// The id is read only when the sort values match: sort 2 with id 900 comes before sort 3 with id
// 100.
int32_t YLCailiaoItemRules::sortElse(const Cfg& ca, const Cfg& cb) {
    if (ca->sort != cb->sort) return ca->sort < cb->sort ? -1 : 1;
    if (ca->id != cb->id) return ca->id < cb->id ? -1 : 1;
    return 0;
}

std::vector<YLCailiaoItemRules::Item> YLCailiaoItemRules::elseList() {
    return sortedByCfg(ItemManager::getInstance()->get_else_items(), true,
                       [](const auto& a, const auto& b) { return sortElse(a.second, b.second); });
}

}  // namespace Module::YingLingNew::YLCailiao
