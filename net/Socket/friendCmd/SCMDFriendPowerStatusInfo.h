#pragma once
// A friend's gift-taken state.
#include "net/Socket/Message.h"

namespace Socket::friendCmd {

class SCMDFriendPowerStatusInfo : public Message {
public:
    VELMORA_MESSAGE(SCMDFriendPowerStatusInfo,
        (Int32, a_roleId),
        (Int8, b_getStatus))
};

}  // namespace Socket::friendCmd
