#pragma once
// One entry of a main help page ("raiders_main.xml"). `type` says what touching
// it does; up to 99 it sits on the first page, from 100 on the second.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::raiders::vo {

class RaidersMainCfg : public runtime::Record {
public:
    VELMORA_RECORD(RaidersMainCfg, (int32_t, id), (int32_t, type), (int32_t, icon), (std::string, title),
                   (std::string, des), (std::string, des2))
};

}  // namespace Module::raiders::vo
