#pragma once
// One row of the cave's event table ("cave_event.xml"): what a block holds or
// the player carries. `icon` is the picture number, `quality` the colour tier.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::cave::vo {

class CaveEventCfg : public runtime::Record {
public:
    VELMORA_RECORD(CaveEventCfg, (int32_t, id), (int32_t, icon), (int32_t, type), (int32_t, value), (std::string, name),
                   (std::string, des), (int32_t, quality), (int32_t, need_key))
};

}  // namespace Module::cave::vo
