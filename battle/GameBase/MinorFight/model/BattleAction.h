#pragma once
// One timed action of a battle: a unit's attack or skill with its hits and buffs.
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/GameBase/MinorFight/model/BuffInfo.h"
#include "battle/GameBase/MinorFight/model/HitInfo.h"
#include "platform/runtime/geom/Point.h"

namespace GameBase::MinorFight::model {

class BattleAction {
public:
    int32_t timestamp = 0;
    // No record fills it: without a point the skill effect plays where the role stands.
    std::optional<runtime::Point> setTo;
    int32_t shotId = 0;
    bool isReversion = false;
    int32_t skillId = 0;
    int32_t damageHp = 0;
    std::vector<HitInfo> hits;
    std::vector<BuffInfo> buffs;

    std::vector<BuffInfo> getOwnerBuffs(int32_t owner) const {
        std::vector<BuffInfo> list;
        for (const auto& buff : buffs)
            if (buff.owner == owner) list.push_back(buff);
        return list;
    }
};

}  // namespace GameBase::MinorFight::model
