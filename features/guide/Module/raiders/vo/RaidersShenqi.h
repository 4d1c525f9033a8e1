#pragma once
// One artefact ("raiders_shenqi.xml"): its item definition and the activity or
// welfare notice in which it can be won.
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::raiders::vo {

class RaidersShenqi : public runtime::Record {
public:
    VELMORA_RECORD(RaidersShenqi, (int32_t, id), (int32_t, cfg), (int32_t, hd_id))
};

}  // namespace Module::raiders::vo
