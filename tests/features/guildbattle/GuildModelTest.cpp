// The guild fights' period tests at their edges (the fight period, the boss
// slot's open, started and CD), the boss tables, and the countdown clock:
// its texts, its tick threshold, the worker cadence and changes during a tick.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "features/guildbattle/Module/GuildBattle/manager/GuildBattleMgr.h"
#include "features/guildbattle/Module/guildBoss/controller/GuildBossTimeCtrl.h"
#include "features/guildbattle/Module/guildBoss/model/GuildBossManager.h"
#include "features/guildbattle/Module/guildBoss/vo/GuildBossConfigVo.h"
#include "features/guildbattle/Module/guildBoss/vo/GuildBossRankVo.h"
#include "tests/features/guildbattle/support/GuildEnv.h"

namespace guildtest {
namespace {

using Module::GuildBattle::manager::GuildBattleMgr;
using Module::guildBoss::controller::GuildBossTimeCtrl;
using Module::guildBoss::model::GuildBossManager;

// Adds nothing to GuildEnv. The tests below start from what its SetUp leaves behind: the server
// time at NOW and the small tables whose ids and order the expectations name.
class GuildModel : public GuildEnv {};

TEST_F(GuildModel, TheFightPeriodIsOpenUntilItsEndWhateverItsStart) {
    auto& mgr = *GuildBattleMgr::getInstance();
    // Has to come before the first notice() call: with no notice filed for the fight, the period
    // counts as closed.
    EXPECT_FALSE(mgr.IsFightOPen()) << "no notice";
    struct Case {
        double now;
        int64_t prepare, end;
        bool open;
    } cases[] = {
        {NOW, NOW + 100, NOW + 200, true},                // both ahead
        {NOW + 200 - 0.001, NOW - 100, NOW + 200, true},  // a millisecond before the end
        {NOW + 200, NOW - 100, NOW + 200, false},         // at the end
        {NOW + 300, NOW - 100, NOW + 200, false},
    };
    // The end stays at NOW + 200 in these cases, so the start can be seen to have no effect: at
    // NOW the start is still 100 s away and the period is open all the same. At the very end it is
    // closed, so the comparison with the end is strict.
    for (const auto& c : cases) {
        notice(mgr.FIGHT_ID, c.prepare, c.end);
        setNow(c.now);
        EXPECT_EQ(mgr.IsFightOPen(), c.open) << c.now - NOW;
    }
}

TEST_F(GuildModel, TheBossSlotIsOpenBeforeAndDuringItsFightButNotAtItsStartNorOnceFought) {
    // The slot is a static id naming the notice the boss times are read from, so it has to match
    // the id given to notice() on the next line.
    GuildBossManager::activityType = 84;
    notice(84, NOW + 100, NOW + 200);
    struct Case {
        double now;
        int32_t hasFight;
        bool open, start;
    } cases[] = {
        {NOW + 99.999, 0, true, false},  // still ahead
        {NOW + 100, 0, false, false},    // the instant of the start
        {NOW + 100.001, 0, true, true}, {NOW + 199.999, 0, true, true}, {NOW + 200, 0, false, false},  // ended
        {NOW + 150, 1, false, false},  // the guild has fought
    };
    // Both edges of the fight are strict. At 99.999 the slot is open but not started, at exactly
    // 100 it is neither, and from 100.001 to 199.999 it is both. A change to >= at the start would
    // break the second case.
    for (const auto& c : cases) {
        setNow(c.now);
        GuildBossManager::isHasFight = c.hasFight;
        EXPECT_EQ(GuildBossManager::isOpen(), c.open) << c.now - NOW;
        EXPECT_EQ(GuildBossManager::isStart(), c.start) << c.now - NOW;
        // Once the guild has fought, the start time reads 0 although the notice still stands. In
        // the last case the server time is NOW + 150 and the result is 0, not NOW + 100.
        EXPECT_EQ(GuildBossManager::prepareTime(), c.hasFight ? 0 : NOW + 100);
    }
    // The last case left the flag at 1. Without this reset the slots below would be closed because
    // of the fight already fought, and the test would say nothing about their ids.
    GuildBossManager::isHasFight = 0;
    // 83 has a row in the welfare table but no notice is filed for it here, and 86 has neither.
    // Both have to give a closed slot and an end time of 0.
    for (int32_t other : {83, 86}) {
        GuildBossManager::activityType = other;  // not listed today / not a slot
        setNow(NOW + 50);
        EXPECT_FALSE(GuildBossManager::isOpen()) << other;
        EXPECT_EQ(GuildBossManager::endTime(), 0) << other;
    }
}

TEST_F(GuildModel, TheCdRunsWhileItsEndIsAheadOfTheServerSecond) {
    auto& boss = *GuildBossManager::getInstance();
    // The end is handed over as a whole server second in 32 bits. With it at NOW + 10, the CD
    // still runs at 9.999 and is over at exactly 10.
    boss.setCdTime(static_cast<int32_t>(NOW + 10));
    for (auto [now, inCd] : {std::pair{NOW + 9.999, true}, {NOW + 10.0, false}, {NOW + 11.0, false}}) {
        setNow(now);
        EXPECT_EQ(GuildBossManager::inCD(), inCd) << now - NOW;
    }
}

TEST_F(GuildModel, BossTablesAreReadOnceInIdOrderAndLookedUpByLevelAndBoss) {
    auto& boss = *GuildBossManager::getInstance();
    std::vector<int32_t> ids;
    // GuildEnv writes the rows in the order 30, 20, 40, so 20, 30, 40 can only come from sorting
    // by id.
    for (const auto& row : boss.getBossCofigArr()) ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{20, 30, 40}));
    ASSERT_TRUE(boss.getGuildBossConfigById(BOSS));
    // Rows 20 and 40 both belong to this boss. The lookup returns one row, the one with the lower
    // id.
    EXPECT_EQ(boss.getGuildBossConfigById(BOSS)->id, 20) << "first in order";
    // A boss without a row gives an empty pointer, so a caller has to test the result before using
    // it.
    EXPECT_FALSE(boss.getGuildBossConfigById(1));
    // The level is matched against the row's id: level 30 finds row 30, whose boss is 901.
    EXPECT_EQ(boss.getGuildBossConfigByLv(30)->bossId, 901);
    ASSERT_EQ(boss.awards().size(), 2u);
    // Unlike the boss rows, the awards are not sorted: id 2 stands before id 1 in the table, and
    // its "Pack" comes first here too.
    EXPECT_EQ(boss.awards()[0]->description, "Pack") << "file order";
    EXPECT_TRUE(boss.getBossRanks().empty());
    // A null rank entry is accepted and gives 0.
    EXPECT_EQ(boss.getRank(nullptr), 0);
}

