#pragma once
// One defeat hint ("strong_awake_tips.xml"), in coloured-text marks.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::StrongAwake::vo {

class StrongAwakeTipVo : public runtime::Record {
public:
    VELMORA_RECORD(StrongAwakeTipVo, (int32_t, id), (std::string, content))
};

}  // namespace Module::StrongAwake::vo
