/*
 * Declares command 1556 as three scalar fields: an 8-bit a_free, then two 16-bit costs.
 */
#pragma once
// Advancement draw prices.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1556 : public Message {
public:
    VELMORA_COMMAND(1556)
    VELMORA_MESSAGE(SCMD1556,
        (Int8, a_free),
        (Int16, b_cost),
        (Int16, c_cost))
};

}  // namespace Socket::yinglingCmd
