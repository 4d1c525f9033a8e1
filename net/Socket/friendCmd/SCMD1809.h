/*
 * Shares number 1809 with the empty request in Commands.cpp; each list element pairs a role id
 * with a state.
 */
#pragma once
// The friends' gift-taken states.
#include "net/Socket/Message.h"
#include "net/Socket/friendCmd/SCMDFriendPowerStatusInfo.h"

namespace Socket::friendCmd {

class SCMD1809 : public Message {
public:
    VELMORA_COMMAND(1809)
    VELMORA_MESSAGE(SCMD1809,
        (Array<SCMDFriendPowerStatusInfo>, a_list, proto))
};

}  // namespace Socket::friendCmd
