#pragma once
// A timed notice of a battle: an assisting hero (1) or an anger change (2).
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD2100ON : public Message {
public:
    static constexpr int32_t TYPE_ASSIST = 1;
    static constexpr int32_t TYPE_ANGER = 2;
    // The halves of c_arg of an anger change, each signed.
    int32_t teamId() const { return static_cast<int16_t>(static_cast<uint32_t>(c_arg) >> 16); }
    int32_t angerChange() const { return static_cast<int16_t>(static_cast<uint32_t>(c_arg) & 0xFFFFu); }
    VELMORA_MESSAGE(SCMD2100ON,
        (Int16, a_timestamp),
        (Int8, b_type),
        (int, c_arg))
};

}  // namespace Socket::minorFightCmd
