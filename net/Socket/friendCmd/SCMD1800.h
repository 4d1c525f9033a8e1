/*
 * Shares number 1800 with the bare Int8 request in Commands.cpp; its whole body is one list.
 */
#pragma once
// The friend list.
#include "net/Socket/Message.h"
#include "net/Socket/friendCmd/SCMDFriendVo.h"

namespace Socket::friendCmd {

class SCMD1800 : public Message {
public:
    VELMORA_COMMAND(1800)
    VELMORA_MESSAGE(SCMD1800,
        (Array<SCMDFriendVo>, a_list, proto))
};

}  // namespace Socket::friendCmd