TEST_F(GuildModel, RemainingTimeTextsByFormat) {
    // 3725 s is 1 h 2 min 5 s. HH_MM_SS shows all three parts, MM_SS only what is left after the
    // full hour (125 s, so 02:05). A format outside the constants, 7, falls back to HH_MM_SS. An
    // end already past gives zeros, never a negative text, and hours are not folded into days:
    // 360000 s is 100 hours and takes three digits.
    struct Case {
        int64_t left;
        int32_t format;
        const char* text;
    } cases[] = {
        {-5, GuildBossTimeCtrl::HH_MM_SS, "00:00:00"},
        {-5, GuildBossTimeCtrl::MM_SS, "00:00"},
        {-5, GuildBossTimeCtrl::SS, "00"},
        {59, GuildBossTimeCtrl::HH_MM_SS, "00:00:59"},
        {3600, GuildBossTimeCtrl::HH_MM_SS, "01:00:00"},
        // The minutes leave the full hours out.
        {3600, GuildBossTimeCtrl::MM_SS, "00:00"},
        {3725, GuildBossTimeCtrl::MM_SS, "02:05"},
        {3725, GuildBossTimeCtrl::HH_MM_SS, "01:02:05"},
        {3725, 7, "01:02:05"},
        {360000, GuildBossTimeCtrl::HH_MM_SS, "100:00:00"},
    };
    // With the fraction kept, the case of 59 would have only 58.3 s left and could show 58.
    setNow(NOW + 0.7);  // the fraction of the current second is dropped
    for (const auto& c : cases)
        EXPECT_EQ(GuildBossTimeCtrl::getEndFormatStr(static_cast<double>(NOW + c.left), c.format), c.text)
            << c.left << " " << c.format;
}

