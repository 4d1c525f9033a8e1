#pragma once
// What the life cycle asks of the program: start the game again after a long
// time away, and leave.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace common::Events {

struct GlobalEventCenterGameAsks {
    static constexpr const char* NAME = "GlobalEventCenterGameAsks";
    virtual ~GlobalEventCenterGameAsks() = default;

    virtual void reStartGame(uint32_t timeAway) {
        (void)timeAway;
        Seams::unanswered(NAME, "reStartGame");
    }
    // Without the program's answer the application exits (GlobalEventCenter decides).
    virtual void exitApplication() { Seams::unanswered(NAME, "exitApplication"); }
};

}  // namespace common::Events
