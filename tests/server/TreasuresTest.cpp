// Strengthening and washing a treasure over a small table set and bag.
#include <gtest/gtest.h>

#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/itemCmd/SCMD1202.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "net/Socket/itemCmd/SCMDItemBase.h"
#include "server/game/Treasures.h"

namespace {

using server::game::Treasures;
using server::game::TreasureTables;
namespace item = Socket::itemCmd;

constexpr int32_t TREASURE = 100, CARD = 200, STONE = 300, GEAR = 400;

TreasureTables tables() {
    TreasureTables t;
    // Kind 1, quality 3: 10 to leave level 1, 20 to leave level 2, level 3 the top.
    t.expNeed[1][13] = 10;
    t.expNeed[2][13] = 20;
    t.items[TREASURE] = {.type1 = 8, .kind = 1, .quality = 3, .eatExp = 3};
    t.items[CARD] = {.type1 = 8, .kind = 1, .quality = 2, .eatExp = 5};
    t.items[STONE] = {.type1 = 2, .kind = 7, .quality = 2, .eatExp = 0};
    t.items[GEAR] = {.type1 = 1, .kind = 1, .quality = 2, .eatExp = 1};
    t.washStones = {STONE};
    t.lockCost = {{0, 0}, {1, 20}, {2, 50}};
    t.washDiamonds = 30;
    return t;
}

std::shared_ptr<item::SCMDItemBase> record(int32_t world, int32_t cfg, int32_t role, int32_t strong, int32_t exp,
                                           int32_t stack = 1) {
    auto r = std::make_shared<item::SCMDItemBase>();
    r->a_world_id = world;
    r->b_cfg_id = Socket::Int16(static_cast<int16_t>(cfg));
    r->c_role_id = role;
    r->e_state = Socket::Int8(0);
    r->f_stack_num = Socket::Int16(static_cast<int16_t>(stack));
    r->g_strong = Socket::Int16(static_cast<int16_t>(strong));
    r->j_exp = exp;
    r->i_attri.clear();
    return r;
}

std::shared_ptr<item::SCMDItemAttri> attri(int32_t type, int32_t value, int32_t max) {
    auto a = std::make_shared<item::SCMDItemAttri>();
    a->type = Socket::Int8(static_cast<int8_t>(type));
    a->value = Socket::Int16(static_cast<int16_t>(value));
    a->w_quality = Socket::Int8(3);
    a->x_max = Socket::Int16(static_cast<int16_t>(max));
    return a;
}

// The worn treasure 1 (level 1, 5 experience) with attributes, cards 2 to 4, a
// second treasure 5 of level 3, worn gear 6, gear 7 and two wash stones 8.
item::SCMD1200 bag() {
    item::SCMD1200 b;
    b.item_list.clear();
    auto worn = record(1, TREASURE, 7, 1, 5);
    worn->i_attri = {attri(1, 100, 400), attri(3, 20, 60), attri(3, 20, 60)};
    b.item_list = {worn,
                   record(2, CARD, 0, 0, 0),
                   record(3, CARD, 0, 0, 0),
                   record(4, CARD, 0, 0, 0),
                   record(5, TREASURE, 0, 3, 2),
                   record(6, GEAR, 7, 0, 0),
                   record(7, GEAR, 0, 0, 0),
                   record(8, STONE, 0, 0, 0, 2)};
    return b;
}

TEST(TreasuresTest, StrengtheningRisesByTheTableAndKeepsTheRestAsExperience) {
    const auto t = tables();
    const auto b = bag();
    struct Case {
        std::vector<int32_t> fed;
        int32_t level, exp;
    } cases[] = {
        {{2}, 2, 0},            // exactly the need of level 1
        {{7}, 1, 6},            // gear's eat_exp, short of the need
        {{2, 3, 4, 7}, 2, 11},  // 16 on top of 5: one level
        // A level 3 treasure carries the 30 spent on it, its own 2 and its eat_exp 3.
        {{5}, 3, 10},
        {{2, 3, 4, 5}, 3, 25},  // what the top level cannot use stays
    };
    for (const auto& c : cases) {
        const auto change = Treasures::strengthen(t, b, 1, c.fed);
        ASSERT_EQ(change.code, 0) << change.refused;
        ASSERT_TRUE(change.treasure);
        EXPECT_EQ(change.treasure->g_strong->value, c.level) << c.fed.size();
        EXPECT_EQ(change.treasure->j_exp, c.exp) << c.fed.size();
        EXPECT_EQ(change.consumed, c.fed);
        EXPECT_EQ(change.diamonds, 0);
    }
}

TEST(TreasuresTest, StrengtheningRefusesWhatItCannotConsume) {
    const auto t = tables();
    auto b = bag();
    struct Case {
        int32_t treasure;
        std::vector<int32_t> fed;
    } cases[] = {
        {5, {2}},     // not worn
        {9, {2}},     // not held
        {2, {3}},     // a card is no worn treasure
        {1, {}},      // nothing chosen
        {1, {1}},     // itself
        {1, {2, 2}},  // twice the same
        {1, {6}},     // worn gear
        {1, {99}},    // not held
    };
    for (const auto& c : cases) {
        const auto change = Treasures::strengthen(t, b, c.treasure, c.fed);
        EXPECT_EQ(change.code, Treasures::CODE_REFUSED) << c.treasure;
        EXPECT_FALSE(change.treasure);
        EXPECT_TRUE(change.consumed.empty());
    }
    b.item_list[0]->g_strong = Socket::Int16(3);  // the top
    EXPECT_EQ(Treasures::strengthen(t, b, 1, {2}).refused, "宝物已达到最高等级。");
}

TEST(TreasuresTest, AWashKeepsTheLockedAttributesAndIsPaidByItsType) {
    const auto t = tables();
    const auto b = bag();
    // Type 1: a stone and the price of one lock; one of the two (3, 20) kept.
    auto stone = Treasures::wash(t, b, 20, 1, 1, {{3, 20}});
    ASSERT_EQ(stone.code, 0) << stone.refused;
    EXPECT_EQ(stone.diamonds, 20);
    ASSERT_TRUE(stone.stone);
    EXPECT_EQ(stone.stone->f_stack_num->value, 1) << "the stone stack lowered";
    ASSERT_EQ(stone.treasure->i_attri.size(), 3u);
    EXPECT_EQ(stone.treasure->i_attri[1]->value->value, 20) << "the first (3, 20) is kept";
    for (size_t i : {0u, 2u}) {
        const auto& a = *stone.treasure->i_attri[i];
        EXPECT_GE(a.value->value, 1);
        EXPECT_LE(a.value->value, a.x_max->value);
        EXPECT_GE(a.w_quality->value, 2);
        EXPECT_LE(a.w_quality->value, 6);
    }
    EXPECT_EQ(b.item_list[0]->i_attri[0]->value->value, 100) << "the bag's record is left alone";
    // The same wash of the same state rolls alike.
    auto again = Treasures::wash(t, b, 20, 1, 1, {{3, 20}});
    EXPECT_EQ(again.treasure->i_attri[0]->value->value, stone.treasure->i_attri[0]->value->value);
    // Type 2: the diamonds of the wash and of two locks; a lock of a value not held counts nothing.
    auto paid = Treasures::wash(t, b, 80, 1, 2, {{3, 20}, {1, 100}, {4, 1}});
    ASSERT_EQ(paid.code, 0) << paid.refused;
    EXPECT_EQ(paid.diamonds, 80);
    EXPECT_FALSE(paid.stone);
    EXPECT_EQ(paid.treasure->i_attri[0]->value->value, 100);
}

TEST(TreasuresTest, AWashShortOfItsPriceOrWithNothingToRollIsRefused) {
    const auto t = tables();
    auto b = bag();
    EXPECT_EQ(Treasures::wash(t, b, 29, 1, 2, {}).code, Treasures::CODE_NO_DIAMONDS);
    EXPECT_EQ(Treasures::wash(t, b, 19, 1, 1, {{3, 20}}).code, Treasures::CODE_NO_DIAMONDS);
    EXPECT_EQ(Treasures::wash(t, b, 100, 1, 3, {}).code, Treasures::CODE_REFUSED);
    EXPECT_EQ(Treasures::wash(t, b, 100, 5, 1, {}).code, Treasures::CODE_REFUSED) << "not worn";
    EXPECT_EQ(Treasures::wash(t, b, 100, 1, 2, {{1, 100}, {3, 20}, {3, 20}}).code, Treasures::CODE_REFUSED)
        << "all locked";
    b.item_list.back()->f_stack_num = Socket::Int16(1);
    EXPECT_EQ(Treasures::wash(t, b, 100, 1, 1, {}).consumed, std::vector<int32_t>{8}) << "the last stone";
    b.item_list.pop_back();  // no stones
    const auto noStone = Treasures::wash(t, b, 100, 1, 1, {});
    EXPECT_EQ(noStone.code, Treasures::CODE_REFUSED);
    EXPECT_EQ(noStone.refused, "洗练石不足。");
}

}  // namespace
