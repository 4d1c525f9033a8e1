#pragma once
// One band of a defeat hint button ("strong_awake_btn.xml"): for players of
// minLv to maxLv the button reads btnLabel and leads to linkId (a content
// page's key, or the village).
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::StrongAwake::vo {

class StrongAwakeBtnVo : public runtime::Record {
public:
    VELMORA_RECORD(StrongAwakeBtnVo, (int32_t, id), (int32_t, minLv), (int32_t, maxLv), (std::string, btnLabel),
                   (int32_t, linkId))

    bool holds(int32_t level) const { return minLv <= level && level <= maxLv; }
};

}  // namespace Module::StrongAwake::vo
