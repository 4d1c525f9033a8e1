#pragma once
// One ready-made role name of "radomname.xml", for either sex.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace GameBase::Login::model {

class RadomName : public runtime::Record {
public:
    VELMORA_RECORD(RadomName,
        (int32_t, id),
        (std::string, male),
        (std::string, female))
};

}  // namespace GameBase::Login::model
