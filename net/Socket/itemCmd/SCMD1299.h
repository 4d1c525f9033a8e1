#pragma once
// Rewards received.
#include "net/Socket/Message.h"
#include "net/Socket/itemCmd/SCMD1299Info.h"

namespace Socket::itemCmd {

class SCMD1299 : public Message {
public:
    VELMORA_COMMAND(1299)
    VELMORA_MESSAGE(SCMD1299,
        (Array<SCMD1299Info>, list, classProto))
};

}  // namespace Socket::itemCmd
