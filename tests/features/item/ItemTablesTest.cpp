// Item definitions, the attribute and points-exchange tables, and the
// attribute texts over fixture tables.
#include <gtest/gtest.h>

#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/item/Module/Item/Record/ItemChangeVo.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "services/common/Consts/Color.h"
#include "tests/features/item/support/ItemEnv.h"
#include "tests/support/ScopedTexts.h"

using namespace itemtest;
using common::Consts::Color;
using Module::Item::Main::ItemManager;

namespace {

// Wraps plain integers in the socket types of an attribute record. Quality and maximum default to
// 0; only the colour tests pass them.
std::shared_ptr<Socket::itemCmd::SCMDItemAttri> attri(int32_t code, int32_t value, int32_t quality = 0,
                                                      int32_t max = 0) {
    auto a = std::make_shared<Socket::itemCmd::SCMDItemAttri>();
    a->type = Socket::Int8(code);
    a->value = Socket::Int16(value);
    a->w_quality = Socket::Int8(quality);
    a->x_max = Socket::Int16(max);
    return a;
}

// Text N reads "tN".
testsupport::ScopedTexts texts() {
    // The numbers in the expected strings show which text id was looked up. Callers keep the
    // result in a local named guard for the whole test.
    return testsupport::ScopedTexts{{418, "t418"}, {419, "t419"}, {422, "t422"}, {428, "t428"}, {435, "t435"},
                                    {441, "t441"}, {442, "t442"}, {452, "t452"}, {691, "t691"}};
}

}  // namespace

using ItemTables = ItemEnv;

TEST_F(ItemTables, DefinitionsAreDerivedOnceFromTheirRows) {
    auto sword = store().get_cfg(SWORD);
    ASSERT_TRUE(sword);
    EXPECT_EQ(store().get_cfg(SWORD), sword);  // the same object every time
    // The row gives "att" twice, 50 and then 70. The expected 70 shows that the values are neither
    // summed to 120 nor kept from the first.
    EXPECT_EQ(sword->att, 70);                 // the second fixed attribute wins
    // The fixture row holds is_use 0, so this value is not a plain copy of the column.
    EXPECT_EQ(sword->is_use, 1);
    EXPECT_EQ(sword->silver, 100);
    auto axe = store().get_cfg(AXE);
    EXPECT_EQ(std::make_tuple(axe->att, axe->hp, axe->def), std::make_tuple(30, 20, 0));
    auto ring = store().get_cfg(MANA_RING);
    // The row has "mp" 10 and "speed" 4, names that fill no stat here, so nothing may leak into
    // the definition.
    EXPECT_EQ(std::make_tuple(ring->mp, ring->speed, ring->att), std::make_tuple(0, 0, 0));
    EXPECT_EQ(store().get_cfg(TREASURE)->baoji_rate, 3);

    // The row stores a backslash followed by the letter n; desc() turns the pair into a real line
    // break.
    EXPECT_EQ(store().get_cfg(HELMET)->desc(), "a\nb");
    EXPECT_EQ(sword->describe, "");
    // This row has both role_icon 15 and item_icon 1203, and the hero head wins.
    EXPECT_EQ(store().get_cfg(HERO_CARD)->IconPath(), "Assets/ModelPic/Player/Head/15.png");
    Module::Item::Record::ItemCfg plain;
    plain.item_icon = 1203;
    // A negative role_icon counts as no hero head, so the path falls back to item_icon.
    plain.role_icon = -4;
    EXPECT_EQ(plain.IconPath(), "Assets/GoodsIcon/1203.png");
    std::string kept = store().get_cfg(HERO_CARD)->IconPath();
    // The target already holds another path, which must be replaced in full, not appended to.
    plain.iconPathInto(kept);
    EXPECT_EQ(kept, "Assets/GoodsIcon/1203.png") << "a row's kept path written over";
    // One real line break and one escaped pair: the first stays as it is and the second is
    // converted.
    plain.describe = "x\ny\\n";
    EXPECT_EQ(plain.desc(), "x\ny\n");

    EXPECT_FALSE(store().get_cfg(999));
    // Asked again because the first miss must not leave something behind that a second lookup
    // would return.
    EXPECT_FALSE(store().get_cfg(999));
}

