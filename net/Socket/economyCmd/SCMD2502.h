#pragma once
// Whether stamina can be bought, and for how much.
#include <cstdint>

#include "net/Socket/Message.h"

namespace Socket::economyCmd {

class SCMD2502 : public Message {
public:
    // Values of a_ResultType.
    static constexpr int32_t RESULT_NO_DIAMOND = 1;
    static constexpr int32_t RESULT_HAS_ENERGY = 2;
    static constexpr int32_t RESULT_NO_ENERGY = 3;
    static constexpr int32_t RESULT_NO_TIME_CAN_CHARGE = 4;  // a higher VIP level gives more
    static constexpr int32_t RESULT_NO_TIME_NO_CHARGE = 5;
    VELMORA_COMMAND(2502)
    VELMORA_MESSAGE(SCMD2502,
        (Int8, a_ResultType),
        (Int32, b_ChargeNum),
        (Int8, c_AddedTime),
        (Int32, d_Cost))
};

}  // namespace Socket::economyCmd
