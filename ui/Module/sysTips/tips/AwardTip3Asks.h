#pragma once
// What the award list asks the hero feature: to open a hero's information
// window.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace Module::sysTips::tips {

struct AwardTip3Asks {
    static constexpr const char* NAME = "AwardTip3Asks";
    virtual ~AwardTip3Asks() = default;

    virtual void openHeroInfo(int32_t /*heroId*/) { common::Seams::unanswered(NAME, "openHeroInfo"); }
};

}  // namespace Module::sysTips::tips
