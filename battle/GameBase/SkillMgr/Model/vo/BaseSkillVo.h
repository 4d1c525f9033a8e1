#pragma once
// One row of the skill effect table ("Skill.cfg"); times arrive in frames and
// are turned into milliseconds once, on first lookup.
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"
#include "platform/runtime/lang/Value.h"

namespace GameBase::SkillMgr::Model::vo {

class BaseSkillVo : public runtime::Record {
public:
    static constexpr int32_t BULLET_TYPE_NORMAL = 1;
    static constexpr int32_t BULLET_TYPE_ARROW = 2;
    static constexpr int32_t BULLET_TYPE_MAGIC = 3;
    static constexpr int32_t BULLET_TYPE_SNOW_BALL = 4;
    static constexpr int32_t BULLET_DISAPPEAR = 1;
    static constexpr int32_t BULLET_NO_DISAPPEAR = 2;

    // Positions keep the table's value; readers turn them into points.
    VELMORA_RECORD(BaseSkillVo, (int32_t, id), (std::string, name), (std::string, animName), (double, aniEffStTm, NAN),
                   (int32_t, aniEffId), (runtime::Value, aniEffPos), (int32_t, MeRslttEffId),
                   (runtime::Value, MeRsltEffPos), (int32_t, BulletId), (double, BulletStTime, NAN),
                   (int32_t, BulletType), (runtime::Value, IsBulletDisappear), (runtime::Value, BulletPos),
                   (int32_t, AttackedEffId), (runtime::Value, AttackedEffPos), (int32_t, EnemyRsltEffId),
                   (runtime::Value, EnemyRsltPos), (bool, isDataConverted))
};

}  // namespace GameBase::SkillMgr::Model::vo