TEST_F(ItemTables, EquipmentByLevelRange) {
    auto ids = [&](int32_t lo, int32_t hi) {
        std::vector<int32_t> list;
        for (const auto& cfg : store().get_equip_cfg(lo, hi)) list.push_back(cfg->id);
        // Sorted here so that the test does not depend on the order in which the store returns
        // equipment.
        std::sort(list.begin(), list.end());
        return list;
    };
    store().get_cfg(SWORD);  // one row already converted, the others raw
    // Both bounds are inclusive: 10 to 10 still finds the two level 10 items.
    EXPECT_EQ(ids(10, 10), (std::vector<int32_t>{SWORD, AXE}));
    // The ring's row has no level and is found as level 0. The gem has level 3 but is not
    // equipment, so it stays out.
    EXPECT_EQ(ids(0, 10), (std::vector<int32_t>{SWORD, AXE, HELMET, MANA_RING}));
    EXPECT_TRUE(ids(10, 9).empty());
    // The range query must hand out the same shared object as get_cfg, not a second conversion of
    // the row.
    EXPECT_EQ(store().get_equip_cfg(10, 10).front(), store().get_cfg(store().get_equip_cfg(10, 10).front()->id));
}

TEST_F(ItemTables, AttributeGradesAndExchangeRows) {
    EXPECT_EQ(store().get_attri_quality(3), 4);
    // Attributes without a row, here 0 and 9, have grade 0.
    EXPECT_EQ(store().get_attri_quality(0), 0);
    EXPECT_EQ(store().get_attri_quality(9), 0);

    auto kind1 = store().get_change_item(1);
    std::vector<int32_t> ids;
    for (const auto& r : *kind1) ids.push_back(r->id);
    // The table lists kind 1 as 30, 10, 20 with a kind 2 row in between, so this order proves both
    // the filter and the sort by id.
    EXPECT_EQ(ids, (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(kind1->front()->des, "a");
    EXPECT_EQ(store().get_change_item(1), kind1);
    EXPECT_EQ(store().get_change_item(2)->front()->des, "");
    auto none = store().get_change_item(7);
    EXPECT_TRUE(none->empty());
    // An unknown kind gets a new empty list on each call. The first list is still held, so the
    // second cannot share its address.
    EXPECT_NE(store().get_change_item(7), none);
}

TEST_F(ItemTables, AttributeNamesGiveTheirCodes) {
    // Two names may share a code, as "baoji" and "baoji_rate" do. Matching is case sensitive, and
    // an unknown or empty name gives 0.
    const std::pair<const char*, int32_t> cases[] = {
        {"hp", 1},    {"baoji", 7}, {"baoji_rate", 7}, {"baoji_times", 28}, {"kangkongju", 21},
        {"mp_3", 27}, {"HP", 0},    {"", 0},           {"speed", 0}};
    for (const auto& [name, code] : cases) EXPECT_EQ(ItemManager::des_to_type(name), code) << name;
}

TEST_F(ItemTables, AttributeTexts) {
    auto guard = texts();
    struct Case {
        int32_t code, value;
        const char* name;
        const char* top;
    };
    // The sign belongs to the code and not to the value, hence "+-5" for -5. Code 12 keeps its
    // name even in the short form, code 22 has no sign, and the unknown 99 gives empty text.
    const Case cases[] = {{1, -5, "HP+-5", "+-5"},       {3, 7, "t418+7", "+7"},
                          {7, 12, "t422+12%", "+12%"},   {12, 3, "HP+3%", "HP+3%"},
                          {15, 10, "t428-10%", "-10%"},  {22, 300, "t435300", "300"},
                          {28, 150, "t441150%", "150%"}, {99, 1, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(store().get_attri_name(*attri(c.code, c.value)), c.name) << c.code;
        EXPECT_EQ(ItemManager::get_attri_top_format(c.code, c.value), c.top) << c.code;
    }
    EXPECT_EQ(store().get_attri_format({attri(1, 100), attri(2, 50)}), "HP+100  MP+50");
    // An unknown attribute is skipped together with its separator.
    EXPECT_EQ(store().get_attri_format({attri(99, 1), attri(2, 50)}), "MP+50");
    // Here each entry ends in a line break, so the unknown 99 leaves a blank line. Code 15 also
    // reads text 452 instead of the 428 used by get_attri_name.
    EXPECT_EQ(store().get_attri_format_2({attri(1, 100), attri(99, 1), attri(15, 2)}), "HP+100\n\nt452-2%\n");
    EXPECT_EQ(store().get_attri_format_2({}), "");
    EXPECT_EQ(store().get_attri_format_3("baoji", 12), "t422+12%");
    EXPECT_EQ(store().get_attri_format_3("nothing", 12), "");

    using CT = ItemManager::ColorText;
    // Quality 0 falls back to the grade table, where attribute 3 has grade 4. The second entry's
    // own quality 3 is used in place of its table grade 2.
    EXPECT_EQ(store().get_color_attri_format({attri(3, 5, 0), attri(1, 5, 3)}),
              (std::vector<CT>{{"t418+5", Color::StarColor(4)}, {"HP+5", 0x00FFFF}}));
    // This variant does not fall back to the table: quality 0 is coloured as 0. The maximum of 9
    // goes in the brackets.
    EXPECT_EQ(store().get_color_attri_format_with_top({attri(3, 5, 0, 9)}),
              (std::vector<CT>{{"t418+5 (最高+9)", Color::StarColor(0)}}));
}

TEST_F(ItemTables, TreasureLockedAttributes) {
    auto guard = texts();
    using CT = ItemManager::ColorText;
    // Each row is a threshold followed by two name and value pairs. Both an empty name and "0"
    // mean that the pair is absent.
    const std::vector<ItemManager::TreasureLockRow> rows{
        {1, "att", 10, "", 0}, {5, "hp", 50, "0", 0}, {10, "def", 20, "", 0}};
    const CT att{"t418+10", Color::StarColor(4)};
    const CT hp{"HP+50", Color::StarColor(2)};
    const CT attLocked{"t418+10(1t691)", ItemManager::LOCKED_COLOR};
    const CT hpLocked{"HP+50(5t691)", ItemManager::LOCKED_COLOR};
    const CT defLocked{"t419+20(10t691)", ItemManager::LOCKED_COLOR};
    (void)att;
    // At 5 the rows for 1 and 5 are both reached, but just the later one is shown, followed by the
    // row still locked.
    EXPECT_EQ(store().get_treasure_color_attri_format(5, rows), (std::vector<CT>{hp, defLocked}));
    EXPECT_EQ(store().get_treasure_color_attri_format_one(5, rows), (std::vector<CT>{hp}));
    EXPECT_EQ(store().get_treasure_color_attri_format(0, rows), (std::vector<CT>{attLocked, hpLocked, defLocked}));
    // With nothing reached, the single-line form shows the first locked row.
    EXPECT_EQ(store().get_treasure_color_attri_format_one(0, rows), (std::vector<CT>{attLocked}));
    // A first row whose first attribute is absent and whose second is locked.
    const std::vector<ItemManager::TreasureLockRow> second{{3, "0", 1, "hp", 50}, {1, "att", 10, "", 0}};
    EXPECT_EQ(store().get_treasure_color_attri_format_one(0, second),
              (std::vector<CT>{{"HP+50(3t691)", ItemManager::LOCKED_COLOR}}));
    EXPECT_TRUE(store().get_treasure_color_attri_format_one(9, {}).empty());
}
