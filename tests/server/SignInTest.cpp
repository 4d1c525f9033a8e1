// The local server's daily sign-in: the days a role reaches and claims, day by day.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "net/Socket/dailyawardCmd/SCMD3900.h"
#include "net/Socket/dailyawardCmd/SCMD3900Get.h"
#include "server/game/AccountState.h"
#include "server/game/SignIn.h"

namespace {

using server::game::SignIn;
using server::game::SignInTable;

std::shared_ptr<Socket::dailyawardCmd::SCMD3900> startOf(int32_t activeDay, std::vector<int32_t> claimable) {
    auto start = std::make_shared<Socket::dailyawardCmd::SCMD3900>();
    start->a_activeDay = Socket::Int8(static_cast<int8_t>(activeDay));
    start->c_turn = Socket::Int8(1);
    start->b_canGet.clear();
    for (int32_t day : claimable) {
        auto entry = std::make_shared<Socket::dailyawardCmd::SCMD3900Get>();
        entry->a_day = Socket::Int8(static_cast<int8_t>(day));
        start->b_canGet.push_back(entry);
    }
    return start;
}

std::set<int32_t> claimableOf(const Socket::dailyawardCmd::SCMD3900& info) {
    std::set<int32_t> days;
    for (const auto& entry : info.b_canGet) days.insert(entry->a_day->value);
    return days;
}

SignInTable tableOfOneCycle() {
    SignInTable table;
    for (int32_t day = 1; day <= SignIn::DAYS; ++day) table.days[{1, day}] = {{530, 1000 * day}, {531, 5 * day}};
    return table;
}

constexpr int64_t kToday = 20000;

// A claim of the day reached pays it once; a second claim that day, or of a day
// passed or ahead, is refused with the text the player sees and changes nothing.
TEST(SignInTest, TheDayReachedIsPaidOnceAndOtherDaysAreRefused) {
    const SignInTable table = tableOfOneCycle();
    SignIn signIn(startOf(3, {3}).get(), kToday);
    const struct {
        int32_t day;
        int32_t paid;
        const char* refused;
    } cases[] = {{3, 3, ""},
                 {3, 0, SignIn::TEXT_TAKEN},
                 {2, 0, SignIn::TEXT_TAKEN},
                 {4, 0, SignIn::TEXT_NOT_YET},
                 {0, 0, SignIn::TEXT_NOT_YET},
                 {31, 0, SignIn::TEXT_NOT_YET}};
    for (const auto& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        auto claim = signIn.claim(c.day, kToday, table);
        EXPECT_EQ(claim.day, c.paid);
        EXPECT_EQ(claim.refused, c.refused);
        if (c.paid) {
            const SignInTable::Goods want = {{530, 3000}, {531, 15}};
            EXPECT_EQ(claim.goods, want);
        } else {
            EXPECT_TRUE(claim.goods.empty());
        }
    }
    auto info = signIn.info(kToday, table);
    EXPECT_EQ(info->a_activeDay->value, 3);
    EXPECT_TRUE(claimableOf(*info).empty());
}

// Each new day of the server's clock reaches the next day of the cycle; a day
// left unclaimed is gone; after the cycle's last day the next begins at day 1.
TEST(SignInTest, ANewDayReachesTheNextDayAndTheCycleBeginsAgain) {
    const SignInTable table = tableOfOneCycle();
    SignIn signIn(startOf(29, {29}).get(), kToday);
    auto info = signIn.info(kToday + 1, table);
    EXPECT_EQ(info->a_activeDay->value, 30);
    EXPECT_EQ(claimableOf(*info), std::set<int32_t>{30});
    EXPECT_EQ(signIn.claim(29, kToday + 1, table).refused, SignIn::TEXT_TAKEN);
    EXPECT_EQ(signIn.claim(30, kToday + 1, table).day, 30);
    info = signIn.info(kToday + 3, table);  // two days later: one step, never two
    EXPECT_EQ(info->a_activeDay->value, 1);
    EXPECT_EQ(info->c_turn->value, 1);  // the table has no rows of a second cycle
    EXPECT_EQ(claimableOf(*info), std::set<int32_t>{1});
    // A clock set back changes nothing.
    info = signIn.info(kToday, table);
    EXPECT_EQ(info->a_activeDay->value, 1);
    EXPECT_EQ(claimableOf(*info), std::set<int32_t>{1});
}

// A role made here starts on the first day, to be claimed; what a restart keeps reads back.
TEST(SignInTest, ANewRoleStartsOnDayOneAndTheStateReadsBack) {
    const SignInTable table = tableOfOneCycle();
    SignIn fresh(nullptr, kToday);
    auto info = fresh.info(kToday, table);
    EXPECT_EQ(info->a_activeDay->value, 1);
    EXPECT_EQ(claimableOf(*info), std::set<int32_t>{1});
    ASSERT_EQ(fresh.claim(1, kToday, table).day, 1);

    server::game::StateWriter out;
    fresh.save(out);
    SignIn back(startOf(5, {5}).get(), 0);
    server::game::StateReader in(out.bytes());
    back.load(in);
    in.end();
    EXPECT_EQ(back.activeDay(), 1);
    EXPECT_EQ(back.claim(1, kToday, table).refused, SignIn::TEXT_TAKEN);
    EXPECT_EQ(back.info(kToday + 1, table)->a_activeDay->value, 2);
}

}  // namespace
