// The local server's hero hall over a small fixture: what an entry and a paid
// refresh are refused for, what they cost, and the day's entries coming back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "net/Socket/MessageCodec.h"
#include "net/Socket/ylhouse/SCMD4900.h"
#include "net/Socket/ylhouse/SCMD4901.h"
#include "net/Socket/ylhouse/SCMD4901Info.h"
#include "net/Socket/ylhouse/SCMD4901MonsterInfo.h"
#include "server/game/AccountState.h"
#include "server/game/HeroHall.h"
#include "server/game/ServerDay.h"

namespace {

using server::game::HeroHall;
using server::game::HeroHallTables;
namespace hall = Socket::ylhouse;

constexpr int64_t NOW = 100 * server::game::DAY_SECONDS + 3600;

HeroHallTables tables() {
    HeroHallTables t;
    t.enemies = {{1, 11}, {1, 12}, {2, 21}, {3, 31}};
    t.refreshPrice = 20;
    t.hurryPrice = 50;
    return t;
}

hall::SCMD4901 twoDifficulties() {
    hall::SCMD4901 info;
    info.a_yingLingDianInfo.clear();
    for (int8_t type : {1, 2}) {
        auto entry = std::make_shared<hall::SCMD4901Info>();
        entry->a_type = Socket::Int8(type);
        entry->c_monsterTypeId = Socket::Int8(type == 1 ? 1 : 3);
        entry->b_goodsArr.clear();
        entry->d_monsterArr.clear();
        info.a_yingLingDianInfo.push_back(entry);
    }
    return info;
}

hall::SCMD4900 entriesLeft(int8_t left, int32_t coolDownEnd) {
    hall::SCMD4900 state;
    state.a_leftTime = Socket::Int8(left);
    state.b_cd = Socket::Int32(coolDownEnd);
    state.c_zeroLevel = Socket::Int8(30);
    return state;
}

TEST(HeroHallTest, AnEntryTakesOneOfTheDaysEntriesAndCostsDiamondsOnlyInTheCoolDown) {
    const auto t = tables();
    const auto info = twoDifficulties();
    struct Case {
        const char* what;
        int8_t left;
        int32_t coolDownEnd;
        int32_t difficulty;
        int64_t diamonds;
        bool granted;
        int64_t paid;
    };
    for (const Case& c : std::vector<Case>{
             {"entries left, no cool-down", 2, 0, 1, 0, true, 0},
             {"in the cool-down, with its price", 2, int32_t(NOW + 60), 2, 50, true, 50},
             {"in the cool-down, one diamond short", 2, int32_t(NOW + 60), 2, 49, false, 0},
             {"no entries left", 0, 0, 1, 500, false, 0},
             {"a difficulty the hall does not have", 2, 0, 3, 500, false, 0},
         }) {
        SCOPED_TRACE(c.what);
        const auto state = entriesLeft(c.left, c.coolDownEnd);
        HeroHall hallOfRole(t, &state, &info, NOW);
        const auto grant = hallOfRole.enter(c.difficulty, NOW, c.diamonds);
        EXPECT_EQ(grant.granted, c.granted) << grant.note;
        EXPECT_EQ(grant.diamonds, c.paid);
        EXPECT_EQ(hallOfRole.left(NOW), c.granted ? c.left - 1 : c.left);
    }
    // The day's entries come back on the next day of the server's clock.
    const auto spent = entriesLeft(0, 0);
    HeroHall hallOfRole(t, &spent, &info, NOW);
    EXPECT_EQ(hallOfRole.left(NOW + 3600), 0);
    EXPECT_EQ(hallOfRole.left(NOW + server::game::DAY_SECONDS), HeroHall::ENTRIES_PER_DAY);
}

TEST(HeroHallTest, ARefreshGivesTheNextEnemyTypeForItsPriceAndOutlastsARestart) {
    const auto t = tables();
    const auto info = twoDifficulties();
    const auto state = entriesLeft(1, 0);
    HeroHall hallOfRole(t, &state, &info, NOW);
    EXPECT_FALSE(hallOfRole.refresh(1, 19).granted) << "one diamond short";
    EXPECT_FALSE(hallOfRole.refresh(3, 500).granted) << "no such difficulty";
    auto typeOf = [](const HeroHall& h, int32_t difficulty) {
        auto shown = std::make_shared<hall::SCMD4901>();
        const auto frame = h.info();
        // The frame's body follows its four-byte head.
        EXPECT_FALSE(Socket::MessageCodec::decode(*shown, frame.data() + 4, frame.size() - 4).malformed);
        for (const auto& entry : shown->a_yingLingDianInfo)
            if (entry->a_type->value == difficulty)
                return std::pair(int32_t(entry->c_monsterTypeId->value),
                                 entry->d_monsterArr.empty() ? 0 : entry->d_monsterArr[0]->a_monsterId->value);
        return std::pair(0, 0);
    };
    // Type 1 goes to type 2 (past its second row), the last type back to the first.
    for (const auto& [difficulty, type, monster] : {std::tuple{1, 2, 21}, std::tuple{1, 3, 31}, std::tuple{2, 1, 11}}) {
        const auto grant = hallOfRole.refresh(difficulty, 20);
        ASSERT_TRUE(grant.granted) << grant.note;
        EXPECT_EQ(grant.diamonds, 20);
        EXPECT_EQ(typeOf(hallOfRole, difficulty), std::pair(type, monster));
    }
    server::game::StateWriter out;
    hallOfRole.save(out);
    HeroHall again(t, nullptr, nullptr, NOW);
    server::game::StateReader in(out.bytes());
    again.load(in);
    in.end();
    EXPECT_EQ(typeOf(again, 1), std::pair(3, 31));
    EXPECT_EQ(again.left(NOW), 1);
}

}  // namespace
