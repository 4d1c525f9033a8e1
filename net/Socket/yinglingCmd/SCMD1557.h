/*
 * Declares command 1557 with a 16-bit a_times and an int b_cost, without nested records.
 */
#pragma once
// An advancement notice.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1557 : public Message {
public:
    VELMORA_COMMAND(1557)
    VELMORA_MESSAGE(SCMD1557,
        (Int16, a_times),
        (int, b_cost))
};

}  // namespace Socket::yinglingCmd
