#pragma once
// One row of the buff table ("skill_buff.xml").
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace GameBase::SkillMgr::Model::vo {

class SkillBuffInfo : public runtime::Record {
public:
    // The table's "describe" column; the plain name is the record's own description.
    static constexpr const char* DESCRIBE = "describe";

    VELMORA_RECORD(SkillBuffInfo, (int32_t, id), (int32_t, mainId), (int32_t, type), (int32_t, canClear),
                   (std::string, describe_), (std::string, note), (int32_t, resId), (std::string, buffName),
                   (int32_t, showFlag))
};

}  // namespace GameBase::SkillMgr::Model::vo
