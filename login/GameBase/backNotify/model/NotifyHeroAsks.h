#pragma once
// What the reminders ask the hero feature: when the free summons come.
#include <vector>

#include "services/common/Seams/Seam.h"

namespace GameBase::backNotify::model {

struct NotifyHeroAsks {
    static constexpr const char* NAME = "NotifyHeroAsks";
    virtual ~NotifyHeroAsks() = default;

    // For each summon kind with free summons, the server time in seconds of
    // its next free summon.
    virtual std::vector<double> freeSummonMoments() {
        common::Seams::unanswered(NAME, "freeSummonMoments");
        return {};
    }
};

}  // namespace GameBase::backNotify::model
