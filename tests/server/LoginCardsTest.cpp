// The local server's consecutive-login cards: the draws a role may take day by
// day, the cards it wins and the turns they go through.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "net/Socket/continueLoginReward/SCMD3902.h"
#include "net/Socket/continueLoginReward/SCMD3902Info.h"
#include "server/game/AccountState.h"
#include "server/game/LoginCards.h"

namespace {

using server::game::LoginCards;
using server::game::LoginCardTable;

// Turn 1 of three item cards, turn 2 of one hero card.
LoginCardTable smallTable() {
    LoginCardTable table;
    table.turns[1] = {{1, 5001, 2, 0, 0}, {2, 6001, 10, 0, 0}, {3, 6002, 5, 0, 0}};
    table.turns[2] = {{1, 0, 0, 201, 1}};
    return table;
}

std::set<int32_t> takenOf(const Socket::continueLoginReward::SCMD3902& info) {
    std::set<int32_t> taken;
    for (const auto& card : info.c_hasGetList) taken.insert(card->a_hasGetGoodsId->value);
    return taken;
}

constexpr int64_t kToday = 20000;
constexpr uint32_t kRole = 400001;

// One draw a day, each a card not taken yet; a second draw the same day is
// refused and changes nothing. A turn drawn out gives way to the next turn on
// the next day, and the last turn to the first.
TEST(LoginCardsTest, ADayBringsOneDrawOfACardNotTakenAndADrawnOutTurnGivesWayToTheNext) {
    const LoginCardTable table = smallTable();
    LoginCards cards(nullptr, kToday);
    auto info = cards.info(kToday, table);
    EXPECT_EQ(info->a_currentTurn->value, 1);
    EXPECT_EQ(info->b_nowGetNum->value, 1);
    EXPECT_TRUE(info->c_hasGetList.empty());

    std::set<int32_t> won;
    int64_t day = kToday;
    for (int32_t n = 0; n < 3; ++n, ++day) {
        const auto draw = cards.draw(day, kRole, table);
        ASSERT_EQ(draw.code, 0) << n;
        EXPECT_TRUE(won.insert(draw.card.reward).second) << "card " << draw.card.reward << " won twice";
        const auto again = cards.draw(day, kRole, table);
        EXPECT_EQ(again.code, LoginCards::CODE_NO_DRAW) << n;
        EXPECT_STREQ(again.refused, LoginCards::TEXT_NO_DRAW);
        info = cards.info(day, table);
        EXPECT_EQ(info->b_nowGetNum->value, 0) << n;
        EXPECT_EQ(takenOf(*info), won) << n;
    }
    EXPECT_EQ(won, (std::set<int32_t>{1, 2, 3}));
    info = cards.info(day, table);
    EXPECT_EQ(info->a_currentTurn->value, 2);
    EXPECT_TRUE(info->c_hasGetList.empty());
    const auto hero = cards.draw(day, kRole, table);
    ASSERT_EQ(hero.code, 0);
    EXPECT_EQ(hero.card.hero, 201);
    EXPECT_EQ(cards.info(day + 1, table)->a_currentTurn->value, 1) << "after the last turn, the first";
}

// The data's state is where a listed role starts: its taken card is not won again,
// and what a restart reads back is the state saved.
TEST(LoginCardsTest, TheDatasTakenCardsStayTakenAndTheStateOutlastsARestart) {
    const LoginCardTable table = smallTable();
    auto start = std::make_shared<Socket::continueLoginReward::SCMD3902>();
    start->a_currentTurn = Socket::Int8(1);
    start->b_nowGetNum = Socket::Int8(2);
    auto taken = std::make_shared<Socket::continueLoginReward::SCMD3902Info>();
    taken->a_hasGetGoodsId = Socket::Int8(2);
    start->c_hasGetList = {taken};
    LoginCards cards(start.get(), kToday);
    for (uint32_t role : {kRole, kRole + 1}) {
        LoginCards copy = cards;
        for (int32_t n = 0; n < 2; ++n) EXPECT_NE(copy.draw(kToday, role, table).card.reward, 2) << role;
    }
    ASSERT_EQ(cards.draw(kToday, kRole, table).code, 0);

    server::game::StateWriter out;
    cards.save(out);
    server::game::StateReader in(out.bytes());
    LoginCards back(nullptr, 0);
    back.load(in);
    const auto before = cards.info(kToday, table), after = back.info(kToday, table);
    EXPECT_EQ(after->a_currentTurn->value, before->a_currentTurn->value);
    EXPECT_EQ(after->b_nowGetNum->value, 1);
    EXPECT_EQ(takenOf(*after), takenOf(*before));
    EXPECT_EQ(back.info(kToday + 1, table)->b_nowGetNum->value, 2) << "the saved day: tomorrow brings one more";
}

// A turn without cards has nothing to win: the draw fails as the client words it.
TEST(LoginCardsTest, ATurnWithoutCardsRefusesTheDraw) {
    LoginCards cards(nullptr, kToday);
    const auto draw = cards.draw(kToday, kRole, LoginCardTable{});
    EXPECT_EQ(draw.code, LoginCards::CODE_FAILED);
    EXPECT_EQ(cards.info(kToday, LoginCardTable{})->b_nowGetNum->value, 1) << "the draw is kept";
}

}  // namespace
