#pragma once
// What the figure indexes ask of the hero roster (a feature): its vocation lines.
#include <cstdint>
#include <vector>

#include "services/common/Seams/Seam.h"

namespace GameBase::GameMain::Model {

struct EntryMgrHeroAsks {
    static constexpr const char* NAME = "EntryMgrHeroAsks";
    virtual ~EntryMgrHeroAsks() = default;

    // One vocation line of the hero roster: its row key and hero ids in stage order.
    struct VocationGroup {
        int32_t key = 0;
        std::vector<int32_t> gvocations;
    };
    // The roster's vocation lines, in ascending key order.
    virtual std::vector<VocationGroup> vocationGroups() {
        common::Seams::unanswered(NAME, "vocationGroups");
        return {};
    }
};

}  // namespace GameBase::GameMain::Model
