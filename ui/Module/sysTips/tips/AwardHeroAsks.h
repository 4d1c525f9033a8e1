#pragma once
// What the award tips ask the hero feature: a hero's record from its tables.
#include <cstdint>
#include <optional>
#include <string>

#include "services/common/Seams/Seam.h"

namespace Module::sysTips::tips {

struct AwardHeroRecord {
    std::string name;
    int32_t resId = 0;
    int32_t star = 0;
    int32_t rank = 0;
};

struct AwardHeroAsks {
    static constexpr const char* NAME = "AwardHeroAsks";
    virtual ~AwardHeroAsks() = default;

    // None for an id without a row.
    virtual std::optional<AwardHeroRecord> hero(int32_t /*id*/) {
        common::Seams::unanswered(NAME, "hero");
        return std::nullopt;
    }
};

}  // namespace Module::sysTips::tips
