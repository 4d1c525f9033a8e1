#pragma once
// What the tab table asks the activity registry (welfare and ranking
// activities) to build the activities' tabs; false without an answer.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace GameBase::Main::view::map {

struct ContentPopDicActivityAsks {
    static constexpr const char* NAME = "ContentPopDicActivityAsks";
    virtual ~ContentPopDicActivityAsks() = default;
    virtual bool activityIsBegin(int32_t /*activity*/) {
        common::Seams::unanswered(NAME, "activityIsBegin");
        return false;
    }
    virtual bool isActivityOpenById(int32_t /*activity*/) {
        common::Seams::unanswered(NAME, "isActivityOpenById");
        return false;
    }
};

}  // namespace GameBase::Main::view::map
