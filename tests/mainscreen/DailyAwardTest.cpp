// The daily login award against the loopback peer: day states from the award
// information and claim answers, the day records with their goods, and the
// requests with their bodies.
#include <gtest/gtest.h>

#include "core/Config/AccountInfo.h"
#include "mainscreen/GameBase/LoginAward/control/DailyAwardCtr.h"
#include "mainscreen/GameBase/LoginAward/control/DailyAwardCtrAsks.h"
#include "mainscreen/GameBase/LoginAward/model/LoginAwardDataMgr.h"
#include "mainscreen/GameBase/LoginAward/model/LoginAwardVo.h"
#include "net/Socket/dailyawardCmd/SCMD3900.h"
#include "net/Socket/dailyawardCmd/SCMD3901.h"
#include "tests/mainscreen/support/MainScreenEnv.h"
#include "tests/support/Singletons.h"

using GameBase::LoginAward::control::DailyAwardCtr;
using GameBase::LoginAward::control::DailyAwardCtrAsks;
using GameBase::LoginAward::model::DWItemVo;
using GameBase::LoginAward::model::LoginAwardDataMgr;
namespace awardmsg = Socket::dailyawardCmd;
using Good = DWItemVo::Good;
using Goods = std::vector<Good>;

namespace {

// The welfare feature's tip refresh, counted.
struct CountedTips : DailyAwardCtrAsks {
    // The counter belongs to the fixture, which withdraws this provider in TearDown and so
    // outlives its use.
    explicit CountedTips(int& count) : refreshes(count) {}
    void refreshHDTips() override { ++refreshes; }
    int& refreshes;
};

// Turn 1: every day gold 1 x (100 + day), diamonds 4 x day, except day 2
// (crystals only), day 3 (no diamonds or crystals, an extra item), day 4 (two
// rows: the first wins) and day 6 (a row of turn 2 only). Turn 2: day 1 and 6.
std::string awardTable() {
    std::string xml = "<root>";
    // Each row holds for levels 1 to 99, so the player's level never decides which row is picked
    // in these tests.
    auto row = [&xml](int turn, int day, const std::string& rest) {
        xml += "<item turn=\"" + std::to_string(turn) + "\" id=\"" + std::to_string(day) +
               "\" minLev=\"1\" maxLev=\"99\" " + rest + "/>";
    };
    // Day 6 gets no row in turn 1, which leaves a gap in the middle of the cycle and not at its
    // end.
    for (int day = 1; day <= 30; ++day) {
        const std::string gold = "goldId=\"1\" goldNum=\"" + std::to_string(100 + day) + "\" ";
        if (day == 2)
            row(1, day, gold + "diamond=\"4\" diamondNum=\"0\" crystalNum=\"5\" blick=\"7\" showDiamond=\"1\"");
        else if (day == 3)
            row(1, day, gold + "diamondNum=\"0\" crystalNum=\"0\" goodsId=\"800\" goodsNum=\"2\"");
        else if (day == 4) {
            // Two rows share turn, day and levels. The amounts 9 and 99 differ so that a test can
            // tell which one was used.
            row(1, day, gold + "diamond=\"4\" diamondNum=\"9\" goodsId=\"801\" goodsNum=\"1\"");
            row(1, day, gold + "diamond=\"4\" diamondNum=\"99\"");
        } else if (day != 6)
            row(1, day, gold + "diamond=\"4\" diamondNum=\"" + std::to_string(day) + "\"");
    }
    row(2, 1, "goldId=\"1\" goldNum=\"5000\"");
    row(2, 6, "goldId=\"1\" goldNum=\"6000\"");
    return xml + "</root>";
}

// Builds the award information: the active day, the days that can be claimed and the turn, which
// is 1 unless given. The claimable list is emptied first so that only the given days are in it.
std::shared_ptr<awardmsg::SCMD3900> info(int32_t activeDay, std::vector<int32_t> canGet, int32_t turn = 1) {
    auto m = std::make_shared<awardmsg::SCMD3900>();
    m->a_activeDay = Socket::Int8(activeDay);
    m->c_turn = Socket::Int8(turn);
    m->b_canGet.clear();
    for (int32_t day : canGet) {
        auto entry = std::make_shared<awardmsg::SCMD3900Get>();
        entry->a_day = Socket::Int8(day);
        m->b_canGet.push_back(entry);
    }
    return m;
}

// The answer to a claim. Day 0 is used for an answer in which nothing was claimed.
std::shared_ptr<awardmsg::SCMD3901> claimed(int32_t day) {
    auto m = std::make_shared<awardmsg::SCMD3901>();
    m->a_day = Socket::Int8(day);
    return m;
}

class DailyAward : public mainscreentest::MainScreenEnv {
protected:
    // The award table and the tip provider are in place before the controller is made, so they are
    // there for the first message.
    void SetUp() override {
        MainScreenEnv::SetUp();
        writeTable(LoginAwardDataMgr::TABLE, awardTable());
        common::Seams::Seam<DailyAwardCtrAsks>::provide(std::make_shared<CountedTips>(tipRefreshes));
        controller = DailyAwardCtr::getInstance();
        listen({DailyAwardCtr::WELFARE_DA_CHANGE});
    }
    // The fixture gives up its own pointer first, since it would otherwise keep the controller
    // alive past the end of the singletons. The provider goes after them, so it is still there
    // while they shut down.
    void TearDown() override {
        controller.reset();
        velmora::testing::endAllSingletons();
        common::Seams::Seam<DailyAwardCtrAsks>::withdraw();
        MainScreenEnv::TearDown();
    }
    static LoginAwardDataMgr& data() { return *LoginAwardDataMgr::getInstance(); }
    // "G" gone, "C" claimable, "W" waiting, "-" no state, for days 1 to 30.
    static std::string states() {
        std::string out;
        for (int32_t day = 1; day <= 30; ++day) {
            auto s = data().dayState(day);
            out += !s ? '-' : *s == LoginAwardDataMgr::GONE ? 'G' : *s == LoginAwardDataMgr::CAN ? 'C' : 'W';
        }
        return out;
    }
    // Flags of the day records: "g" gone, "c" claimable, "." neither.
    static std::string recordFlags() {
        // A record that is both gone and claimable would show as gone, since that flag is looked
        // at first. Waiting days have neither flag and show as a dot.
        std::string out;
        for (const auto& vo : data().getAwards()) out += vo.isGone ? 'g' : vo.canGet ? 'c' : '.';
        return out;
    }

