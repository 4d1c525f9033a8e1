#pragma once
// The reward events' world with the schedule and activity-points layouts, the
// styles and texts their pages show, the welfare notices of the schedule, and
// the process's time zone pinned for each test.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "tests/features/rewards/support/RewardsEnv.h"

namespace rewardstest {

class ScheduleEnv : public RewardsEnv {
protected:
    World world() const override;
    void SetUp() override;
    void TearDown() override;

    // Pins the process's zone ("UTC0", "CET-1CEST,M3.5.0,M10.5.0/3", ...).
    void zone(const char* tz);
    // The instant of a local date and time in the pinned zone.
    static int64_t localInstant(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static void clockAt(int64_t seconds);
    // A 4211 reply: (activity, begin, end) in server seconds.
    static Wire windows(const std::vector<std::tuple<int32_t, int64_t, int64_t>>& list);

private:
    std::optional<std::string> mSavedZone;
    bool mZoneSet = false;
};

}  // namespace rewardstest
