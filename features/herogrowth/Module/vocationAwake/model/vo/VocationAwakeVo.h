#pragma once
// One level of one awakening skill ("vocation_awake.xml"): the skill `id` of
// branch `awakeId` of vocation `career`, what the level grants and costs.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::vocationAwake::model::vo {

class VocationAwakeVo : public runtime::Record {
public:
    VELMORA_RECORD(VocationAwakeVo,
        (int32_t, id),
        (int32_t, career),
        (int32_t, awakeId),
        (int32_t, level),
        (int32_t, skillId),
        (std::string, skillName),
        (std::string, attrName),
        (double, attrValue),
        (int32_t, propIId),
        (int32_t, propINum),
        (int32_t, propIIId),
        (int32_t, propIINum),
        (int32_t, propIIIId),
        (int32_t, propIIINum),
        (std::string, desc))

    // The raise as the attribute takes it: whole points, a fraction dropped.
    int32_t attrPoints() const { return static_cast<int32_t>(attrValue); }
};

}  // namespace Module::vocationAwake::model::vo
