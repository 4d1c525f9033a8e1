// The guild's membership and loan record: what reaches the model from the
// server, when its change is announced, and the loans the hero pages see.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/model/GuildMercVo.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/ServerSession.h"
#include "tests/support/Singletons.h"

// Feeds guild records to the model and reads them back by hero. The first test sends its record as
// a frame from the loopback peer, while the later ones that need a record hand it straight to
// setHelpInfo. Model, clock and dispatcher are shared by the whole process, so the fixture sets
// the clock and listens before each test and undoes both after it. Loan ends are in server
// seconds, but the clock is set in milliseconds.
VELMORA_FEATURE_MODULE_DECLARATION(guild)

namespace {

using Module::Guild::controller::GuildController;
using Module::Guild::model::GuildManager;
using Module::Guild::model::GuildMercVo;
using Module::YingLingNew::Start::model::YLStartManager;
namespace msg = Socket::guildCmd;

constexpr int32_t kNow = 1'000'000;  // server seconds

struct Loan {
    int32_t borrower;
    std::string name;
    int32_t end;
    std::vector<int32_t> heroes;
};

// Builds one entry per loan and one node per hero in it. Guild id 0 stands for having no guild.
// The id goes into a 16-bit field, so it has to fit there.
std::shared_ptr<msg::SCMD1100> record(int32_t guild, const std::vector<Loan>& sent = {}) {
    auto info = std::make_shared<msg::SCMD1100>();
    info->a_guildId = Socket::Int16(guild);
    for (const auto& loan : sent) {
        auto entry = std::make_shared<msg::SCMD1100HelpInfo>();
        entry->a_bHelperId = loan.borrower;
        entry->b_bHelperName = loan.name;
        entry->c_time = loan.end;
        for (int32_t hero : loan.heroes) {
            auto node = std::make_shared<msg::SCMD1100HelpInfoNode>();
            node->a_mercId = hero;
            entry->d_mercList.push_back(node);
        }
        info->g_helpInfo.push_back(entry);
    }
    return info;
}

class GuildHelp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.connect());
        GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(kNow * 1000.0);
        // The listener holds a pointer to the fixture, so the subscription is kept in order to be
        // cancelled before the fixture goes away.
        changes = ::common::Events::GameDispatcher::addNotify(Module::Guild::event::GuildEvent::GUILD_HELP_INFO_CHANGE,
                                                              runtime::Listener([this] { ++announced; }));
    }
    void TearDown() override {
        // Cancelled first, so that nothing raised while the singletons end can still reach the
        // counter.
        changes.cancel();
        ::common::Seams::Seam<Module::YingLingNew::Start::model::YLStartManagerGuildAsks>::withdraw();
        // The next test then starts with a model that has no record, which the first row of the
        // announcement table depends on.
        velmora::testing::endAllSingletons();
    }
    static GuildManager& model() { return *GuildManager::getInstance(); }

    testsupport::ScopedTexts texts{{873, "d"}, {874, "h"}, {875, "m"}, {876, "s"}};
    testsupport::ServerSession session;
    runtime::Subscription changes;
    int announced = 0;
};

TEST_F(GuildHelp, TheRecordFromTheServerReachesTheModelAndTheResetForgetsIt) {
    auto controller = GuildController::getInstance();
    session.peer().send(GuildController::CMD_GUILD_STATE, record(12, {{7, "Mira", kNow + 60, {11}}}));
    // The frame arrives through the event loop, so the loop has to run until the model holds a
    // record. Reading at once would find none.
    ASSERT_TRUE(testsupport::runLoopUntil([] { return GuildManager::getInstance()->helpInfo() != nullptr; }));
    EXPECT_TRUE(model().hasGuild());
    EXPECT_EQ(model().getHelpInfo(11).name, "Mira");
    EXPECT_EQ(announced, 1);

    model().dispose();
    EXPECT_FALSE(model().hasGuild());
    EXPECT_EQ(model().getHelpInfo(11).time, 0);
}

TEST_F(GuildHelp, AChangeIsAnnouncedExceptOneGuildlessRecordOverAnother) {
    struct Case {
        int32_t guild;
        int expected;  // announcements so far
    };
    // No record before: even a guildless one is news.
    const Case cases[] = {{0, 1}, {0, 1}, {0, 1}, {5, 2}, {5, 3}, {0, 4}, {0, 4}};
    // The rows share one model, so each depends on the one before. The first 0 finds no record and
    // counts 1, and the next two stay silent. Then 5 counts 2, and 5 over 5 still counts 3, so an
    // equal guild id does not suppress the event. Going back to 0 counts 4, and the last 0 is
    // silent again.
    for (const auto& c : cases) {
        model().setHelpInfo(record(c.guild));
        EXPECT_EQ(announced, c.expected) << "guild " << c.guild;
        EXPECT_EQ(model().hasGuild(), c.guild != 0);
    }
}

