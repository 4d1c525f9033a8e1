#pragma once
// Changes the main-role hero to another vocation of its job family.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1564 : public Message {
public:
    VELMORA_REQUEST(1564)
    VELMORA_MESSAGE(CCMD1564,
        (Int32, a_worldId),
        (Int16, b_mercCfgId))
};

}  // namespace Socket::yinglingCmd