TEST_F(GuildModel, TheClockTicksMoreThanATenthApartAndCallsWorkersOnTheirTicks) {
    auto clock = GuildBossTimeCtrl::getInstance();
    std::vector<int32_t> every10, every30, every100, always;
    struct Owner {
    } owner;
    // The four workers share one owner, so each also passes the address of its own list, which
    // tells it apart from the others.
    clock->addTimeWorker(10, GuildBossTimeCtrl::Worker([&] { every10.push_back(clock->frame()); }, &owner, &every10));
    clock->addTimeWorker(30, GuildBossTimeCtrl::Worker([&] { every30.push_back(clock->frame()); }, &owner, &every30));
    clock->addTimeWorker(100,
                         GuildBossTimeCtrl::Worker([&] { every100.push_back(clock->frame()); }, &owner, &every100));
    // An interval of 0 means a call on every tick, hence 200 entries after 200 ticks.
    clock->addTimeWorker(0, GuildBossTimeCtrl::Worker([&] { always.push_back(clock->frame()); }, &owner, &always));
    clock->advanceTime(0.1);
    EXPECT_EQ(clock->frame(), 0) << "exactly a tenth is not more";
    // The time adds up between calls: 0.1 + 0.05 is over the threshold, which gives the first
    // tick.
    clock->advanceTime(0.05);
    EXPECT_EQ(clock->frame(), 1);
    // Each 0.11 step passes the threshold by itself and gives one tick, so 199 steps bring the
    // count from 1 to 200.
    for (int i = 0; i < 199; ++i) clock->advanceTime(0.11);
    EXPECT_EQ(clock->frame(), 200);
    EXPECT_EQ(every10.size(), 20u);
    EXPECT_EQ(every10.front(), 10);
    // A worker is called when the tick number is a multiple of its interval, not a number of ticks
    // after it was added. For 30 that is six calls up to tick 180; the next would be 210.
    EXPECT_EQ(every30, (std::vector<int32_t>{30, 60, 90, 120, 150, 180}));
    EXPECT_EQ(every100, (std::vector<int32_t>{100, 200}));
    EXPECT_EQ(always.size(), 200u);
}

TEST_F(GuildModel, ListenersAreKeyedAndMayChangeTheClockDuringATick) {
    auto clock = GuildBossTimeCtrl::getInstance();
    std::vector<std::string> shown;
    struct Owner {
    } owner;
    GuildBossTimeCtrl::Listener listener([&](const std::string& text) { shown.push_back(text); }, &owner, &shown);
    clock->addFormatTimeListener(static_cast<double>(NOW + 5), listener, GuildBossTimeCtrl::HH_MM_SS);
    // The same listener again, with another end and format. Its identity is the owner and key, not
    // the time, so the clock still holds one entry.
    clock->addFormatTimeListener(static_cast<double>(NOW + 65), listener, GuildBossTimeCtrl::MM_SS);
    EXPECT_EQ(clock->listenerCount(), 1u) << "the later entry replaces the earlier";
    // A worker that removes itself and replaces the listener, as the start check does.
    GuildBossTimeCtrl::Worker self;
    int calls = 0;
    // The empty worker is declared first so that the callback can name it. The capture is by
    // reference, so by the time of the call it refers to the worker assigned here.
    self = GuildBossTimeCtrl::Worker(
        [&] {
            ++calls;
            clock->removeTimeWorker(self);
            clock->addFormatTimeListener(static_cast<double>(NOW + 7), listener, GuildBossTimeCtrl::SS);
        },
        &owner, &calls);
    clock->addTimeWorker(0, self);
    // The first tick still hands out the entry it began with, 65 s as 01:05. The replacement made
    // during that tick speaks from the second one, 7 s as 07, and the removed worker is not called
    // again.
    clock->advanceTime(0.2);
    clock->advanceTime(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"01:05", "07"}));
    // Removes by owner alone, without the key. The next tick then adds nothing to the two texts
    // already shown.
    clock->removeReceiver(&owner);
    clock->advanceTime(0.2);
    EXPECT_EQ(shown.size(), 2u) << "a screen going away leaves the clock";
}

