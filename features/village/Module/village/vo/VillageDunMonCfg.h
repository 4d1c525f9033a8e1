#pragma once
// One monster drawn on a mine's path ("village_dun_mon.xml"); `pos` in tenths of the path.
#include <cstdint>

#include "platform/runtime/lang/Record.h"

namespace Module::village::vo {

class VillageDunMonCfg : public runtime::Record {
public:
    VELMORA_RECORD(VillageDunMonCfg, (int32_t, id), (int32_t, pos), (int32_t, icon))
};

}  // namespace Module::village::vo
