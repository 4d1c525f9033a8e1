#pragma once
// The talent entry of a hero ("talent_yingling.xml"), keyed by the definition's mainId.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::skill::vo {

class TalentYingLing : public runtime::Record {
public:
    VELMORA_RECORD(TalentYingLing,
        (int32_t, id),
        (int32_t, attrGroupId),
        (std::string, name),
        (std::string, comeFrom),
        (std::string, vocation))
};

}  // namespace Module::skill::vo
