#pragma once
// Item attribute entries.
#include "net/Socket/Message.h"
#include "net/Socket/itemCmd/SCMD1201Info.h"

namespace Socket::itemCmd {

class SCMD1201 : public Message {
public:
    VELMORA_COMMAND(1201)
    VELMORA_MESSAGE(SCMD1201,
        (Array<SCMD1201Info>, item_list, proto))
};

}  // namespace Socket::itemCmd