    std::shared_ptr<DailyAwardCtr> controller;
    int tipRefreshes = 0;
};

}  // namespace

TEST_F(DailyAward, AwardInformationSetsEveryDayAndClaimsTurnDaysToGone) {
    // Until the first award information arrives there are no day records at all, not thirty empty
    // ones.
    EXPECT_TRUE(data().getAwards().empty());
    EXPECT_TRUE(data().getCanGetDays().empty());

    // With active day 5 and days 3, 5 and 12 claimable, days 1, 2 and 4 count as gone, 6 to 11
    // wait, 12 is claimable and the rest wait.
    serverSends(3900, info(5, {3, 5, 12}));
    EXPECT_EQ(states(), "GGCGCWWWWWWCWWWWWWWWWWWWWWWWWW") << "a claimable day beyond the active days is claimable";
    EXPECT_EQ(recordFlags(), "ggcgc......c..................");
    EXPECT_EQ(data().getCanGetDays(), (std::vector<int32_t>{3, 5, 12}));
    EXPECT_EQ(data()._awardDay, 5);
    EXPECT_EQ(data()._awardTurn, 1);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{DailyAwardCtr::WELFARE_DA_CHANGE});
    EXPECT_EQ(tipRefreshes, 1);

    // Only day 3 changes, from claimable to gone. The other days keep their state without new
    // award information.
    serverSends(3901, claimed(3));
    EXPECT_EQ(states(), "GGGGCWWWWWWCWWWWWWWWWWWWWWWWWW");
    serverSends(3901, claimed(0));
    EXPECT_EQ(states(), "GGGGCWWWWWWCWWWWWWWWWWWWWWWWWW") << "nothing claimed";
    EXPECT_EQ(takeEvents().size(), 2u) << "both answers redraw the views";
    // The counter is not reset in between: one refresh for the information and one for each of the
    // two answers.
    EXPECT_EQ(tipRefreshes, 3);

    // New information replaces the old states entirely, so even days that were gone go back to
    // waiting.
    serverSends(3900, info(0, {}));
    EXPECT_EQ(states(), std::string(30, 'W'));

    data().dispose();
    EXPECT_TRUE(data().getAwards().empty());
}

