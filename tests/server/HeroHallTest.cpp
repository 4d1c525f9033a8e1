// The local server's hero hall over a small fixture: what a paid refresh is
// refused for, what it costs and gives, and that it outlasts a restart.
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

namespace {

using server::game::HeroHall;
using server::game::HeroHallTables;
namespace hall = Socket::ylhouse;

// Each enemy row pairs a type with a monster id. Type 1 has two rows, so a refresh that stepped by
// row instead of by type would give monster 12 where the test expects 21.
HeroHallTables tables() {
    HeroHallTables t;
    t.enemies = {{1, 11}, {1, 12}, {2, 21}, {3, 31}};
    t.refreshPrice = 20;
    return t;
}

// Difficulty 1 starts at type 1 and difficulty 2 at type 3, the last type in tables(), so one hall
// shows both the step forward and the wrap to the first type. The monster lists stay empty until a
// refresh fills them.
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

// These three counters are not touched by the refreshes in the test, which reads them back after
// the reload as 1, 600 and 30.
hall::SCMD4900 entriesLeft(int8_t left, int32_t coolDownEnd) {
    hall::SCMD4900 state;
    state.a_leftTime = Socket::Int8(left);
    state.b_cd = Socket::Int32(coolDownEnd);
    state.c_zeroLevel = Socket::Int8(30);
    return state;
}

TEST(HeroHallTest, ARefreshGivesTheNextEnemyTypeForItsPriceAndOutlastsARestart) {
    const auto t = tables();
    const auto info = twoDifficulties();
    const auto state = entriesLeft(1, 600);
    HeroHall hallOfRole(t, &state, &info);
    // Both refusals come before the first grant, which must then give type 2. Had the refused call
    // moved difficulty 1 on, that grant would give type 3.
    EXPECT_FALSE(hallOfRole.refresh(1, 19).granted) << "one diamond short";
    EXPECT_FALSE(hallOfRole.refresh(3, 500).granted) << "no such difficulty";
    // Reads the hall through its encoded answer, as a client would. A difficulty that is not
    // listed gives (0, 0), and an entry without monsters gives monster 0.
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
        // A purse of exactly the price is enough. The hall only reports the cost in the grant;
        // taking the diamonds is left to the caller.
        const auto grant = hallOfRole.refresh(difficulty, 20);
        ASSERT_TRUE(grant.granted) << grant.note;
        EXPECT_EQ(grant.diamonds, 20);
        EXPECT_EQ(typeOf(hallOfRole, difficulty), std::pair(type, monster));
    }
    server::game::StateWriter out;
    hallOfRole.save(out);
    // Built without seeds, so whatever this hall shows below can only come from load().
    HeroHall again(t, nullptr, nullptr);
    server::game::StateReader in(out.bytes());
    again.load(in);
    in.end();
    // Difficulty 1 was refreshed twice, 1 to 2 to 3, and difficulty 2 once, 3 to 1. Both positions
    // must survive the save.
    EXPECT_EQ(typeOf(again, 1), std::pair(3, 31));
    EXPECT_EQ(typeOf(again, 2), std::pair(1, 11));
    hall::SCMD4900 counters;
    const auto frame = again.state();
    ASSERT_FALSE(Socket::MessageCodec::decode(counters, frame.data() + 4, frame.size() - 4).malformed);
    EXPECT_EQ(std::tuple(counters.a_leftTime->value, counters.b_cd->value, counters.c_zeroLevel->value),
              std::tuple(int8_t(1), 600, int8_t(30)));
}

}  // namespace
