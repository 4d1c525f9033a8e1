#pragma once
// What the starting-hero screens ask the hero feature: a hero of its tables
// by configuration id.
#include <cstdint>
#include <optional>
#include <string>

#include "services/common/Seams/Seam.h"

namespace GameBase::Login::view {

// What the screens show of a starting hero.
struct StartingHero {
    int32_t resId = 0;
    int32_t star = 0;
    std::string name;
    int32_t attValue = 0, defValue = 0, hpValue = 0;
    double attFactor = 0, defFactor = 0, hpFactor = 0;
};

struct SelectRolePicAsks {
    static constexpr const char* NAME = "SelectRolePicAsks";
    virtual ~SelectRolePicAsks() = default;

    // None for an unknown id.
    virtual std::optional<StartingHero> heroOf(int32_t /*cfg*/) {
        common::Seams::unanswered(NAME, "heroOf");
        return std::nullopt;
    }
};

}  // namespace GameBase::Login::view