TEST_F(GuildHelp, OnlyARunningLoanOfTheHeroMarksItLentTheLastEntryWinning) {
    // Hero 12 stands in two running loans, Mira's and Tal's, to show which entry wins.
    model().setHelpInfo(record(3, {
                                      {7, "Mira", kNow + 3725, {11, 12}},  // 1 h 2 min 5 s left
                                      {8, "Oren", kNow - 10, {13}},        // ended
                                      {9, "Tal", kNow + 90000, {12}},      // 25 h left
                                      {6, "Ivo", kNow + 185, {14}},        // 3 min 5 s left
                                  }));
    struct Case {
        int32_t hero;
        int32_t borrower;
        std::string name;
        int32_t time;
        std::string timeStr;
    };
    // 3725 s is 3600 + 120 + 5, hence 01h02m05s. 90000 s is a day and an hour, and only the day is
    // shown. 185 s has no hour part. Hero 13, whose loan has ended, reads just like hero 15, who
    // was never lent.
    const Case cases[] = {
        {11, 7, "Mira", kNow + 3725, "01h02m05s"},
        {12, 9, "Tal", kNow + 90000, "1d"},
        {14, 6, "Ivo", kNow + 185, "03m05s"},
        {13, 0, "", 0, ""},
        {15, 0, "", 0, ""},
    };
    for (const auto& c : cases) {
        const GuildMercVo vo = model().getHelpInfo(c.hero);
        // The hero asked for is filled in even when there is no loan, while the other fields stay
        // blank.
        EXPECT_EQ(vo.mercId, c.hero);
        EXPECT_EQ(vo.id, c.borrower) << c.hero;
        EXPECT_EQ(vo.name, c.name) << c.hero;
        EXPECT_EQ(vo.time, c.time) << c.hero;
        EXPECT_EQ(vo.isHelp, c.time > 0) << c.hero;
        if (c.time > 0) { EXPECT_EQ(vo.timeStr(), c.timeStr) << c.hero; }
    }
    // Past its end a loan no longer counts.
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime((kNow + 186) * 1000.0);
    // The record has not been set again. Its end at 185 s is compared with the clock on each
    // lookup, so moving the clock to 186 s is enough.
    EXPECT_EQ(model().getHelpInfo(14).time, 0);
}

TEST_F(GuildHelp, ALoanEndsOnceTheServerClockPassesItsEnd) {
    GuildMercVo vo;
    EXPECT_FALSE(vo.timeEnd());  // no loan
    // The end is 1000 s, which is 1,000,000 ms. The clock standing exactly there does not end the
    // loan, but one millisecond more does. A time of 0 means no loan and never counts as ended,
    // however late the clock is.
    vo.time = 1000;
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(1'000'000);
    EXPECT_FALSE(vo.timeEnd());
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(1'000'001);
    EXPECT_TRUE(vo.timeEnd());
}

TEST_F(GuildHelp, TheHeroPagesSeeTheRunningLoansThroughTheHeroStore) {
    // Puts the guild's answers behind the seam that the loop below asks. TearDown withdraws them
    // again.
    velmora::features::install_guild();
    model().setHelpInfo(record(3, {{7, "Mira", kNow + 185, {11}}, {8, "Oren", kNow - 1, {12}}}));
    struct Case {
        Socket::MercId hero;
        int32_t time;
        std::string name, timeStr;
    };
    // Hero 12's loan ended one second ago, so it has to look the same as hero 13's missing one,
    // both through the seam and in lentOut.
    const Case cases[] = {{11, kNow + 185, "Mira", "03m05s"}, {12, 0, "", ""}, {13, 0, "", ""}};
    for (const auto& c : cases) {
        const auto help =
            ::common::Seams::Seam<Module::YingLingNew::Start::model::YLStartManagerGuildAsks>::ask().guildHelpInfo(
                c.hero);
        EXPECT_EQ(help.time, c.time) << c.hero;
        EXPECT_EQ(help.name, c.name) << c.hero;
        EXPECT_EQ(help.timeStr, c.timeStr) << c.hero;
        EXPECT_EQ(YLStartManager::getInstance()->lentOut(c.hero), c.time > 0) << c.hero;
    }
}

}  // namespace
