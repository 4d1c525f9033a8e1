#pragma once
// World ids of items removed from the bag.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class SCMD1202 : public Message {
public:
    VELMORA_COMMAND(1202)
    VELMORA_MESSAGE(SCMD1202,
        (Array<int>, item_list, proto))
};

}  // namespace Socket::itemCmd
