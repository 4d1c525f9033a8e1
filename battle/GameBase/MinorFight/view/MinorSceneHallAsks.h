#pragma once
// What the battle scene asks of the hero hall: its monster of a type and
// vocation {monsterModelId, monsterName} and its state {selectType,
// difficuleType}. Unanswered: no monster, state {0, 0}.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "services/common/Seams/Seam.h"

namespace GameBase::MinorFight::view {

struct MinorSceneHallAsks {
    static constexpr const char* NAME = "MinorSceneHallAsks";
    struct HallMonster {
        int32_t monsterModelId = 0;
        std::string monsterName;
    };
    virtual ~MinorSceneHallAsks() = default;

    virtual std::optional<HallMonster> hallMonster(int32_t /*type*/, int32_t /*zhuanzhi*/) {
        ::common::Seams::unanswered(NAME, "hallMonster");
        return std::nullopt;
    }
    virtual std::pair<int32_t, int32_t> hallState() {
        ::common::Seams::unanswered(NAME, "hallState");
        return {0, 0};
    }
};

}  // namespace GameBase::MinorFight::view
