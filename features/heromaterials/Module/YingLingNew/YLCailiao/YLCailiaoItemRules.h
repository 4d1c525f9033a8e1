#pragma once
// The material rules that need the item store: fragment counts, the order of
// the hero equipment list and of the bag's other items, the materials listed.
#include <cstdint>
#include <memory>
#include <vector>

#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoRules.h"

namespace Module::Item::Record {
class ItemBase;
class ItemCfg;
}  // namespace Module::Item::Record

namespace Module::YingLingNew::YLCailiao {

class YLCailiaoItemRules {
public:
    using Item = std::shared_ptr<::Module::Item::Record::ItemBase>;
    using Cfg = std::shared_ptr<::Module::Item::Record::ItemCfg>;

    YLCailiaoItemRules() = delete;

    // Owned fragments of an item and its definition's `is_stack` (0 without a definition).
    static Manager::ChipCount chipCount(int32_t itemId);
    // The fragment rows the player owns, in table order; rows whose item has
    // no definition are left out and logged.
    static std::vector<Manager::ChipLine> ownedChips();
    // The same rows in list order.
    static std::vector<Manager::ChipLine> chipList();

    // -1 puts a first: defined first, then higher quality, higher level, lower
    // sub-kind, lower job code, higher definition id, higher instance id; never 0.
    static int32_t sortEquip(const Item& a, const Cfg& ca, const Item& b, const Cfg& cb);
    // The owned equipment in that order; pieces without a definition are left out and logged.
    static std::vector<Item> equipList();

    using Stuff = Manager::YLCailiaoRules::Stuff;
    // The owned material rows of filter `type` (Manager::YLCailiaoRules::stuffList);
    // rows whose item or hero has no definition are left out and logged.
    static std::vector<Stuff> stuffList(int32_t type);

    // -1 puts a first: lower `sort` first, then lower definition id; stacks
    // that are still alike keep the store's order.
    static int32_t sortElse(const Cfg& ca, const Cfg& cb);
    // The bag's other items in that order; items without a definition are left out and logged.
    static std::vector<Item> elseList();
};

}  // namespace Module::YingLingNew::YLCailiao
