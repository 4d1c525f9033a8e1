#pragma once
// A privilege of the next VIP level: type, limit.
#include "net/Socket/Message.h"

namespace Socket::vipCmd {

class SCMDNEXTVIPPrivilege : public Message {
public:
    VELMORA_MESSAGE(SCMDNEXTVIPPrivilege,
        (Int8, a_type),
        (int, b_limit))
};

}  // namespace Socket::vipCmd
