#pragma once
// Cool-downs of a unit's four skill slots, in turns; a skill below 1 can be chosen.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD2100SkillCD : public Message {
public:
    // The cool-down of a unit without an entry.
    static constexpr int32_t NO_ENTRY = 99;
    // The cool-down of a slot outside 1 to 4.
    static constexpr int32_t NO_SLOT = 98;
    int32_t cd(int32_t slot) const {
        switch (slot) {
            case 1: return b_cd1->value;
            case 2: return c_cd2->value;
            case 3: return d_cd3->value;
            case 4: return e_cd4->value;
            default: return NO_SLOT;
        }
    }
    VELMORA_MESSAGE(SCMD2100SkillCD,
        (int, a_id),
        (Int8, b_cd1),
        (Int8, c_cd2),
        (Int8, d_cd3),
        (Int8, e_cd4))
};

}  // namespace Socket::minorFightCmd
