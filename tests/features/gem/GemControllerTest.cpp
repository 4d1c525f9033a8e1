// The gem controller: inlay and take-off change the hero's own stats record
// (and, for an inlay, the bag) before their frames go out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "features/gem/Module/gem/controller/GemCtrl.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/gem/support/GemEnv.h"

namespace gemtest {
namespace {

using Module::gem::controller::GemCtrl;

// Records two bus events in the order they arrive, next to the raw frames, so a test can compare
// the local change with what goes out.
class GemControllerTest : public GemEnv {
protected:
    void SetUp() override {
        GemEnv::SetUp();
        if (!ready()) return;
        connect();
        for (const char* type : {"item_change", "merc_exinfo_change"}) {
            const std::string name = type;
            mBus += ::common::Events::GameDispatcher::addNotify(
                name, runtime::Listener([this, name] { mEvents.push_back(name); }));
        }
    }
    void TearDown() override {
        // The listeners push into mEvents, so they go before the stage does.
        mBus.clear();
        GemEnv::TearDown();
    }
    static GemCtrl& ctrl() { return *GemCtrl::getInstance(); }
    // The whole frames the peer got since the last call, in hex.
    std::vector<std::string> frames() {
        // Turns each frame into spaced hex pairs, leaving out id 106. Reading drains the session,
        // so a second call lists just what was sent in between.
        std::vector<std::string> out;
        for (const auto& f : session.takeSent()) {
            if (f.id == 106) continue;
            std::string line;
            char byte[4];
            for (uint8_t b : f.frame) {
                std::snprintf(byte, sizeof byte, "%02X ", b);
                line += byte;
            }
            if (!line.empty()) line.pop_back();
            out.push_back(line);
        }
        return out;
    }
    std::vector<std::string> events() { return std::exchange(mEvents, {}); }

private:
    runtime::Subscriptions mBus;
    std::vector<std::string> mEvents;
};

TEST_F(GemControllerTest, InlayAndTakeOffChangeTheLocalStatsThenSend) {
    stats(KNIGHT, 500, 80, 2000, {RUBY1});
    own(11, RUBY3, 2);
    // Throws away the events raised while the stats and the bag were prepared, so the list below
    // holds those of wear() alone.
    events();
    ctrl().wear(KNIGHT, RUBY3);
    // The pointer is kept through the later calls, so the checks on it also prove that the record
    // is changed in place and not replaced.
    auto info = statsOf(KNIGHT);
    // RUBY3 adds 30 attack and 120 hp: 500 becomes 530, 2000 becomes 2120, and defence stays at
    // 80.
    EXPECT_EQ(info->h_att, 530);
    EXPECT_EQ(info->i_def, 80);
    EXPECT_EQ(info->e_maxHp, 2120);
    EXPECT_EQ(gemsOf(KNIGHT), (std::vector<int32_t>{RUBY1, RUBY3}));
    EXPECT_EQ(owned(RUBY3), 1) << "one gem fewer before the server answers";
    EXPECT_EQ(events(), (std::vector<std::string>{"merc_exinfo_change", "item_change"}));

    // The second inlay takes the stats to 560 and 2240 and the bag to 0. The take-off brings the
    // stats back to 530 and 2120 but returns no gem to the bag.
    ctrl().wear(KNIGHT, RUBY3);
    ctrl().takeoff(KNIGHT, RUBY3);
    EXPECT_EQ(info->h_att, 530);
    EXPECT_EQ(info->e_maxHp, 2120);
    EXPECT_EQ(gemsOf(KNIGHT), (std::vector<int32_t>{RUBY1, RUBY3})) << "the first match goes";
    EXPECT_EQ(owned(RUBY3), 0) << "a take-off leaves the bag to the server";
    // The leading 00 08 counts the bytes after it: two for the message id, four for the hero and
    // two for the gem.
    EXPECT_EQ(frames(), (std::vector<std::string>{
                            "00 08 05 F4 00 00 00 01 0F A3",  // 1524: hero 1, gem 4003
                            "00 08 05 F4 00 00 00 01 0F A3",
                            "00 08 05 F5 00 00 00 01 0F A3",  // 1525
                        }));
}

// Stats come from the server; a gem's bonus on top once overflowed them.
TEST_F(GemControllerTest, StatsStayWithinTheirRangeWhateverTheServerSent) {
    // Adding 30 to INT32_MAX - 1 or 120 to INT32_MAX would leave the int32 range, so both sums
    // have to stop at the maximum.
    stats(KNIGHT, INT32_MAX - 1, 80, INT32_MAX, {RUBY1});
    own(11, RUBY3, 2);
    ctrl().wear(KNIGHT, RUBY3);
    EXPECT_EQ(statsOf(KNIGHT)->h_att, INT32_MAX);
    EXPECT_EQ(statsOf(KNIGHT)->e_maxHp, INT32_MAX);
    // The lower end needs the same limit: ONYX4 takes 40 off a defence that is already INT32_MIN.
    stats(MAGE, INT32_MIN + 1, INT32_MIN, 900, {RUBY1});
    ctrl().takeoff(MAGE, ONYX4);
    EXPECT_EQ(statsOf(MAGE)->i_def, INT32_MIN);
}

TEST_F(GemControllerTest, TakingOffAGemTheHeroLacksOnlyLowersItsStats) {
    stats(MAGE, 100, 60, 900, {RUBY1});
    // Defence falls by ONYX4's 40, from 60 to 20, although the gem is not in the list. The list
    // stays as it was and the request still goes out, 10 6C being gem 4204.
    ctrl().takeoff(MAGE, ONYX4);
    EXPECT_EQ(statsOf(MAGE)->i_def, 20);
    EXPECT_EQ(gemsOf(MAGE), (std::vector<int32_t>{RUBY1}));
    EXPECT_EQ(frames(), (std::vector<std::string>{"00 08 05 F5 00 00 00 02 10 6C"}));
}

// Covers two separate causes. LOST is in the bag but has no definition, while RUBY3 is defined but
// SCOUT has no stats record. Either one must stop the call before stats, bag, events or frames are
// touched.
TEST_F(GemControllerTest, NothingChangesOrGoesOutWithoutAStatsRecordOrADefinition) {
    stats(KNIGHT, 500, 80, 2000);
    own(11, LOST, 1);
    events();
    ctrl().wear(KNIGHT, LOST);
    ctrl().takeoff(KNIGHT, LOST);
    ctrl().wear(SCOUT, RUBY3);  // no stats record
    ctrl().takeoff(SCOUT, RUBY3);
    EXPECT_EQ(statsOf(KNIGHT)->h_att, 500);
    EXPECT_TRUE(gemsOf(KNIGHT).empty());
    EXPECT_EQ(owned(LOST), 1);
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(frames().empty());
}

}  // namespace
}  // namespace gemtest
