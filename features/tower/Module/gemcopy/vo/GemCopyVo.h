#pragma once
// One stage of the gem tower ("copy_gem.xml"), found by (bigbout, smallbout).
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::gemcopy::vo {

class GemCopyVo : public runtime::Record {
public:
    VELMORA_RECORD(GemCopyVo, (int32_t, id), (int32_t, bigbout), (int32_t, smallbout), (std::string, description),
                   (int32_t, bossId), (std::string, bossSkill), (std::string, awarddes), (int32_t, resetCost),
                   (int32_t, onceMerc), (int32_t, mercNum), (int32_t, mapId), (int32_t, resetId))
};

}  // namespace Module::gemcopy::vo
