// The material rules over the item store: the order of the hero equipment
// list and of the bag's other items.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoItemRules.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"

using Module::Item::Record::ItemBase;
using Module::Item::Record::ItemCfg;
using Module::YingLingNew::YLCailiao::YLCailiaoItemRules;

namespace {

// The cases below fill this by position, so the field order is part of every row: {1, 4, 1, 1, 0,
// 0} reads as id 1, quality 4, level 1, type_2 1, career 0, sort 0. A field put in the middle
// would shift them all.
struct Def {
    int32_t id, quality, level, type_2, career, sort;
};

std::shared_ptr<ItemCfg> cfg(const Def& d) {
    auto c = std::make_shared<ItemCfg>();
    c->id = d.id;
    c->quality = d.quality;
    c->level = d.level;
    c->type_2 = d.type_2;
    c->career = d.career;
    c->sort = d.sort;
    return c;
}

std::shared_ptr<ItemBase> stack(int32_t worldId, int32_t cfgId) {
    auto item = std::make_shared<ItemBase>();
    item->world_id = worldId;
    item->cfg_id = cfgId;
    return item;
}

TEST(HeroEquipmentOrder, EachKeyDecidesInTurn) {
    struct Case {
        const char* what;
        Def a;
        int32_t worldA;
        Def b;
        int32_t worldB;
        int32_t expected;  // of sortEquip(a, b)
    };
    // Each row ties the keys before its own. In the first, third and fifth rows the next key also
    // pulls the other way: quality 4 at level 1 still beats quality 3 at level 90. The last two
    // rows swap the instance ids.
    const Case cases[] = {
        {"higher quality first", {1, 4, 1, 1, 0, 0}, 1, {2, 3, 90, 1, 0, 0}, 2, -1},
        {"then higher level", {1, 3, 20, 3, 0, 0}, 1, {2, 3, 30, 1, 0, 0}, 2, 1},
        {"then lower sub-kind", {1, 3, 30, 1, 5, 0}, 1, {2, 3, 30, 2, 0, 0}, 2, -1},
        {"then lower job code", {1, 3, 30, 1, 2, 0}, 1, {2, 3, 30, 1, 1, 0}, 2, 1},
        {"then higher definition id", {7, 3, 30, 1, 1, 0}, 1, {5, 3, 30, 1, 1, 0}, 2, -1},
        {"then higher instance id", {7, 3, 30, 1, 1, 0}, 1, {7, 3, 30, 1, 1, 0}, 2, 1},
        {"then higher instance id (reversed)", {7, 3, 30, 1, 1, 0}, 2, {7, 3, 30, 1, 1, 0}, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(YLCailiaoItemRules::sortEquip(stack(c.worldA, c.a.id), cfg(c.a), stack(c.worldB, c.b.id), cfg(c.b)),
                  c.expected);
    }
}

TEST(HeroEquipmentOrder, ItemsWithoutDefinitionGoLast) {
    // With zeros throughout, this definition wins no key, so only the missing definition on the
    // other side can decide, whichever side it stands on.
    auto known = cfg({1, 0, 0, 0, 0, 0});
    EXPECT_EQ(YLCailiaoItemRules::sortEquip(stack(1, 1), known, stack(2, 9), nullptr), -1);
    EXPECT_EQ(YLCailiaoItemRules::sortEquip(stack(2, 9), nullptr, stack(1, 1), known), 1);
    EXPECT_EQ(YLCailiaoItemRules::sortEquip(stack(2, 9), nullptr, stack(3, 8), nullptr), 1);
}

TEST(BagOtherItemsOrder, LowerSortFirstThenLowerIdAndEqualStacksAlike) {
    // The ids run against the sort values: id 9 with sort 1 goes before id 2 with sort 5. Equal
    // ids give 0, as no instance id reaches this comparison.
    EXPECT_EQ(YLCailiaoItemRules::sortElse(cfg({9, 0, 0, 0, 0, 1}), cfg({2, 0, 0, 0, 0, 5})), -1);
    EXPECT_EQ(YLCailiaoItemRules::sortElse(cfg({9, 0, 0, 0, 0, 5}), cfg({2, 0, 0, 0, 0, 5})), 1);
    EXPECT_EQ(YLCailiaoItemRules::sortElse(cfg({2, 0, 0, 0, 0, 5}), cfg({2, 0, 0, 0, 0, 5})), 0);
}

}  // namespace
