#pragma once
// The six trainable attributes of a hero ("talent_atrr_group.xml"). The file's
// otherState columns run one behind these fields (the manager shifts them).
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::skill::vo {

class TalentAttrGroup : public runtime::Record {
public:
    VELMORA_RECORD(TalentAttrGroup,
        (int32_t, id),
        (int32_t, attr1),
        (int32_t, attr2),
        (int32_t, attr3),
        (int32_t, attr4),
        (int32_t, attr5),
        (int32_t, attr6),
        (std::string, vocationState),
        (std::string, qualityState),
        (std::string, otherState1),
        (std::string, otherState2),
        (std::string, otherState3),
        (std::string, otherState4),
        (std::string, otherState5),
        (std::string, otherState6))

    // The attribute row id of index 1 to 6; 0 outside.
    int32_t attrAt(int32_t index) const {
        switch (index) {
            case 1: return attr1;
            case 2: return attr2;
            case 3: return attr3;
            case 4: return attr4;
            case 5: return attr5;
            case 6: return attr6;
            default: return 0;
        }
    }
};

}  // namespace Module::skill::vo
