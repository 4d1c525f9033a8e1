#pragma once
// The village's rates in percent.
#include "net/Socket/Message.h"

namespace Socket::villageCmd {

class SCMD5028 : public Message {
public:
    VELMORA_COMMAND(5028)
    VELMORA_MESSAGE(SCMD5028,
        (Int16, a_build_wood_des_rate),
        (Int16, b_mine_time_des_rate),
        (Int16, c_mine_wood_add_rate))
};

}  // namespace Socket::villageCmd
