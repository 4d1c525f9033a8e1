#pragma once
// Market purchase counts.
#include "net/Socket/Message.h"
#include "net/Socket/itemCmd/SCMD1210Info.h"

namespace Socket::itemCmd {

class SCMD1210 : public Message {
public:
    VELMORA_COMMAND(1210)
    VELMORA_MESSAGE(SCMD1210,
        (Array<SCMD1210Info>, list, classProto))
};

}  // namespace Socket::itemCmd