TEST_F(DailyAward, DayRecordsListTheGoodsOfTheCurrentCyclesFirstRow) {
    serverSends(3900, info(2, {2}));
    const auto records = data().getAwards();
    // Day 6 has no row but still gets a record, so a day is always found at index day - 1. The
    // test stops here if the count is off, because the records are indexed below.
    ASSERT_EQ(records.size(), 30u);
    struct Case {
        int32_t day;
        Goods goods;
    } cases[] = {
        {1, {{1, 101}, {4, 1}}},
        {2, {{1, 102}, {LoginAwardDataMgr::CRYSTAL_ITEM, 5}}},
        {3, {{1, 103}, {800, 2}}},
        {4, {{1, 104}, {4, 9}, {801, 1}}},
        {6, {}},  // no row of this cycle
    };
    // A good with amount 0 is left out: day 2 has 0 diamonds and lists its 5 crystals instead,
    // while day 3 has neither and goes from gold straight to its extra item. Day 4 shows 9
    // diamonds, the amount of its first row.
    for (const auto& c : cases) EXPECT_EQ(records[c.day - 1].goods, c.goods) << c.day;
    EXPECT_EQ(records[1].dayTh, 2);
    EXPECT_EQ(records[1].blick, 7);
    EXPECT_TRUE(records[1].showDiamond);
    EXPECT_FALSE(records[0].showDiamond);

    // One cell's record always names the diamond good and never crystals.
    EXPECT_EQ(data().getDayAward(2).goods, (Goods{{1, 102}, {4, 0}}));
    // In this form the diamond place is filled even when there is nothing in it. Day 3 names no
    // diamond item, so the place holds item 0 with amount 0, and the extra item comes third.
    EXPECT_EQ(data().getDayAward(3).goods, (Goods{{1, 103}, {0, 0}, {800, 2}}));
    EXPECT_TRUE(data().getDayAward(2).canGet);

    // The turn picks the rows: day 1 now gives 5000 gold and nothing else, day 6 has a row, and
    // day 2, which turn 2 does not list, gives null.
    serverSends(3900, info(2, {}, 2));
    EXPECT_EQ(data().getAwards()[0].goods, (Goods{{1, 5000}}));
    EXPECT_EQ(data().getAward(6, Config::AccountInfo::level)->goldNum, 6000);
    EXPECT_EQ(data().getAward(2, 1), nullptr);
}

TEST_F(DailyAward, RequestsCarryTheirOneByteBodies) {
    controller->requestAwardInfo();
    // Without award information there is no day to claim, so this sends nothing and the
    // information request stays the only one.
    controller->getAll();  // nothing claimable yet
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(takeRequests(), (std::vector<uint16_t>{3900}));
    EXPECT_EQ(session.peer().received().back().body, (std::vector<uint8_t>{0}));

    serverSends(3900, info(9, {2, 7}));
    // Sends one claim for each claimable day, with the day as the whole body, in the order 2 and
    // then 7.
    controller->getAll();
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(takeRequests(), (std::vector<uint16_t>{3901, 3901}));
    // This list still holds the earlier information request as well, so the two claims are read
    // from its end.
    const auto& got = session.peer().received();
    EXPECT_EQ(got[got.size() - 2].body, (std::vector<uint8_t>{2}));
    EXPECT_EQ(got.back().body, (std::vector<uint8_t>{7}));
}
