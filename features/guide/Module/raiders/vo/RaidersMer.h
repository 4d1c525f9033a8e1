#pragma once
// One entry of the heroes help page ("raiders_mer.xml").
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::raiders::vo {

class RaidersMer : public runtime::Record {
public:
    VELMORA_RECORD(RaidersMer, (int32_t, id), (int32_t, icon), (std::string, name), (std::string, title),
                   (std::string, des))
};

}  // namespace Module::raiders::vo
