#pragma once
// One row of the leader-skill table ("leader_skill.xml").
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace GameBase::SkillMgr::Model::vo {

class LeaderSkillVo : public runtime::Record {
public:
    VELMORA_RECORD(LeaderSkillVo, (int32_t, id), (std::string, name), (int32_t, quality), (std::string, des))
};

}  // namespace GameBase::SkillMgr::Model::vo
