#pragma once
// A unit hit by an action: its signed hit point change and the result flags.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD2100Hit : public Message {
public:
    // Flags of c_status, read from its low byte whatever its sign.
    static constexpr int32_t CRITICAL = 0x80;
    static constexpr int32_t BLOCKED = 0x40;
    static constexpr int32_t DODGED = 0x20;
    static constexpr int32_t SHARED = 0x10;
    static constexpr int32_t REFLECTED = 0x08;
    static constexpr int32_t TAUNTED = 0x04;
    static constexpr int32_t MISDIRECTED = 0x02;
    bool hasStatus(int32_t flag) const { return (c_status->value & flag) != 0; }
    VELMORA_MESSAGE(SCMD2100Hit,
        (int, a_battleId),
        (int, b_damageHp),
        (Int8, c_status),
        (int, d_dmg))
};

}  // namespace Socket::minorFightCmd