// Each listener is handed its entry's own text, which stays between ticks and is
// written again only when its second changes: a label may keep it, and two
// listeners never share one.
TEST_F(GuildModel, EachListenerKeepsItsOwnTextBetweenTicks) {
    auto clock = GuildBossTimeCtrl::getInstance();
    // Keeps the address of the text it is handed next to a copy of the words, so the test can tell
    // the same string rewritten from a new string.
    struct Probe {
        const std::string* text = nullptr;
        std::vector<std::string> shown;
        void take(const std::string& t) {
            text = &t;
            shown.push_back(t);
        }
    } first, second;
    clock->addFormatTimeListener(static_cast<double>(NOW + 5), GuildBossTimeCtrl::Listener(&first, &Probe::take),
                                 GuildBossTimeCtrl::MM_SS);
    clock->addFormatTimeListener(static_cast<double>(NOW + 65), GuildBossTimeCtrl::Listener(&second, &Probe::take),
                                 GuildBossTimeCtrl::MM_SS);
    clock->advanceTime(0.2);
    const std::string* kept = first.text;
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(kept, second.text) << "each listener its own text";
    // Reads through the kept pointer after the tick has returned, which works only as long as the
    // clock itself owns the string.
    EXPECT_EQ(*kept, "00:05") << "kept after the tick";
    // The server time has not moved, so the text is the same, but the listener is called all the
    // same. That is why 00:05 stands twice in the list below.
    clock->advanceTime(0.2);
    EXPECT_EQ(first.text, kept) << "the same second: the same text again";
    setNow(NOW + 1);
    clock->advanceTime(0.2);
    EXPECT_EQ(first.text, kept);
    // The pointer was taken two ticks earlier. A label holding it sees the new second without
    // being handed a new string.
    EXPECT_EQ(*kept, "00:04") << "a new second writes the entry's text";
    EXPECT_EQ(first.shown, (std::vector<std::string>{"00:05", "00:05", "00:04"}));
    EXPECT_EQ(second.shown, (std::vector<std::string>{"01:05", "01:05", "01:04"}));
}

TEST_F(GuildModel, AClockThatIsNotStartedNeverTicks) {
    auto clock = GuildBossTimeCtrl::getInstance();
    int calls = 0;
    struct Owner {
    } owner;
    clock->addTimeWorker(0, GuildBossTimeCtrl::Worker([&] { ++calls; }, &owner, &calls));
    // Time goes through the engine's juggler here, not straight into the clock as in the tests
    // above, so only a started clock can hear it.
    for (int i = 0; i < 10; ++i) engine().juggler()->advanceTime(0.2);
    EXPECT_EQ(calls, 0);
    clock->start();
    // A second start must not enter the clock twice. Ten steps of 0.2 give one tick each, so 10
    // calls; a double entry would give 20.
    clock->start();
    for (int i = 0; i < 10; ++i) engine().juggler()->advanceTime(0.2);
    EXPECT_EQ(calls, 10);
    clock->stop();
    engine().juggler()->advanceTime(0.2);
    EXPECT_EQ(calls, 10);
}

}  // namespace
}  // namespace guildtest
