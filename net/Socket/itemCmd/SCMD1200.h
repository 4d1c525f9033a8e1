#pragma once
// Items added to or replaced in the bag.
#include "net/Socket/Message.h"
#include "net/Socket/itemCmd/SCMDItemBase.h"

namespace Socket::itemCmd {

class SCMD1200 : public Message {
public:
    VELMORA_COMMAND(1200)
    VELMORA_MESSAGE(SCMD1200,
        (Array<SCMDItemBase>, item_list, proto))
};

}  // namespace Socket::itemCmd
