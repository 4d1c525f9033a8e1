// The bag's queries: category lists padded to grids, worn items by slot,
// counts and the new-item marks.
#include <gtest/gtest.h>

#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "tests/features/item/support/ItemEnv.h"

using namespace itemtest;
using Module::Item::Main::ItemManager;
using Ids = std::vector<int32_t>;

using ItemBag = ItemEnv;

TEST_F(ItemBag, ListsArePaddedToTheirGrid) {
    // Emblem grid: at least 9 cells, 3 columns.
    struct Case {
        int32_t owned;
        Ids placeholders;  // numbers of the placeholders after the records
    };
    // Up to the 9-cell minimum, a placeholder's number is its position in the list, so 5 emblems
    // are followed by 6 to 9. Past the minimum the numbers start again at 1: 10 emblems leave two
    // cells of the fourth row open, filled by 1 and 2, and 12 leave none.
    const Case cases[] = {{0, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {5, {6, 7, 8, 9}}, {9, {}}, {10, {1, 2}}, {12, {}}};
    for (const auto& c : cases) {
        store().dispose();
        for (int32_t i = 1; i <= c.owned; ++i) own(i, EMBLEM);
        auto list = store().get_emblem();
        // Fatal on a wrong size, because the loop below indexes past the records and would read
        // outside a shorter list. It compares pointers, so the cells must hold the store's own
        // placeholder objects, not equal copies.
        ASSERT_EQ(list.size(), c.owned + c.placeholders.size()) << c.owned;
        for (size_t k = 0; k < c.placeholders.size(); ++k)
            EXPECT_EQ(list[c.owned + k], store().placeholder(c.placeholders[k])) << c.owned;
    }
    store().dispose();
    EXPECT_EQ(store().get_equipments().size(), 12u);
    EXPECT_EQ(store().get_jewel().size(), 10u);
    EXPECT_EQ(store().get_jewel2().size(), 8u);
    EXPECT_EQ(store().get_fairys().size(), 8u);
    EXPECT_EQ(store().get_fairys2().size(), 6u);
    EXPECT_TRUE(store().get_equipments_2().empty());
    // 13 swords exceed the 12-cell minimum, so the list grows to 16 and indexes 13 to 15 hold
    // placeholders 1 to 3.
    for (int32_t i = 1; i <= 13; ++i) own(i, SWORD);
    auto equipment = store().get_equipments();
    EXPECT_EQ(idsOf(equipment).size(), 16u);
    EXPECT_EQ(equipment[13], store().placeholder(1));
    EXPECT_EQ(equipment[15], store().placeholder(3));
    EXPECT_EQ(store().placeholder(1)->world_id, -1);
}

TEST_F(ItemBag, CategoryListsKeepTheirRecords) {
    own(1, SWORD);
    own(2, SWORD, 7);  // worn
    own(3, GEM, 7);    // a worn gem stays in the gem lists
    own(4, EMBLEM, 7);
    own(5, TREASURE, 0, 1, 2);  // locked
    own(6, EXP_CARD);
    own(7, FAIRY);
    own(8, FOOD_FAIRY);
    own(9, TICKET);
    own(10, HERO_CARD);
    own(11, 999);  // no definition: in no list
    // Drops the placeholders, known by world id -1, and keeps the order of the real records, so
    // padding does not enter the comparisons.
    auto head = [](const std::vector<std::shared_ptr<Module::Item::Record::ItemBase>>& list) {
        Ids ids;
        for (const auto& item : list)
            if (item->world_id != -1) ids.push_back(item->world_id);
        return ids;
    };
    // Sword 2 is worn: this list and the sellable one leave it out, while get_equipments_2 keeps
    // it.
    EXPECT_EQ(head(store().get_equipments()), (Ids{1}));
    EXPECT_EQ(head(store().get_equipments_2()), (Ids{1, 2}));
    EXPECT_EQ(head(store().getCanSellItem()), (Ids{1}));
    EXPECT_EQ(head(store().get_jewel()), (Ids{3}));
    EXPECT_EQ(head(store().get_emblem()), Ids{});
    // Passing true adds experience card 6; the locked treasure 5 is listed either way.
    EXPECT_EQ(head(store().get_treasure(true)), (Ids{5, 6}));
    EXPECT_EQ(head(store().get_treasure(false)), (Ids{5}));
    EXPECT_EQ(head(store().get_strongItems()), (Ids{1, 6}));
    EXPECT_EQ(head(store().get_fairys()), (Ids{7, 8}));
    EXPECT_EQ(head(store().get_fairys_no_exp()), (Ids{7}));
    EXPECT_EQ(head(store().get_else_items()), (Ids{10}));
    EXPECT_EQ(head(store().get_jewel_under_lv(3)), (Ids{3}));
    EXPECT_EQ(head(store().get_jewel_under_lv(2)), Ids{});
}

TEST_F(ItemBag, WornItemsArePlacedBySlot) {
    own(1, HELMET, 7);
    own(2, EMBLEM, 7);
    own(3, EMBLEM, 7);
    own(4, EMBLEM, 7);
    own(5, EMBLEM, 9);  // another hero's
    own(6, SWORD, 7);
    // The index is the slot: cell 0 reads as 0, sword 6 sits at 1 and helmet 1 at 2.
    EXPECT_EQ(idsOf(store().get_role_equipments(7)), (Ids{0, 6, 1}));
    // Three emblems claiming slot 2 take slots 2, 3 and 4: none hides another.
    EXPECT_EQ(idsOf(store().get_role_emblems(7)), (Ids{0, 0, 2, 3, 4}));
    EXPECT_TRUE(store().get_role_treasure_only(7).empty());
    // A later slot keeps its own item; the duplicate moves past it.
    own(7, HELMET, 9);
    own(8, SWORD, 9);
    own(9, SWORD, 9);
    // Sword 8 takes slot 1; sword 9 claims it too, finds slot 2 held by helmet 7 and ends in slot
    // 3.
    EXPECT_EQ(idsOf(store().get_role_equipments(9)), (Ids{0, 8, 7, 9}));

    auto fairyA = own(10, FAIRY, 7);
    auto fairyB = own(11, FAIRY_B, 7);
    fairyA->rank = 888;
    fairyB->rank = 2;
    // Rank decides the order, not world id: 2 comes before 888.
    EXPECT_EQ(idsOf(store().get_role_fairys(7)), (Ids{11, 10}));
    EXPECT_EQ(store().get_role_fairy_by_type(7, 5), fairyA);
    EXPECT_FALSE(store().get_role_fairy_by_type(7, 100));
    EXPECT_EQ(store().get_role_equipment(9, 1, 1)->world_id, 8);
    EXPECT_FALSE(store().get_role_equipment(9, 1, 2));
}

TEST_F(ItemBag, CountsAndNewMarks) {
    own(1, SWORD, 7, 1);
    own(2, SWORD, 0, 1, 1);
    own(3, SWORD, 0, 1);
    own(4, TREASURE, 0, 1, 1);
    own(5, EXP_CARD, 0, 4, 1);  // experience cards are never counted as new
    own(6, GEM, 0, 2, 1);
    own(7, 999, 0, 5, 1);
    // Stack sizes are summed and worn records count: 1 + 1 + 1 for the swords, 4 for the single
    // stack of cards.
    EXPECT_EQ(store().get_num_by_cfg_id(SWORD), 3);
    EXPECT_EQ(store().get_num_by_cfg_id(EXP_CARD), 4);
    EXPECT_EQ(store().get_num_by_cfg_id(12345), 0);
    EXPECT_EQ(store().get_num_by_type(8, 1), 5);
    EXPECT_EQ(store().get_new_num(), 2);
    EXPECT_EQ(store().get_t_new_num(), 1);

    // Looked up before dispose, so the last check shows that the definition is still found once
    // the records and new marks are gone.
    store().get_cfg(SWORD);
    store().dispose();
    EXPECT_FALSE(store().get_item_by_id(1));
    EXPECT_EQ(store().get_new_num(), 0);
    EXPECT_TRUE(store().get_cfg(SWORD));
}
