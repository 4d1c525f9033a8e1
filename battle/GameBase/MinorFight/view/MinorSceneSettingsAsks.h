#pragma once
// What the battle scene asks of the settings: the values of "jn" and "ay"
// (1 ticked, -1 not). Unanswered: ticked.
#include <cstdint>
#include <string>

#include "services/common/Seams/Seam.h"

namespace GameBase::MinorFight::view {

struct MinorSceneSettingsAsks {
    static constexpr const char* NAME = "MinorSceneSettingsAsks";
    virtual ~MinorSceneSettingsAsks() = default;

    virtual int32_t settingValue(const std::string& /*key*/) {
        ::common::Seams::unanswered(NAME, "settingValue");
        return 1;
    }
};

}  // namespace GameBase::MinorFight::view
