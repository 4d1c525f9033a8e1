#pragma once
// The dungeon result's world: the feature stage with the window and tips
// layers, the bundle with the hero and item tables and the result, icon and
// offer layouts, a connection to the test peer, the run controller with a
// chosen area, and the defeat hint recorded.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ServerSession.h"

namespace engine::display {
class DisplayObject;
}

namespace copytest {

// Hero definitions: star, rank, cost.
constexpr int32_t KNIGHT = 101;  // star 3, rank 0, cost 4, a main role (mainId 101)
constexpr int32_t MAGE = 201;    // star 4, rank 2, cost 6
// Item definitions.
constexpr int32_t SWORD = 1001;  // quality 3
constexpr int32_t GOLD = 530;
constexpr int32_t CRYSTAL = 531;

class ResultEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    // Turns the main loop until `done` or a while has passed, the clock a
    // millisecond a turn (the asset store paces its queue on the clock).
    bool until(const std::function<bool()>& done);
    // Steps the engine's juggler.
    static void step(double seconds);
    // Requests the peer got, by id, after waiting for `n` of them.
    std::vector<uint16_t> sentIds(size_t n);
    static std::string layout(const std::string& name);

    testsupport::ServerSession session;
    // The run controller's steps the pop-up caused ("leave": the scene was left,
    // "selection": the dungeon selection reopened) and the hint's fills, in order.
    std::vector<std::string> calls;
    bool hintWanted = false;
    // The sweep count the catalogue keeps for the pop-up.
    static int32_t& sweepCount();
    // The sweep count of the last sweep request the peer got.
    int32_t sentSweepTimes();
    // Bus events of interest ("type" or "type payload").
    std::vector<std::string> events;

private:
    runtime::Subscriptions mEventSubs;
};

}  // namespace copytest
