#pragma once
// A hero's job change: sent as the request and received as its result.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1564 : public Message {
public:
    VELMORA_COMMAND(1564)
    VELMORA_MESSAGE(SCMD1564,
        (Int32, a_worldId),
        (Int16, b_mercCfgId))
};

}  // namespace Socket::yinglingCmd
