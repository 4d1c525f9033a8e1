#pragma once
// The welfare model over fixture tables: no skin, the six welfare tables, the
// invitation table and the system values in the bundle, the server clock set
// on a still clock,
// and the bus events of the welfare hall recorded in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ServerSession.h"

namespace welfaretest {

// Notice ids of the fixture's "welfare_gg.xml".
constexpr int32_t LOGIN_REWARDS = 7;  // tab 1
constexpr int32_t SW_GOALS = 8;       // tab 1
constexpr int32_t LUCKY_DRAW = 9;
constexpr int32_t STAMINA = 12;  // tab 1
constexpr int32_t JL_AWARDS = 18;
constexpr int32_t WITH_ICON = 29;  // sub_icon 3
constexpr int32_t DOUBLE_CHARGE = 32;
constexpr int32_t NOT_IN_TABLE = 99;
// Item definitions of the fixture.
constexpr int32_t POTION = 501;
constexpr int32_t SCROLL = 502;

class WelfareEnv : public testsupport::FeatureStage {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    // The system values with the invitation switch (value 166) at `invite`, or without it.
    void systemValues(int invite = -1);
    // The server clock at `ms` milliseconds.
    static void serverTimeAt(double ms);
    // The recorded events since the last call: "type" or "type payload".
    std::vector<std::string> takeEvents();
    // The whole frames the session's peer got since the last call, once `count` have come.
    static std::vector<std::vector<uint8_t>> framesSent(testsupport::ServerSession& session, size_t count);

private:
    // The server time stays where a test puts it.
    runtime::ScopedManualClock mClock;
    std::vector<std::string> mEvents;
    runtime::Subscriptions mSubs;
};

}  // namespace welfaretest
