#pragma once
// A privilege of the current VIP level: type, limit, amount used.
#include "net/Socket/Message.h"

namespace Socket::vipCmd {

class SCMDVIPPrivilege : public Message {
public:
    VELMORA_MESSAGE(SCMDVIPPrivilege,
        (Int8, a_type),
        (int, b_limit),
        (int, c_gone))
};

}  // namespace Socket::vipCmd
