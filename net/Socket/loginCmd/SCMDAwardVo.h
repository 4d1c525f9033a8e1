#pragma once
// An invited player (element of SCMD107.k_awardList).
#include "net/Socket/Message.h"

namespace Socket::loginCmd {

class SCMDAwardVo : public Message {
public:
    VELMORA_MESSAGE(SCMDAwardVo,
        (Int32, a_userId),
        (String, b_userName),
        (Int32, c_diamondNum))
};

}  // namespace Socket::loginCmd
