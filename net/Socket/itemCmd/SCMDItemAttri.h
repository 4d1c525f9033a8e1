#pragma once
// One attribute of an item: code, value, quality, maximum.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class SCMDItemAttri : public Message {
public:
    VELMORA_MESSAGE(SCMDItemAttri,
        (Int8, type),
        (Int16, value),
        (Int8, w_quality),
        (Int16, x_max))
};

}  // namespace Socket::itemCmd
