#pragma once
// The decomposition text of a star grade ("yingling_decompose.xml"; star is the row's id).
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::YingLingNew::Start::model::vo {

class MercStuff3Vo : public runtime::Record {
public:
    VELMORA_RECORD(MercStuff3Vo,
        (int32_t, star),
        (std::string, des))
};

}  // namespace Module::YingLingNew::Start::model::vo
